/*
 * Each rule fits a record's bytes to its fixed length, decodes them and returns the text of the
 * first problem it meets, or nothing. The figures of the record kinds all end in the one test of
 * figureProblem, so the limits are the same for each kind. The empty-record builders go the other
 * way and encode a deleted record into bytes. Nothing here reads a file or keeps state, so the
 * calls may come in any order.
 */
#include "tools/data/integrity_check_records.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/number_field.h"
#include "core/text.h"
#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"
#include "investments/data/name_register.h"
#include "investments/data/portfolio_file.h"
#include "irr/data/irr_work_file.h"
#include "networth/data/net_worth_files.h"
#include "utilities/data/dates.h"

namespace quorbit {
namespace {

// Gives the decoders exactly the length they expect: a longer record is cut, a shorter one filled
// with zero bytes. Three bytes asked for as five come back with two zeros behind them.
std::string padded(std::string_view record, std::size_t length) {
    std::string bytes(record.substr(0, length));
    bytes.resize(length, '\0');
    return bytes;
}

// A field as the report can show it: bytes outside printable ASCII as "?".
std::string printableText(std::string_view text) {
    std::string shown(text);
    // Bytes are replaced before the trailing blanks go, so a zero byte at the end stays visible as
    // "?". The two comparisons also catch bytes above 127 whether char is signed (they are then
    // below ' ') or unsigned (above '~').
    for (char& c : shown)
        if (c < ' ' || c > '~') c = '?';
    return withoutTrailingBlanks(shown);
}

// Six significant digits at most, with an exponent for large values, so the text fits the buffer:
// 2e15 becomes "2e+15".
std::string plainDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

struct Figure {
    const char* what;
    double value;
};

std::optional<std::string> firstFigureProblem(std::initializer_list<Figure> figures) {
    for (const Figure& figure : figures)
        if (auto problem = figureProblem(figure.what, figure.value)) return problem;
    return std::nullopt;
}

// Names and amounts pair up by position, so the names must stand in the order of the layout's
// amounts and must not outnumber them.
std::optional<std::string> netWorthProblem(const NetWorthFileLayout& layout, std::string_view bytes,
                                           std::initializer_list<const char*> amountNames) {
    const NetWorthRecord record = decodeNetWorthRecord(layout, padded(bytes, layout.recordLength()));
    std::size_t i = 0;
    for (const char* name : amountNames)
        if (auto problem = figureProblem(name, record.amounts[i++])) return problem;
    return std::nullopt;
}

// The text of a number as the rate of return writes it: a blank or "-",
// digits with at most one point, perhaps an exponent, then blanks.
bool isNumberText(std::string_view field) {
    // A field of blanks alone is no number. Past this test at least one character is left, so
    // reading field[0] below is within bounds.
    const std::size_t end = field.find_last_not_of(' ');
    if (end == std::string_view::npos) return false;
    field = field.substr(0, end + 1);
    std::size_t i = 0;
    // One leading character at most is skipped: " 12.50" passes, but " -5" fails at the "-" in the
    // loop.
    if (field[i] == ' ' || field[i] == '-') ++i;
    bool digits = false;
    bool point = false;
    for (; i < field.size() && field[i] != 'E'; ++i) {
        if (field[i] >= '0' && field[i] <= '9')
            digits = true;
        else if (field[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    if (i == field.size()) return digits;
    // Each step moves on and tests the end before the next character is read. After the "E" a sign
    // is required and then at least one digit: "1.5E+10" passes, "1.5E10" and "1.5E+" do not.
    if (!digits || ++i == field.size() || (field[i] != '+' && field[i] != '-') || ++i == field.size())
        return false;
    return std::all_of(field.begin() + static_cast<std::ptrdiff_t>(i), field.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool isZeroFilled(std::string_view record) {
    // An empty record counts as zero-filled too, as there is no byte to contradict it.
    return std::all_of(record.begin(), record.end(), [](char c) { return c == '\0'; });
}

std::optional<std::string> figureProblem(std::string_view what, double value) {
    // NaN has to be caught by itself: every comparison with it is false, so the size test below
    // would let it through. That test takes the absolute value, so large negative figures fail as
    // well, while exactly 1e15 still passes.
    if (std::isnan(value)) return "the " + std::string(what) + " is not a number";
    if (std::isinf(value)) return "the " + std::string(what) + " is infinite";
    if (std::fabs(value) > LargestSoundFigure)
        return "the " + std::string(what) + " is far larger than any amount (" + plainDecimal(value) + ")";
    return std::nullopt;
}

std::string emptyAssetRecord() {
    const NetWorthRecord empty = deletedNetWorthRecord();
    return encodeNetWorthRecord(AssetFile, empty.item, empty.amounts);
}

std::string emptyLiabilityRecord() {
    const NetWorthRecord empty = deletedNetWorthRecord();
    return encodeNetWorthRecord(LiabilityFile, empty.item, empty.amounts);
}

std::string emptyPortfolioRecord() { return encodePortfolioRecord(deletedRecord(PortfolioRecord{})); }

std::optional<std::string> assetRecordProblem(std::string_view record) {
    return netWorthProblem(AssetFile, record, {"cost", "market value"});
}

std::optional<std::string> liabilityRecordProblem(std::string_view record) {
    return netWorthProblem(LiabilityFile, record, {"amount"});
}

std::optional<std::string> irrRecordProblem(std::string_view bytes) {
    const std::string record = padded(bytes, IrrRecordLength);
    const IrrRun run = decodeIrrRecord(record);
    if (!parseInvestmentFileName(run.fileName))
        return "the investment file name \"" + printableText(run.fileName) + "\" is no investment file's";
    const struct {
        const char* what;
        std::size_t offset;
        std::size_t width;
    } fields[] = {{"final value", 33, IrrValueWidth},
                  {"rate", 43, IrrRateWidth},
                  {"weighted value", 50, IrrWeightedWidth}};
    // The three fields are tested as text before they are converted, because strtod stops at the
    // first character it can't use: "12x4" would quietly read as 12.
    for (const auto& field : fields) {
        const std::string_view text = std::string_view(record).substr(field.offset, field.width);
        if (!isNumberText(text))
            return "the " + std::string(field.what) + " \"" + printableText(text) + "\" is not a number";
        // The copy gives strtod the terminating zero that a view lacks. An exponent beyond double,
        // such as "1E+999", passes the text test, converts to infinity and is reported by
        // figureProblem.
        if (auto problem = figureProblem(field.what, std::strtod(std::string(text).c_str(), nullptr)))
            return problem;
    }
    return std::nullopt;
}

std::optional<std::string> portfolioRecordProblem(std::string_view bytes) {
    const PortfolioRecord record = decodePortfolioRecord(padded(bytes, PortfolioRecordLength));
    if (auto problem = firstFigureProblem({{"holdings", record.holdings},
                                           {"net invested", record.netInvested},
                                           {"entered price", record.enteredPrice},
                                           {"current price", record.currentPrice}}))
        return problem;
    // Code 0 is accepted without a lookup; any other code must belong to a known investment type.
    if (record.typeCode != 0 && investmentTypeOfCode(record.typeCode) == nullptr)
        return "the type code " + plainDecimal(record.typeCode) + " is no investment type's";
    return std::nullopt;
}

std::optional<std::string> transactionRecordProblem(std::string_view bytes) {
    const Transaction transaction = decodeTransaction(padded(bytes, InvestmentRecordLength));
    // The date is checked before the figures, so a record with both damaged is reported for its
    // date.
    if (!checkDateText(transaction.date))
        return "the date \"" + printableText(transaction.date) + "\" is not three pairs of digits";
    return firstFigureProblem({{"quantity", transaction.quantity},
                               {"unit price", transaction.unitPrice},
                               {"expense", transaction.expense},
                               {"income", transaction.income}});
}

}  // namespace quorbit
