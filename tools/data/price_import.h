#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "prices/data/ticker_register.h"

namespace quorbit {

class Drive;

// The import of prices from a CSV file into the master price register:
// one ticker and one price a line, separated by "," or ";" (with ";" the
// price may have a decimal comma), fields optionally in quotes; a first
// line whose price is not a number is a header; a byte order mark and
// CR LF line ends are taken. Each line is taken (the ticker's record is
// priced, or a record is added for a new ticker) or refused with its reason.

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
    DuplicateTicker,   // an earlier line had the same ticker
};

// The highest price taken: beyond it a single-precision price is no longer
// exact to the cent.
inline constexpr double HighestImportedPrice = 99999.99;

enum class PriceLineOutcome : std::uint8_t { Matched, Added, Refused };

struct PriceLine {
    std::uint64_t lineNumber = 0;  // from 1, as an editor counts lines
    PriceLineOutcome outcome = PriceLineOutcome::Refused;
    PriceRefusal refusal = PriceRefusal::None;
    std::uint64_t earlierLine = 0;  // for a duplicate: the line that was taken
    std::string ticker;             // register form, for lines taken
    float price = 0;
    std::uint64_t record = 0;  // matched: the register record priced
};

struct PriceImportPlan {
    std::vector<PriceLine> lines;  // every line but blank ones and the header
    std::uint64_t matched = 0;
    std::uint64_t added = 0;
    std::uint64_t refused = 0;
    bool headerSkipped = false;
};

// What the file would do to the register (its records as read, in order).
// Reads nothing and writes nothing.
PriceImportPlan planPriceImport(std::string_view fileBytes, const std::vector<TickerRecord>& registerRecords);

// The reason of a refused line, for the summary.
std::string refusalText(const PriceLine& line);

// The register's records as they stand, read without creating the file.
std::vector<TickerRecord> readRegisterRecords(Drive& drive);

// The register with the plan carried out: matched records priced, new ones
// appended (without a name) in the order of the file.
std::vector<std::string> importedRegister(const std::vector<TickerRecord>& registerRecords,
                                          const PriceImportPlan& plan);

// Carries out the plan made from the register's records and puts the new
// register in place through its work file in one step. Throws FileError.
void applyPriceImport(Drive& drive, const std::vector<TickerRecord>& registerRecords,
                      const PriceImportPlan& plan);

}  // namespace quorbit
