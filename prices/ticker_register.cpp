/*
 * Keeps the register as one file of fixed-length records, numbered from 1, each holding ticker,
 * name and a four-byte price. The free functions turn records into bytes and back and decide when
 * two tickers are equal; the methods do the file work by record number. That work runs inside
 * inDataDirectory, which brings the caller's directory back afterwards. add searches before it
 * appends, setPrice rewrites one record in place, and remove rebuilds the file.
 */
#include "prices/ticker_register.h"

#include <algorithm>
#include <bit>
#include <type_traits>

#include "shell/text.h"
#include "platform/drive.h"
#include "platform/record_file.h"
#include "shell/app.h"

namespace quorbit {
namespace {

constexpr std::size_t PriceOffset = TickerLength + TickerNameLength;

// Cuts a long text and fills a short one with blanks, so the fields after it keep their offsets.
std::string paddedField(std::string_view text, std::size_t width) {
    std::string field(text.substr(0, width));
    field.resize(width, ' ');
    return field;
}

// Low byte first, whatever the byte order of the machine: 1.0 has the bits 3F800000 and is stored
// as 00 00 80 3F.
std::string priceBytes(float price) {
    const auto bits = std::bit_cast<std::uint32_t>(price);
    std::string bytes(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

float priceOf(std::string_view bytes) {
    std::uint32_t bits = 0;
    // The step through uint8_t stops a byte of 80 hex or more from being sign-extended and setting
    // the higher bits.
    for (std::size_t i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i])) << (8 * i);
    return std::bit_cast<float>(bits);
}

// Rounds to the nearest whole record: a stray byte after three records still gives 3, while a last
// record short of one byte is counted.
std::uint64_t roundedCount(Drive& drive) {
    return (drive.fileLength(TickerRegisterFile) + TickerRecordLength / 2) / TickerRecordLength;
}

}  // namespace

std::string encodeTickerRecord(std::string_view ticker, std::string_view name, float price) {
    return paddedField(ticker, TickerLength) + paddedField(name, TickerNameLength) + priceBytes(price);
}

TickerRecord decodeTickerRecord(std::string_view bytes) {
    std::string whole(bytes.substr(0, TickerRecordLength));
    // A short read is filled with zero bytes, so the cuts below stay in range and a missing price
    // comes out as 0.
    whole.resize(TickerRecordLength, '\0');
    return TickerRecord{whole.substr(0, TickerLength), whole.substr(TickerLength, TickerNameLength),
                        priceOf(std::string_view(whole).substr(PriceOffset))};
}

bool isEmptyRecord(const TickerRecord& record) { return !record.ticker.empty() && record.ticker[0] == ' '; }

// Stored tickers are padded, so "ABC  " has to equal "ABC". Case does count here; callers pass
// upper case.
bool matchesTicker(const TickerRecord& record, std::string_view ticker) {
    return withoutTrailingBlanks(record.ticker) == withoutTrailingBlanks(ticker);
}

std::string registerForm(std::string_view ticker) { return upperCase(ticker.substr(0, TickerLength)); }

template <typename Operation>
auto TickerRegister::inDataDirectory(Operation operation) {
    const std::string before = drive_.currentDirectory();
    drive_.changeDirectory(DataDirectory);
    // A void result cannot be held in a variable while the directory is changed back, hence the
    // two branches.
    if constexpr (std::is_void_v<decltype(operation())>) {
        operation();
        drive_.changeDirectory(before);
    } else {
        auto result = operation();
        drive_.changeDirectory(before);
        return result;
    }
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

std::optional<std::uint64_t> TickerRegister::find(std::string_view ticker) {
    return inDataDirectory([&]() -> std::optional<std::uint64_t> {
        const RecordFile file(drive_, TickerRegisterFile, TickerRecordLength);
        const std::uint64_t count = roundedCount(drive_);
        for (std::uint64_t n = 1; n <= count; ++n)
            if (matchesTicker(decodeTickerRecord(file.read(n)), ticker)) return n;
        return std::nullopt;
    });
}

bool TickerRegister::add(std::string_view ticker, std::string_view name) {
    // The search compares what the register would hold: a ticker typed
    // longer than 5 characters, or with trailing blanks, is the one already
    // stored, not a new one to append again on every entry.
    const std::string symbol = registerForm(ticker);
    // A blank ticker is no ticker (an investment without one).
    if (withoutTrailingBlanks(symbol).empty()) return false;
    // find enters and leaves the data directory by itself, and its file object is gone before the
    // one for writing is opened.
    if (find(symbol)) return false;
    return inDataDirectory([&] {
        RecordFile file(drive_, TickerRegisterFile, TickerRecordLength);
        // Appends after the last counted record; in an empty register this is record 1.
        file.write(roundedCount(drive_) + 1, encodeTickerRecord(symbol, name, 0));
        return true;
    });
}

void TickerRegister::setPrice(std::uint64_t number, float price) {
    inDataDirectory([&] {
        RecordFile file(drive_, TickerRegisterFile, TickerRecordLength);
        // The whole record is read first so that ticker and name go back unchanged around the new
        // price.
        std::string bytes = file.read(number);
        bytes.replace(PriceOffset, 4, priceBytes(price));
        file.write(number, bytes);
    });
}

void TickerRegister::remove(std::string_view ticker) {
    inDataDirectory([&] {
        // A work file left by an interrupted deletion would lend its
        // leftover records to this copy.
        if (drive_.exists(TickerWorkFile)) drive_.deleteFile(TickerWorkFile);
        {
            const RecordFile original(drive_, TickerRegisterFile, TickerRecordLength);
            RecordFile work(drive_, TickerWorkFile, TickerRecordLength);
            const std::uint64_t count = roundedCount(drive_);
            std::uint64_t copied = 0;
            for (std::uint64_t n = 1; n <= count; ++n) {
                const std::string bytes = original.read(n);
                // Copies close the gap: with records A, B, C, removing B moves C from 3 to 2, so
                // numbers obtained earlier no longer hold. Every match is dropped, not just the
                // first.
                if (!matchesTicker(decodeTickerRecord(bytes), ticker)) work.write(++copied, bytes);
            }
        }
        // The inner block has ended, so both file objects are destroyed before the work file takes
        // the register's place.
        drive_.replace(TickerWorkFile, TickerRegisterFile);
    });
}

void TickerRegister::removeAll() {
    inDataDirectory([&] { drive_.deleteFile(TickerRegisterFile); });
}

}  // namespace quorbit
