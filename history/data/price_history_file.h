#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/data/price_history.h"

namespace quorbit {

class Drive;

// The price history PRICEHIS in the data directory, beside the master price
// register: fixed 17-byte records like the rest of the data, so the check,
// the repairs and the fuzz targets treat it as every other file, and a
// record is found by its number without parsing text.
// Bytes 0-4 the ticker (register form, padded with blanks), bytes 5-12 the
// date as eight ASCII digits YYYYMMDD, bytes 13-16 the price as an IEEE 754
// single, little-endian, as the register holds it.
// The file is kept sorted by ticker, then date, one record per ticker and
// day; it is only ever replaced whole through its work file.
inline constexpr std::size_t HistoryRecordLength = 17;
inline constexpr std::size_t HistoryDateOffset = 5;
inline constexpr std::size_t HistoryPriceOffset = 13;
static_assert(HistoryDateOffset == 5 && HistoryPriceOffset == HistoryDateOffset + 8 &&
              HistoryRecordLength == HistoryPriceOffset + 4);
inline constexpr std::string_view PriceHistoryFile = "PRICEHIS";
inline constexpr std::string_view PriceHistoryWorkFile = "PRICEHIS.NEW";

// The size guard: a price for every calendar day of a century is below it,
// so a ticker beyond it is damage or a runaway import; when a recording
// passes it, the oldest days of that ticker go.
inline constexpr std::size_t MostHistoryDaysPerTicker = 40'000;
// A file longer than this many records is refused before a byte is read.
inline constexpr std::uint64_t MostHistoryRecords = 5'000'000;

std::string encodeHistoryRecord(const DatedPrice& price);
// Nothing for a record that is no dated price: a ticker the register cannot
// hold, a date that is no calendar day, a price not above 0 or not finite.
std::optional<DatedPrice> decodeHistoryRecord(std::string_view bytes);

// The history as the file holds it; records that do not decode are left
// out (the check lists them). A missing file is an empty history. Works
// from the data directory and changes back to the directory that was
// current. Throws FileError.
PriceHistory readPriceHistory(Drive& drive);

// Records the prices (the last for a ticker and day counting) and puts the
// whole history in place through its work file in one step: an
// interruption leaves the old history or the new one. Throws FileError.
void recordPrices(Drive& drive, const std::vector<DatedPrice>& prices);

// The register's price of one record set in place and the same price kept
// in the history for the day: the one call of every screen that types a
// price into the register. The register is written first, so a stop in
// between loses at most the history's copy, never the price itself.
void setRegisterPriceAndRecord(Drive& drive, std::uint64_t registerRecord, std::string_view ticker,
                               float price, const CalendarDate& today);

// What the check finds wrong with the history: one line per problem.
struct HistoryProblem {
    std::uint64_t record = 0;  // 0 for the file as a whole
    std::string problem;
};
std::vector<HistoryProblem> checkPriceHistoryRecords(const std::vector<std::string>& records);

}  // namespace quorbit
