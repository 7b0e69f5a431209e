#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit {

// How the columns of a CSV file of transactions are read: which column
// holds each figure, the order of the date's parts, the words the file uses
// for each kind of transaction.

enum class DateOrder { YearMonthDay, MonthDayYear, DayMonthYear };

enum class ImportAction { Buy, Sell, Dividend, Interest, ReinvestedDividend, Fee, ReturnOfCapital };

struct ActionWord {
    std::string word;  // as the file has it, compared without regard to case
    ImportAction action;
};

// A ticker (or name) whose new investment is of another type than a stock.
struct TickerType {
    std::string ticker;
    char typeLetter;  // S, B, D or P
};

struct ImportMapping {
    std::string name;
    char separator = 0;  // 0: whichever the file's first line uses
    bool decimalComma = false;
    DateOrder dateOrder = DateOrder::YearMonthDay;
    // Each column by its header text (without regard to case) or by its
    // number from 1 as "#3"; empty for a column the file does not have.
    std::string date, action, ticker, investmentName, quantity, price, fees, amount;
    // The figures are those of the record as stored (our own export): the
    // quantity signed, the income apart; there is no action column, and the
    // investment is the one of the file's name.
    bool storedFigures = false;
    std::vector<ActionWord> actionWords;
    std::vector<TickerType> tickerTypes;
    std::string riskCode = "4";  // of a new investment

    bool usesHeader() const;
};

// The mappings that come with the program: "generic" (Date, Action, Symbol,
// Quantity, Price, Fees, Amount; year-month-day), "european" (the same
// columns with ";", a decimal comma and day.month.year) and "export" (the
// CSV file of one investment our own export writes).
const std::vector<ImportMapping>& shippedMappings();
const ImportMapping* shippedMapping(std::string_view name);

// A mapping of the user's own: lines "key = value"; a line starting with
// "#" is a comment (a "#" later in a line is part of it: "#3" is a column).
// Keys: separator, decimal comma (yes/no), date order (YMD, MDY, DMY),
// date, action, ticker, name, quantity, price, fees, amount, risk code;
// "word TEXT = ACTION" (buy, sell, dividend, interest, reinvested dividend,
// fee, return of capital) and "type TICKER = S|B|D|P". The shipped words
// stand unless the file gives words of its own.
struct MappingParse {
    std::optional<ImportMapping> mapping;
    std::string problem;  // "line 3: ..." when there is no mapping
};
MappingParse parseMapping(std::string_view name, std::string_view text);

// The file in the data directory that holds the user's mapping of a name.
std::string mappingFileName(std::string_view name);
// The largest mapping file read: beyond it the file is no mapping.
inline constexpr std::size_t LargestMappingFile = std::size_t{64} * 1024;

std::optional<ImportAction> actionOfWord(const ImportMapping& mapping, std::string_view word);

}  // namespace quorbit
