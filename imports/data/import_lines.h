#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "imports/data/csv_rows.h"
#include "imports/data/import_mapping.h"
#include "investments/data/investment_file.h"
#include "investments/data/subportfolio_list.h"

namespace quorbit {

// The lines of a CSV file of transactions read through a mapping: each
// line's investment, kind, date and figures, or the reason it cannot be
// read. Nothing here knows an account.

struct ImportedLine {
    std::uint64_t lineNumber = 0;
    std::string key;          // the ticker (upper case) or, without one, the investment's name
    bool byTicker = true;     // the key is a ticker
    bool byFileName = false;  // the key is the investment's file name (a file of our export)
    std::string name;         // the name column, when the file has one
    ImportAction action = ImportAction::Buy;
    // The figures are the record's own, the quantity signed and the income
    // apart (our export, a journal): no action to read.
    bool storedFigures = false;
    int sortDate = 0;          // yyyymmdd
    std::string monthDayYear;  // "09/25/93"
    // As the file gives them, the sign kept.
    double quantity = 0, price = 0, fees = 0, amount = 0;
};

struct RefusedLine {
    std::uint64_t lineNumber = 0;
    std::string reason;
};

// What a file says of an investment beyond its lines (a journal's
// commodity): a new one gets this header and type.
struct DescribedInvestment {
    char typeLetter = 'S';
    InvestmentHeader header;
};

struct ReadLines {
    std::vector<ImportedLine> lines;
    std::vector<RefusedLine> refused;
    bool headerSkipped = false;
    bool inFileOrder = false;  // the lines of an investment stay in the order of the file
    std::unordered_map<std::string, DescribedInvestment> described;  // by line key
    std::unordered_map<std::string, float> prices;                   // by line key: the file's last price
    std::vector<Subportfolio> subportfolios;
    std::string problem;  // the whole file cannot be read (a column missing from the header)
};

// fileKey: the investment of a file with stored figures, from its name
// ("S1" for S1.CSV).
ReadLines readImportLines(std::string_view bytes, const ImportMapping& mapping, std::string_view fileKey);

// "2024-01-15", "01/15/24", "15.01.2024" in the mapping's order: the
// month/day/year date of two-digit year (1950 to 2049, as the program
// counts two-digit years) and its yyyymmdd, or the reason it is no date.
struct ParsedDate {
    std::string monthDayYear;
    int sortDate = 0;
    std::string problem;
};
ParsedDate parseImportDate(std::string_view text, DateOrder order);

// UTF-8 text (as CSV files and journals hold it) in the code page 437
// bytes the program's files hold; a glyph the code page has not becomes "?".
std::string storedTextOf(std::string_view utf8);

// A figure: blank is 0; grouping marks, a currency sign and parentheses
// for a negative figure are taken. Nothing when it is no number.
std::optional<double> parseImportFigure(std::string_view text, bool decimalComma);

}  // namespace quorbit
