#include "prices/data/ticker_register.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/data_directory_name.h"
#include "core/number_field.h"
#include "core/text.h"
#include "core/whole_file.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/record_file.h"

namespace quorbit {
namespace {

constexpr std::size_t PriceOffset = TickerLength + TickerNameLength;

std::uint64_t roundedCount(std::uint64_t fileLength) {
    return (fileLength + TickerRecordLength / 2) / TickerRecordLength;
}

std::uint64_t roundedCount(Drive& drive) { return roundedCount(drive.fileLength(TickerRegisterFile)); }

// The bytes of every record of the open register, read in one call; the
// missing bytes of a cut-off last record read as zeros.
std::vector<std::string> recordsOf(const BlockFile& file) {
    const std::uint64_t length = file.size();
    const std::uint64_t count = roundedCount(length);
    if (count > MostTickerRecords)
        throw FileError("the ticker register is longer than any register can grow");
    std::string bytes(count * TickerRecordLength, '\0');
    file.readAt(0, bytes.data(), std::min<std::uint64_t>(length, bytes.size()));
    std::vector<std::string> records;
    records.reserve(count);
    for (std::uint64_t n = 0; n < count; ++n)
        records.push_back(bytes.substr(n * TickerRecordLength, TickerRecordLength));
    return records;
}

}  // namespace

std::string encodeTickerRecord(std::string_view ticker, std::string_view name, float price) {
    return fixedText(ticker, TickerLength) + fixedText(name, TickerNameLength) + encodeSingle(price);
}

TickerRecord decodeTickerRecord(std::string_view bytes) {
    const std::string whole = fieldAt(bytes, 0, TickerRecordLength);
    return TickerRecord{whole.substr(0, TickerLength), whole.substr(TickerLength, TickerNameLength),
                        decodeSingle(std::string_view(whole).substr(PriceOffset))};
}

bool isEmptyRecord(const TickerRecord& record) { return !record.ticker.empty() && record.ticker[0] == ' '; }

bool matchesTicker(const TickerRecord& record, std::string_view ticker) {
    return withoutTrailingBlanks(record.ticker) == withoutTrailingBlanks(ticker);
}

std::string registerForm(std::string_view ticker) { return upperCase(ticker.substr(0, TickerLength)); }

std::optional<std::uint64_t> findTicker(const std::vector<TickerRecord>& records, std::string_view ticker) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (matchesTicker(records[i], ticker)) return i + 1;
    return std::nullopt;
}

template <typename Operation>
auto TickerRegister::inDataDirectory(Operation operation) {
    const DirectoryScope dataDirectory(drive_, DataDirectory);
    return operation();
}

std::uint64_t TickerRegister::count() {
    return inDataDirectory([&] {
        const RecordFile file(drive_, TickerRegisterFile, TickerRecordLength);
        return roundedCount(drive_);
    });
}

TickerRecord TickerRegister::read(std::uint64_t number) {
    return inDataDirectory([&] {
        const RecordFile file(drive_, TickerRegisterFile, TickerRecordLength);
        return decodeTickerRecord(file.read(number));
    });
}

std::vector<TickerRecord> TickerRegister::readAll() {
    return inDataDirectory([&] {
        std::vector<TickerRecord> records;
        // Reading makes nothing: a missing register has no records.
        if (!drive_.exists(TickerRegisterFile)) return records;
        for (const std::string& bytes : recordsOf(*drive_.open(TickerRegisterFile)))
            records.push_back(decodeTickerRecord(bytes));
        return records;
    });
}

std::optional<std::uint64_t> TickerRegister::find(std::string_view ticker) {
    return findTicker(readAll(), ticker);
}

bool TickerRegister::add(std::string_view ticker, std::string_view name) {
    // The search compares what the register would hold: a ticker typed
    // longer than 5 characters, or with trailing blanks, is the one already
    // stored, not a new one to append again on every entry.
    const std::string symbol = registerForm(ticker);
    // A blank ticker is no ticker (an investment without one).
    if (withoutTrailingBlanks(symbol).empty()) return false;
    return inDataDirectory([&] {
        // One opening for the search and the append.
        const std::unique_ptr<BlockFile> file = drive_.open(TickerRegisterFile);
        const std::vector<std::string> records = recordsOf(*file);
        for (const std::string& bytes : records)
            if (matchesTicker(decodeTickerRecord(bytes), symbol)) return false;
        file->writeAt(records.size() * TickerRecordLength, encodeTickerRecord(symbol, name, 0));
        // On the disk, its name too when the opening made the file.
        file->flush();
        drive_.syncDirectory();
        return true;
    });
}

void TickerRegister::setPrice(std::uint64_t number, float price) {
    inDataDirectory([&] {
        RecordFile file(drive_, TickerRegisterFile, TickerRecordLength);
        std::string bytes = file.read(number);
        bytes.replace(PriceOffset, sizeof(float), encodeSingle(price));
        file.write(number, bytes);
        file.flush();
    });
}

void TickerRegister::remove(std::string_view ticker) {
    inDataDirectory([&] {
        std::vector<std::string> kept;
        for (std::string& bytes : recordsOf(*drive_.open(TickerRegisterFile)))
            if (!matchesTicker(decodeTickerRecord(bytes), ticker)) kept.push_back(std::move(bytes));
        replaceAllRecords(drive_, TickerRegisterFile, TickerWorkFile, TickerRecordLength, kept);
    });
}

void TickerRegister::removeAll() {
    inDataDirectory([&] {
        drive_.deleteFile(TickerRegisterFile);
        // Gone for good once the screen says so, power loss or not.
        drive_.syncDirectory();
    });
}

}  // namespace quorbit
