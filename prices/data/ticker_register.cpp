#include "prices/data/ticker_register.h"

#include <utility>
#include <vector>

#include "core/data_directory_name.h"
#include "core/number_field.h"
#include "core/text.h"
#include "core/whole_file.h"
#include "platform/drive.h"
#include "platform/record_file.h"

namespace quorbit {
namespace {

constexpr std::size_t PriceOffset = TickerLength + TickerNameLength;

std::uint64_t roundedCount(Drive& drive) {
    return (drive.fileLength(TickerRegisterFile) + TickerRecordLength / 2) / TickerRecordLength;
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
    if (find(symbol)) return false;
    return inDataDirectory([&] {
        RecordFile file(drive_, TickerRegisterFile, TickerRecordLength);
        file.write(roundedCount(drive_) + 1, encodeTickerRecord(symbol, name, 0));
        file.flush();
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
        {
            const RecordFile original(drive_, TickerRegisterFile, TickerRecordLength);
            const std::uint64_t count = roundedCount(drive_);
            for (std::uint64_t n = 1; n <= count; ++n) {
                std::string bytes = original.read(n);
                if (!matchesTicker(decodeTickerRecord(bytes), ticker)) kept.push_back(std::move(bytes));
            }
        }
        replaceAllRecords(drive_, TickerRegisterFile, TickerWorkFile, TickerRecordLength, kept);
    });
}

void TickerRegister::removeAll() {
    inDataDirectory([&] { drive_.deleteFile(TickerRegisterFile); });
}

}  // namespace quorbit
