#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drive.h"

namespace quorbit {

// A random-access file of fixed-length records numbered from 1, opened by
// plain name in the current directory of the drive. Opening a missing file
// creates it empty. The record count is the file length divided by the
// record length (a partial last record is not counted, but reading it gives
// its bytes, padded with zeros). Records are held as byte strings.
class RecordFile {
public:
    RecordFile(Drive& drive, std::string_view name, std::size_t recordLength);

    std::size_t recordLength() const { return length_; }
    std::uint64_t count() const;
    // A record beyond the end of the file reads as zero bytes.
    std::string read(std::uint64_t number) const;
    // Every whole record, in order, read in one pass. A file of more than
    // mostRecords records is refused (FileError) from its length alone,
    // before anything is read: a damaged or foreign file of a gigabyte is
    // not read whole only to be turned down.
    std::vector<std::string> readAll(std::uint64_t mostRecords) const;
    // The same whole records as one string of bytes, record n at
    // (n - 1) * recordLength, for readers that decode in place.
    std::string readAllBytes(std::uint64_t mostRecords) const;
    // Writes one whole record in one call; the bytes must be exactly one
    // record long. Writing past the end lengthens the file.
    void write(std::uint64_t number, std::string_view bytes);
    // Forces what was written to the disk, and the file's name in the
    // directory with it (a missing file is made by any opening, a reader's
    // too, and its name is not on the disk until the directory is synced).
    // Call it while the file's directory is current.
    void flush();

    // Record numbers beyond this are refused: no file of the program comes
    // near it, and it keeps offsets far from overflow.
    static constexpr std::uint64_t MaxRecord = 1u << 24;

private:
    Drive& drive_;
    std::size_t length_;
    std::unique_ptr<BlockFile> file_;
};

}  // namespace quorbit
