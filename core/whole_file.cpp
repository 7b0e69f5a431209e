/*
 * Reads a file of fixed records whole, or replaces it whole by way of a work file.
 */
#include "core/whole_file.h"

#include "platform/drive.h"
#include "platform/record_file.h"

namespace quorbit {

std::vector<std::string> readAllRecords(Drive& drive, std::string_view name, std::size_t recordLength,
                                        std::uint64_t mostRecords) {
    if (!drive.exists(name)) return {};
    return RecordFile(drive, name, recordLength).readAll(mostRecords);
}

void replaceAllRecords(Drive& drive, std::string_view name, std::string_view workFile,
                       std::size_t recordLength, const std::vector<std::string>& records) {
    if (drive.exists(workFile)) drive.deleteFile(workFile);
    {
        // The inner block ends the life of work before the replace below takes over its file.
        // Record numbers start at 1, vector indexes at 0.
        RecordFile work(drive, workFile, recordLength);
        for (std::size_t i = 0; i < records.size(); ++i) work.write(i + 1, records[i]);
    }
    drive.replace(workFile, name);
}

}  // namespace quorbit
