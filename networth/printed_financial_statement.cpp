/*
 * Prints the whole net worth statement from figures read beforehand: personal assets, investments,
 * total assets, liabilities and net worth. Each line is built by columnLine and sent to the
 * printer. A running count of entries passes from section to section and decides where empty lines
 * and a continuation heading are put in; headings, rules and totals do not add to it.
 */
#include "networth/printed_financial_statement.h"

#include <string>

#include "core/number_layout.h"
#include "core/sound_figure.h"
#include "networth/data/financial_statement.h"
#include "networth/statement_columns.h"
#include "shell/app.h"
#include "shell/introductory_menu.h"
#include "utilities/printed_lines.h"

namespace quorbit {
namespace {

// A page holds this many listed lines before a continuation heading.
constexpr int LinesBeforeContinuation = 46;
constexpr std::string_view Dashes12 = "------------";
constexpr std::string_view Equals12 = "============";

std::string amount(double value, Precision precision = Precision::Single) {
    return formatWithMask(value, AmountMask, precision);
}

// The pieces only view their text. Strings made inside the braces, such as formatted amounts, live
// until the call ends, and columnLine has copied them by then; a list of pieces must not be kept
// for later.
void print(App& app, std::initializer_list<ColumnText> pieces) { printLine(app, columnLine(pieces)); }

void emptyLines(App& app, int count) {
    for (int i = 0; i < count; ++i) printLine(app);
}

// The count is the width of the rule under the item column: 41 dashes from column 6 reach column
// 46.
void dashRules(App& app, int dashes) {
    print(app, {{1, "---"},
                {6, std::string(static_cast<std::size_t>(dashes), '-')},
                {54, Dashes12},
                {68, Dashes12}});
}

void totalRules(App& app, std::string_view rules) { print(app, {{54, rules}, {68, rules}}); }

// Totals are formatted in double precision, whereas the amounts of single entries use the default,
// single.
void figures(App& app, std::string_view text, double lower, double market) {
    print(app, {{1, text},
                {LowerColumn, amount(lower, Precision::Double)},
                {MarketColumn, amount(market, Precision::Double)}});
}

void entryLine(App& app, const StatementEntry& entry) {
    // A damaged record keeps its number and item, but one text stands in place of both amounts.
    if (entry.damaged) {
        print(app, {{1, plainNumber(entry.recordNumber)}, {6, entry.item}, {LowerColumn, DamagedRecordText}});
        return;
    }
    print(app, {{1, plainNumber(entry.recordNumber)},
                {6, entry.item},
                {LowerColumn, amount(entry.lower)},
                {MarketColumn, amount(entry.market)}});
}

// The running count of lines on the sheet, from the first asset on.
int personalAssets(App& app, const StatementPart& part) {
    int count = 0;
    for (const StatementEntry& entry : part.entries) {
        ++count;
        // Takes back the step just made, so an entry marked zeroMarketValue leaves the count
        // unchanged. The listed flag plays no part in the counting.
        if (entry.zeroMarketValue) --count;
        if (entry.listed) entryLine(app, entry);
    }
    return count;
}

int investmentAssets(App& app, const StatementPart& part, int count) {
    for (std::size_t i = 0; i < part.entries.size(); ++i) {
        const StatementEntry& entry = part.entries[i];
        ++count;
        if (entry.zeroMarketValue) --count;
        if (!entry.listed) continue;
        // The count goes on from the personal assets. Arriving with 46, the first investment makes
        // 47 and, if listed, brings the heading, unless it is the last entry of the part: that one
        // is printed without a new heading.
        if (i + 1 < part.entries.size() && count > LinesBeforeContinuation) {
            emptyLines(app, 9);
            print(app, {{56, "LOWER OF"}});
            print(app,
                  {{1, "RN"}, {15, "INVESTMENT ASSETS (CONT.)"}, {55, "COST-MARKET"}, {68, "MARKET VALUE"}});
            dashRules(app, 41);
            // The entry printed right after the heading is not counted, since its step was made
            // before the reset.
            count = 0;
        }
        entryLine(app, entry);
    }
    return count;
}

void liabilities(App& app, const StatementPart& part, int count) {
    for (const StatementEntry& entry : part.entries) {
        ++count;
        if (!entry.listed) continue;
        // Unlike the investments, the last entry can bring a heading here too, and zeroMarketValue
        // takes nothing off the count.
        if (count > LinesBeforeContinuation) {
            emptyLines(app, 8);
            print(app, {{1, "RN"}, {18, "LIABILITIES (CONT.)"}, {56, "LIABILITY"}, {70, "LIABILITY"}});
            dashRules(app, 40);
            count = 0;
        }
        entryLine(app, entry);
    }
}

}  // namespace

void printFinancialStatement(App& app) {
    // All reading is done before the trap is changed, so a failing read still meets the trap the
    // caller installed and is not reported as a printer fault. The menu puts its own trap back
    // after the return.
    const FinancialStatement statement = readFinancialStatement(app.drive());
    // From here on only the printer is used.
    app.trap = ErrorTrap{"PRINTER NOT ON LINE", 10, 29, introductoryMenu};
    app.screen().clear();

    print(app, {{22, "*** PERSONAL FINANCIAL STATEMENT ***"}});
    print(app, {{1, "FOR -"}, {8, app.state.accountName}, {64, "DATE"}, {70, statementDate(app.io.clock)}});
    printLine(app, std::string(79, '='));
    print(app, {{56, "LOWER  OF"}});
    print(app, {{1, "RN"}, {24, "ASSETS"}, {55, "COST-MARKET"}, {68, "MARKET VALUE"}});
    dashRules(app, 41);
    print(app, {{20, "PERSONAL ASSETS"}});

    int count = personalAssets(app, statement.personal);
    totalRules(app, Dashes12);
    figures(app, "TOTAL PERSONAL ASSETS", statement.personal.lower, statement.personal.market);
    printLine(app);
    print(app, {{1, "RN"}, {19, "INVESTMENT ASSETS"}});

    count = investmentAssets(app, statement.investments, count);
    totalRules(app, Dashes12);
    figures(app, "TOTAL INVESTMENTS", statement.investments.lower, statement.investments.market);
    printLine(app);
    figures(app, "TOTAL ASSETS  (PERSONAL AND INVESTMENT ASSETS)", statement.totalAssetsLower(),
            statement.totalAssetsMarket());
    totalRules(app, Equals12);
    printLine(app);
    // With 45 or more counted, the liabilities are moved down by 14 empty lines and start from 0;
    // with 44 they follow directly and the count runs on.
    if (count >= LinesBeforeContinuation - 1) {
        emptyLines(app, 14);
        count = 0;
    }

    print(app, {{1, "RN"}, {22, "LIABILITIES"}, {56, "LIABILITY"}, {70, "LIABILITY"}});
    dashRules(app, 41);
    liabilities(app, statement.liabilities, count);
    totalRules(app, Dashes12);
    figures(app, "TOTAL LIABILITIES", statement.liabilities.lower, statement.liabilities.market);
    totalRules(app, Equals12);
    printLine(app);
    figures(app, "NET WORTH  **********************************", statement.netWorthLower(),
            statement.netWorthMarket());
    totalRules(app, Equals12);
    pageEject(app);
}

}  // namespace quorbit
