/*
 * Turns a year's gains, already matched and totalled, into fixed-width report lines and into CSV.
 * The report is built from pieces set at fixed columns, with figures laid out by masks whose
 * widths those columns rely on; lot rows and total rows share the same columns so that the amounts
 * stand under each other. The CSV goes its own way, with ISO dates and figures without padding or
 * thousands separators. No state is kept between calls, so heading, body and CSV can be made in
 * any order.
 */
#include "gains/data/gains_listing.h"

#include <cmath>
#include <cstdio>

#include "core/number_layout.h"
#include "core/text.h"
#include "tools/data/export_text.h"
#include "utilities/data/dates.h"

namespace quorbit {
namespace {

// The widths of the two masks, 12 and 13, are built into the columns: units fill 21 to 32, and
// amounts start at 34, 48 and 62, each followed by one blank. A longer mask would push the rest of
// the row to the right.
constexpr const char* UnitsMask = "####,###.###";
constexpr const char* AmountMask = "##,###,###.##";
constexpr char DoubleLine = '\xCD';

std::string figure(double value, const char* mask) { return formatWithMask(value, mask, Precision::Double); }

// Pieces put at their columns (1-based); a piece that runs long pushes the
// rest on rather than being cut.
std::string columns(std::initializer_list<std::pair<int, std::string>> pieces) {
    // Pieces must come in ascending order, with columns from 1 up; column 0 would turn into a huge
    // size. For 3 "ACQUIRED" and 12 "SOLD", the first ends at column 10, the line is padded to 11
    // characters and "SOLD" follows. A piece pushed on joins its neighbour without a blank.
    std::string line;
    for (const auto& [column, text] : pieces) {
        const auto at = static_cast<std::size_t>(column - 1);
        if (line.size() < at) line.resize(at, ' ');
        line += text;
    }
    return line;
}

// The remainder keeps the sign in C++, so 100 is added and the remainder taken again: 2005 gives
// "05" and -1 gives "99", never a sign.
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", ((value % 100) + 100) % 100);
    return text;
}

// The date is first written month first, the order fromMonthDayYear starts from. Only two digits
// of the year remain, so 1920 and 2020 look alike here; the CSV keeps all four.
std::string shownDate(const CalendarDate& date, char dateStyle) {
    const std::string monthDayYear =
        twoDigits(date.month) + "/" + twoDigits(date.day) + "/" + twoDigits(date.year);
    return fromMonthDayYear(monthDayYear, dateStyle);
}

std::string methodText(CostMethod method) {
    return method == CostMethod::AverageCost ? "AVERAGE COST" : "FIRST IN, FIRST OUT";
}

std::string amounts(const GainTotals& totals, std::string label) {
    return columns({{3, std::move(label)},
                    {34, figure(totals.proceeds, AmountMask)},
                    {48, figure(totals.costBasis, AmountMask)},
                    {62, figure(totals.gain(), AmountMask)}});
}

std::string terms(const GainTotals& totals) {
    return columns({{3, "SHORT TERM"},
                    {14, figure(totals.shortTermGain, AmountMask)},
                    {32, "LONG TERM"},
                    {42, figure(totals.longTermGain, AmountMask)}});
}

std::string isoDate(const CalendarDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// A small loss such as -0.004 rounds to "-0.00", which is written without its sign.
std::string cents(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return std::string(text) == "-0.00" ? "0.00" : text;
}

// Four decimals are written, then the zeros at the end are dropped: 100 goes from "100.0000" to
// "100." to "100", and 12.5 stays "12.5". The point stops the loop, so it must be removed last, or
// zeros of the whole number would go too. A tiny negative value ends as "-0" and becomes "0".
std::string unitsText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string result = text;
    while (result.back() == '0') result.pop_back();
    if (result.back() == '.') result.pop_back();
    return result == "-0" ? "0" : result;
}

}  // namespace

std::vector<std::string> gainsHeadingLines(const GainsChoice& choice, const std::string& today) {
    const std::string title = "REALIZED GAINS AND LOSSES - " + std::to_string(choice.year);
    const std::string subportfolio =
        choice.subportfolio == 0 ? "ALL INVESTMENTS" : "SUBPORTFOLIO " + std::to_string(choice.subportfolio);
    // The title is centred: with a four-digit year it has 32 characters, so it starts at column
    // (80 - 32) / 2 + 1 = 25 and ends at 56, clear of the date at 64.
    return {
        columns({{static_cast<int>((GainsLineWidth - title.size()) / 2) + 1, title}, {64, "DATE " + today}}),
        columns({{1, "ACCOUNT -- " + upperCase(choice.accountName)}, {49, subportfolio}}),
        columns({{1, "COST OF UNITS SOLD: " + methodText(choice.method)}}),
        std::string(GainsLineWidth - 1, DoubleLine),
    };
}

std::vector<std::string> gainsBodyLines(const YearGains& gains, char dateStyle) {
    std::vector<std::string> lines;
    // Gathered over all investments, so the note on short sales appears once, at the very end.
    bool anyShortSale = false;
    for (const InvestmentGains& investment : gains.investments) {
        lines.push_back(columns({{1, investment.fileName}, {6, upperCase(investment.investmentName)}}));
        // A damaged investment gets its name and this message but no rows or totals. The blank
        // line is added here because the continue skips the one at the end of the loop.
        if (investment.unreadableTransaction) {
            lines.push_back(columns({{3, "TRANSACTION " + std::to_string(*investment.unreadableTransaction) +
                                             " IS DAMAGED: THE GAINS OF THIS INVESTMENT ARE NOT KNOWN"}}));
            lines.emplace_back();
            continue;
        }
        lines.push_back(columns({{3, "ACQUIRED"},
                                 {12, "SOLD"},
                                 {29, "UNITS"},
                                 {39, "PROCEEDS"},
                                 {51, "COST BASIS"},
                                 {62, "GAIN OR -LOSS"},
                                 {76, "TERM"}}));
        // Units of 0 are shown as 12 blanks, the width of their mask. A short sale reads SHORT
        // even if its line is marked long term.
        for (const RealizedLine& line : investment.lines) {
            anyShortSale = anyShortSale || line.shortSale;
            // The mark of a short sale stands before its date acquired: a
            // longer term would run past the last column.
            lines.push_back(
                columns({{2, line.shortSale ? "*" : " "},
                         {3, shownDate(line.acquired, dateStyle)},
                         {12, shownDate(line.sold, dateStyle)},
                         {21, line.units == 0 ? std::string(12, ' ') : figure(line.units, UnitsMask)},
                         {34, figure(line.proceeds, AmountMask)},
                         {48, figure(line.costBasis, AmountMask)},
                         {62, figure(line.gain(), AmountMask)},
                         {76, line.longTerm && !line.shortSale ? "LONG" : "SHORT"}}));
        }
        lines.push_back(amounts(investment.totals, "TOTAL " + investment.fileName));
        lines.push_back(terms(investment.totals));
        lines.emplace_back();
    }
    // Without investments there is no totals block. A damaged investment still counts as one, so
    // its year gets totals instead of "NO SALES".
    if (gains.investments.empty()) {
        lines.push_back(columns({{3, "NO SALES IN " + std::to_string(gains.year)}}));
        return lines;
    }
    lines.push_back(std::string(GainsLineWidth - 1, DoubleLine));
    lines.push_back(amounts(gains.totals, "TOTAL FOR " + std::to_string(gains.year)));
    lines.push_back(terms(gains.totals));
    if (anyShortSale) {
        lines.emplace_back();
        lines.push_back("* A SHORT SALE, CLOSED BY THE PURCHASE OF THE DATE ACQUIRED: REALIZED THAT DAY.");
    }
    return lines;
}

// Only the investment name is quoted as needed, after its conversion to UTF-8; the dates and
// figures contain no commas. Short sale is tested before long term, as on the report, but has a
// term of its own here. Without any lots the header row stands alone.
std::string gainsCsv(const YearGains& gains) {
    std::string csv =
        "File,Investment,Date acquired,Date sold,Units,Proceeds,Cost basis,Gain or loss,Term\r\n";
    for (const InvestmentGains& investment : gains.investments)
        for (const RealizedLine& line : investment.lines)
            csv += investment.fileName + "," + csvField(utf8Text(investment.investmentName)) + "," +
                   isoDate(line.acquired) + "," + isoDate(line.sold) + "," + unitsText(line.units) + "," +
                   cents(line.proceeds) + "," + cents(line.costBasis) + "," + cents(line.gain()) + "," +
                   (line.shortSale  ? "short sale"
                    : line.longTerm ? "long"
                                    : "short") +
                   "\r\n";
    return csv;
}

}  // namespace quorbit
