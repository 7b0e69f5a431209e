/*
 * Turns dated prices into fixed-length records and back, and reads, rewrites and checks the file
 * of them. recordPrices reads the whole history, merges the new prices in memory, encodes it again
 * through encodedWithGuard and replaces the file. The order of the records comes from
 * PriceHistory, which lists tickers and days sorted, and checkPriceHistoryRecords tests for that
 * same order. decodeHistoryRecord decides what counts as a valid record, both for reading and for
 * the check.
 */
#include "history/data/price_history_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "core/data_directory_name.h"
#include "core/whole_file.h"
#include "history/data/history_dates.h"
#include "platform/drive.h"
#include "prices/data/ticker_register.h"

namespace quorbit {
namespace {

// Puts the bytes together by shifts, lowest first, so the result does not depend on the byte order
// of the machine: 00 00 80 3F gives 0x3F800000, which is 1.0. Bytes past the end count as 0.
float floatAt(std::string_view bytes, std::size_t offset) {
    unsigned char raw[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < 4 && offset + i < bytes.size(); ++i)
        raw[i] = static_cast<unsigned char>(bytes[offset + i]);
    const std::uint32_t bits =
        raw[0] | (std::uint32_t{raw[1]} << 8) | (std::uint32_t{raw[2]} << 16) | (std::uint32_t{raw[3]} << 24);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void putFloat(std::string& bytes, std::size_t offset, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

bool isRegisterTicker(std::string_view ticker) {
    if (ticker.empty() || ticker.size() > TickerLength) return false;
    return std::all_of(ticker.begin(), ticker.end(), [](char c) { return c > ' ' && c <= '~' && c != '"'; });
}

std::vector<std::string> encodedWithGuard(const PriceHistory& history) {
    std::vector<std::string> records;
    records.reserve(history.size());
    for (const std::string& ticker : history.tickers()) {
        const std::vector<DatedPrice> days = history.pricesOf(ticker);
        // pricesOf lists the oldest day first, so skipping from the front keeps the newest: with
        // 40,003 days first is 3 and the three oldest go.
        const std::size_t first =
            days.size() > MostHistoryDaysPerTicker ? days.size() - MostHistoryDaysPerTicker : 0;
        for (std::size_t i = first; i < days.size(); ++i) records.push_back(encodeHistoryRecord(days[i]));
    }
    return records;
}

}  // namespace

std::string encodeHistoryRecord(const DatedPrice& price) {
    std::string bytes(HistoryRecordLength, ' ');
    const std::string ticker = historyTicker(price.ticker).substr(0, TickerLength);
    bytes.replace(0, ticker.size(), ticker);
    const std::string date = isoDate(price.date);
    // Eight characters replace eight, so the price keeps its offset: 2024-01-31 becomes 20240131.
    bytes.replace(HistoryDateOffset, 8, date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2));
    putFloat(bytes, HistoryPriceOffset, price.price);
    return bytes;
}

std::optional<DatedPrice> decodeHistoryRecord(std::string_view bytes) {
    if (bytes.size() != HistoryRecordLength) return std::nullopt;
    const std::string_view field = bytes.substr(0, TickerLength);
    const std::size_t end = field.find_last_not_of(' ');
    const std::string_view ticker =
        end == std::string_view::npos ? std::string_view() : field.substr(0, end + 1);
    // A ticker in lower case is refused here, since historyTicker would change it.
    if (!isRegisterTicker(ticker) || historyTicker(ticker) != ticker) return std::nullopt;
    const std::string_view digits = bytes.substr(HistoryDateOffset, 8);
    // The dashes go back in so that parseIsoDate can check the digits and the calendar.
    const std::string iso = std::string(digits.substr(0, 4)) + "-" + std::string(digits.substr(4, 2)) + "-" +
                            std::string(digits.substr(6, 2));
    const std::optional<CalendarDate> date = parseIsoDate(iso);
    const float price = floatAt(bytes, HistoryPriceOffset);
    // NaN <= 0 is false, so isfinite has to turn NaN away.
    if (!date || !std::isfinite(price) || price <= 0) return std::nullopt;
    return DatedPrice{std::string(ticker), *date, price};
}

PriceHistory readPriceHistory(Drive& drive) {
    // A failure to come back to the directory that was current is a
    // failure too: its caller would go on in the wrong one.
    const DirectoryScope inData(drive, DataDirectory);
    PriceHistory history;
    for (const std::string& record :
         readAllRecords(drive, PriceHistoryFile, HistoryRecordLength, MostHistoryRecords))
        if (const std::optional<DatedPrice> price = decodeHistoryRecord(record))
            history.record(price->ticker, price->date, price->price);
    return history;
}

void recordPrices(Drive& drive, const std::vector<DatedPrice>& prices) {
    if (prices.empty()) return;
    // This read enters and leaves the data directory by itself, so the write below has to enter it
    // anew.
    PriceHistory history = readPriceHistory(drive);
    for (const DatedPrice& price : prices) history.record(price.ticker, price.date, price.price);
    const std::vector<std::string> records = encodedWithGuard(history);
    const DirectoryScope inData(drive, DataDirectory);
    replaceAllRecords(drive, PriceHistoryFile, PriceHistoryWorkFile, HistoryRecordLength, records);
}

void setRegisterPriceAndRecord(Drive& drive, std::uint64_t registerRecord, std::string_view ticker,
                               float price, const CalendarDate& today) {
    TickerRegister(drive).setPrice(registerRecord, price);
    // A price of 0 or below, or a ticker the record cannot hold, goes into the register alone,
    // since decodeHistoryRecord would refuse it.
    if (price > 0 && isRegisterTicker(historyTicker(ticker)))
        recordPrices(drive, {{historyTicker(ticker), today, price}});
}

std::vector<HistoryProblem> checkPriceHistoryRecords(const std::vector<std::string>& records) {
    std::vector<HistoryProblem> problems;
    std::map<std::string, std::size_t, std::less<>> days;
    std::optional<DatedPrice> previous;
    for (std::size_t n = 1; n <= records.size(); ++n) {
        const std::optional<DatedPrice> price = decodeHistoryRecord(records[n - 1]);
        if (!price) {
            problems.push_back({n, "record " + std::to_string(n) + " is no dated price"});
            continue;
        }
        // isEarlier is false for equal days as well, so one test finds both a day out of order and
        // a repeated one.
        if (previous && (price->ticker < previous->ticker ||
                         (price->ticker == previous->ticker && !isEarlier(previous->date, price->date))))
            problems.push_back({n, "record " + std::to_string(n) + " (" + price->ticker + " " +
                                       isoDate(price->date) +
                                       ") is out of order or a second price of its day"});
        // Testing for equality reports the ticker once, at its 40,001st decoded record, however
        // many follow.
        if (++days[price->ticker] == MostHistoryDaysPerTicker + 1)
            problems.push_back({n, price->ticker + " has more than " +
                                       std::to_string(MostHistoryDaysPerTicker) + " days of prices"});
        // A misplaced record still becomes the one to compare with: of days 5, 3, 4 only the 3 is
        // reported. A record that does not decode leaves previous as it was.
        previous = price;
    }
    return problems;
}

}  // namespace quorbit
