#include "core/whole_file.h"

#include "platform/drive.h"
#include "platform/record_file.h"

namespace quorbit {

std::vector<std::string> readAllRecords(Drive& drive, std::string_view name, std::size_t recordLength) {
    std::vector<std::string> records;
    if (!drive.exists(name)) return records;
    const RecordFile file(drive, name, recordLength);
    const std::uint64_t count = file.count();
    records.reserve(count);
    for (std::uint64_t n = 1; n <= count; ++n) records.push_back(file.read(n));
    return records;
}

void replaceAllRecords(Drive& drive, std::string_view name, std::string_view workFile, std::size_t recordLength,
                       const std::vector<std::string>& records) {
    if (drive.exists(workFile)) drive.deleteFile(workFile);
    {
        RecordFile work(drive, workFile, recordLength);
        for (std::size_t i = 0; i < records.size(); ++i) work.write(i + 1, records[i]);
    }
    drive.replace(workFile, name);
}

}  // namespace quorbit
