#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/record_file.h"

namespace quorbit {

class Drive;

// Every whole record of a file of fixed records, in order, read in one pass
// without creating or changing anything: a missing file has none, and a
// partial last record is not a record. A file of more than mostRecords
// records (its kind's limit; without one, the most any file may hold) is
// refused before it is read. Throws FileError.
std::vector<std::string> readAllRecords(Drive& drive, std::string_view name, std::size_t recordLength,
                                        std::uint64_t mostRecords = RecordFile::MaxRecord);

// Puts the records in place of the file's contents through the work file:
// a work file left over from an interrupted run is removed first, the
// records are written to a fresh work file, and the work file is flushed and
// renamed over the original in one step. An interruption at any point leaves
// the original whole (old or new contents), at worst with a stale work file
// that the next run removes. Throws FileError.
void replaceAllRecords(Drive& drive, std::string_view name, std::string_view workFile,
                       std::size_t recordLength, const std::vector<std::string>& records);

}  // namespace quorbit
