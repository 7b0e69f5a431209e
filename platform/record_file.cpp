/*
 * Maps record numbers to byte offsets in one drive file: record n starts at (n - 1) * length_. The
 * constructor fixes the record length, and the offsets, sizes and counts below derive from it.
 * Single reads and writes check their number before touching the file, while readAll() slices the
 * block that readAllBytes() fetched.
 */
#include "platform/record_file.h"

#include "platform/errors.h"

namespace quorbit {

namespace {

// Checked before the file is opened, so that a refused file is not created.
std::size_t checkedLength(std::size_t recordLength) {
    // count() divides by the length, so zero must not get through.
    if (recordLength == 0) throw FileError("record length 0");
    return recordLength;
}

}  // namespace

// Members are initialised in declaration order, length_ before file_, so a bad length throws
// before open() runs.
RecordFile::RecordFile(Drive& drive, std::string_view name, std::size_t recordLength)
    : drive_(drive), length_(checkedLength(recordLength)), file_(drive.open(name)) {}

void RecordFile::flush() {
    file_->flush();
    drive_.syncDirectory();
}

std::uint64_t RecordFile::count() const { return file_->size() / length_; }

std::string RecordFile::read(std::uint64_t number) const {
    if (number < 1 || number > MaxRecord) throw FileError("bad record number");
    std::string bytes(length_, '\0');
    file_->readAt((number - 1) * length_, bytes.data(), length_);
    return bytes;
}

std::string RecordFile::readAllBytes(std::uint64_t mostRecords) const {
    const std::uint64_t count = this->count();
    if (count > mostRecords || count > MaxRecord) throw FileError("more records than such a file ever holds");
    std::string bytes(count * length_, '\0');
    file_->readAt(0, bytes.data(), bytes.size());
    return bytes;
}

std::vector<std::string> RecordFile::readAll(std::uint64_t mostRecords) const {
    const std::string bytes = readAllBytes(mostRecords);
    // Divides exactly: with 128-byte records, a 300-byte file gave 256 bytes, hence 2 records.
    const std::uint64_t count = bytes.size() / length_;
    std::vector<std::string> records;
    records.reserve(count);
    for (std::uint64_t n = 0; n < count; ++n) records.push_back(bytes.substr(n * length_, length_));
    return records;
}

void RecordFile::write(std::uint64_t number, std::string_view bytes) {
    // Number 0 would wrap the unsigned subtraction below to a huge offset.
    if (number < 1 || number > MaxRecord) throw FileError("bad record number");
    if (bytes.size() != length_) throw FileError("record of the wrong length");
    file_->writeAt((number - 1) * length_, bytes);
}

}  // namespace quorbit
