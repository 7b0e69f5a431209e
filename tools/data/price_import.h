#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "history/data/price_history.h"
#include "platform/clock.h"
#include "prices/data/ticker_register.h"

namespace quorbit {

class Drive;

// The import of prices from a CSV file into the master price register:
// one ticker and one price a line, separated by "," or ";" (with ";" the
// price may have a decimal comma), fields optionally in quotes; a first
// line whose price is not a number is a header; a byte order mark and
// CR LF line ends are taken. Each line is taken (the ticker's record is
// priced, or a record is added for a new ticker) or refused with its reason.
// A third field that is an ISO date dates the price. A header that names
// its columns picks them by name: the price from "Close" (else "Price"),
// the date from "Date", the ticker from "Ticker" (else "Symbol"), or from
// the options for a download of one ticker's history. Every price taken
// goes into the price history, an undated one as today's; the register
// gets each ticker's newest price only.

enum class PriceRefusal : std::uint8_t {
    None,
    NotText,  // control bytes: not a line of a text file
    NoPrice,  // one field only
    NoTicker,
    TickerTooLong,  // more than 5 characters
    TickerCharacters,
    PriceNotNumber,    // "abc"
    PriceNotPositive,  // "-5", "0"
    PriceTooLarge,     // "1e30"
    DuplicateTicker,   // an earlier line had the same ticker (and date)
    DateNotIso,        // a date column that holds no "2024-01-31"
};

// The highest price taken: beyond it a single-precision price is no longer
// exact to the cent.
inline constexpr double HighestImportedPrice = 99999.99;

// HistoryOnly: a dated price older than the newest of its ticker in the
// file (or in the history), which goes into the history alone.
enum class PriceLineOutcome : std::uint8_t { Matched, Added, Refused, HistoryOnly };

struct PriceLine {
    std::uint64_t lineNumber = 0;  // from 1, as an editor counts lines
    PriceLineOutcome outcome = PriceLineOutcome::Refused;
    PriceRefusal refusal = PriceRefusal::None;
    std::uint64_t earlierLine = 0;  // for a duplicate: the line that was taken
    std::string ticker;             // register form, for lines taken
    float price = 0;
    std::uint64_t record = 0;  // matched: the register record priced
    CalendarDate date;         // the price's day (today for an undated line)
};

struct PriceImportOptions {
    CalendarDate today;
    // The ticker of every line, for a file with no ticker column.
    std::string ticker;
    // The history as it stands, if any: a ticker's newest line that is older
    // than the history's newest price of it goes into the history alone, so
    // an old download never takes the register back to an old price.
    const PriceHistory* history = nullptr;
};

struct PriceImportPlan {
    std::vector<PriceLine> lines;  // every line but blank ones and the header
    std::uint64_t matched = 0;
    std::uint64_t added = 0;
    std::uint64_t refused = 0;
    std::uint64_t historyOnly = 0;
    bool headerSkipped = false;
    // The header names a price column but no ticker, and no ticker was given.
    bool tickerColumnMissing = false;
    CalendarDate today;
};

// What the file would do to the register (its records as read, in order).
// Reads nothing and writes nothing.
PriceImportPlan planPriceImport(std::string_view fileBytes, const std::vector<TickerRecord>& registerRecords,
                                const PriceImportOptions& options = {});

// The reason of a refused line, for the summary.
std::string refusalText(const PriceLine& line);

// The register's records as they stand, read without creating the file.
std::vector<TickerRecord> readRegisterRecords(Drive& drive);

// The register with the plan carried out: matched records priced, new ones
// appended (without a name) in the order of the file.
std::vector<std::string> importedRegister(const std::vector<TickerRecord>& registerRecords,
                                          const PriceImportPlan& plan);

// Carries out the plan made from the register's records and puts the new
// register in place through its work file in one step, then records every
// price taken in the price history the same way. Throws FileError.
void applyPriceImport(Drive& drive, const std::vector<TickerRecord>& registerRecords,
                      const PriceImportPlan& plan);

}  // namespace quorbit
