/*
 * Prints the report of a currency investment line by line, each line a set of texts at fixed
 * columns. All questions are asked before printing starts. Then a single pass over the
 * transactions feeds a CurrencyLedger, which returns the values of each row and keeps the totals
 * for the summary at the end. Page knows the layout but keeps no count of lines: the transaction
 * number alone decides where a page ends. The report finishes at the account master menu.
 */
#include "reports/currency_printed_report.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/number_layout.h"
#include "reports/data/printed_pages.h"
#include "reports/investment_report_parts.h"
#include "reports/report_output.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "utilities/open_investment_file.h"
#include "utilities/printed_lines.h"
#include "utilities/printer_setup.h"

namespace quorbit {
namespace {

// The lines of the report. It holds references only, so the app and the header must outlive it.
struct Page {
    App& app;
    const InvestmentHeader& header;

    void firstLine() const {
        const std::array<ColumnPiece, 5> texts{{{4, "ISSUE --- "},
                                                {15, header.name},
                                                {51, "DATE " + reportDate(app)},
                                                {74, "FILE - "},
                                                {82, app.state.investmentFileName}}};
        printColumns(app, texts);
    }
    void headerLines() const {
        const std::array<ColumnPiece, 6> texts{{{4, "HELD BY - "},
                                                {15, header.heldBy},
                                                {38, "RISK - " + header.riskCode},
                                                {51, "TICKER - " + header.ticker},
                                                {70, "REINVEST -"},
                                                {81, reinvestmentText(header, true)}}};
        printColumns(app, texts);
        // Both comment lines are printed even when a comment is empty, so the header keeps the
        // same height for every investment.
        for (const std::string& comment : {header.firstComment, header.secondComment}) {
            const std::array<ColumnPiece, 2> line{{{4, "COMMENT - "}, {15, comment}}};
            printColumns(app, line);
        }
    }
    // Later pages have the two middle headings a column further right.
    void columnHeadings(bool laterPage) const {
        // Only CUMULATIVE and INVESTMENT move; the dashes beneath them stay at column 37 on all
        // pages.
        const int middle = laterPage ? 39 : 38;
        // Vectors rather than arrays, because the lines differ in their number of pieces.
        const std::vector<std::vector<ColumnPiece>> lines{
            {{53, "COMM."}, {62, "INTEREST"}},
            {{4, "REC."},
             {26, "INVESTED"},
             {middle, "CUMULATIVE"},
             {54, "OR"},
             {62, "OR OTHER"},
             {77, "GROSS"}},
            {{4, "NO."},
             {12, "DATE"},
             {25, "-RETURNED"},
             {middle, "INVESTMENT"},
             {51, "EXPENSE"},
             {63, "INCOME"},
             {75, "INVESTED"}},
            {{4, "---"},
             {10, "--------"},
             {23, "-----------"},
             {37, "-----------"},
             {50, "--------"},
             {61, "---------"},
             {74, "----------"}},
        };
        for (const std::vector<ColumnPiece>& line : lines) printColumns(app, line);
    }
    // Prints one transaction with the values the ledger worked out for it.
    void row(std::uint64_t number, const std::string& date, const CurrencyRow& values) const {
        // A damaged record keeps its number and date, and a single text takes the place of all the
        // amounts from column 21 on.
        if (values.damaged) {
            const std::array<ColumnPiece, 3> texts{{{4, formatWithMask(static_cast<double>(number), "###")},
                                                    {10, date},
                                                    damagedRecordPiece(21)}};
            printColumns(app, texts);
            return;
        }
        // Each mask ends under the last dash of its heading, so widths and columns change
        // together. The amount takes 13 characters from column 21 and its 11 dashes start at 23:
        // both end at column 33.
        const std::array<ColumnPiece, 7> texts{{
            {4, formatWithMask(static_cast<double>(number), "###")},
            {10, date},
            {21, formatWithMask(values.amount, "##,###,###.##")},
            {36, formatWithMask(values.cumulativeInvestment, "#,###,###.##")},
            {49, formatWithMask(values.expense, "##,###.##")},
            {60, formatWithMask(values.income, "###,###.##")},
            {72, formatWithMask(values.grossInvested, "#,###,###.##")},
        }};
        printColumns(app, texts);
    }
    // Finishes a page and heads the next one. It must run before the row of the transaction given,
    // which becomes the first on the new page. Only the first line and the column headings are
    // repeated, not the holder or the comments.
    void pageEnd(std::uint64_t number) const {
        printEmptyLines(app, emptyLinesBeforeTransaction(number));
        firstLine();
        const std::array<ColumnPiece, 3> page{
            {{4, "** PAGE"}, {11, plainNumber(pageOfTransaction(number))}, {14, "**"}}};
        printColumns(app, page);
        columnHeadings(true);
    }
    // Prints the sums and the valuation. The inputs count only for an appreciable investment; a
    // fixed one is valued from the totals alone.
    void totalsAndSummary(const CurrencyTotals& totals, bool isAppreciable,
                          const CurrencyInputs& inputs) const {
        // Only the amount, expense and income columns are summed. The cumulative investment is
        // already a running figure.
        const std::array<ColumnPiece, 3> rules{{{23, "-----------"}, {50, "--------"}, {61, "---------"}}};
        printColumns(app, rules);
        const std::array<ColumnPiece, 4> sums{{{1, "NET INVESTED"},
                                               {21, formatWithMask(totals.netInvested, "##,###,###.##")},
                                               {49, formatWithMask(totals.expense, "##,###.##")},
                                               {60, formatWithMask(totals.income, "###,###.##")}}};
        printColumns(app, sums);
        printLine(app);
        const CurrencyValuation value =
            isAppreciable ? valueAppreciable(totals, inputs) : valueFixedCurrency(totals);
        if (isAppreciable) {
            const std::array<ColumnPiece, 4> estimate{
                {{1, "ESTIMATED VALUE"},
                 {22, formatWithMask(inputs.estimatedValue, "#,###,###.##")},
                 {46, "THE PRESENT VALUE-EQUITY."},
                 {72, formatWithMask(value.presentValue, "#,###,###.##")}}};
            printColumns(app, estimate);
        } else {
            // No estimate exists here, so the net invested amount itself is printed as the present
            // value.
            const std::array<ColumnPiece, 4> invested{
                {{1, "INVESTED AMOUNT"},
                 {21, formatWithMask(totals.investedAmount, "##,###,###.##")},
                 {46, "THE PRESENT VALUE-EQUITY "},
                 {72, formatWithMask(totals.netInvested, "#,###,###.##")}}};
            printColumns(app, invested);
        }
        const std::array<ColumnPiece, 4> withdrawn{
            {{1, "WITHDRAWN"},
             {21, formatWithMask(value.withdrawn, "##,###,###.##")},
             {46, "GAIN OR(-LOSS) AFTER COMM."},
             {72, formatWithMask(value.gainAfterCommissions, "#,###,###.##")}}};
        printColumns(app, withdrawn);
        // Without an appreciation figure the left half of the line stays blank, and the gain keeps
        // its place at column 46.
        std::vector<ColumnPiece> income;
        if (value.appreciation) {
            income.push_back({1, "THE APPRECIATION "});
            income.push_back({25, formatWithMask(*value.appreciation, "##,###.##") + "%"});
        }
        income.push_back({46, "GAIN OR LOSS AFTER INCOME "});
        income.push_back({72, formatWithMask(value.gainAfterIncome, "#,###,###.##")});
        printColumns(app, income);
    }
};

// An appreciable investment's valuation, unless the screen form gave it.
// Every answer is taken as it is typed, a purchase price of 0 included.
void askBeforePrinting(App& app, const InvestmentHeader& header, CurrencyInputs& inputs, bool given) {
    Screen& screen = app.screen();
    screen.clear();
    writeAt(app, 7, 19, "YOU ARE DEALING WITH -- " + header.name);
    writeAt(app, 8, 7, std::string(67, '\xCD'));
    // With the answers already given, only the title is shown and the inputs stay as they came.
    if (given) return;
    screen.locate(12, 24);
    // The answer is narrowed to single precision, which holds about seven significant digits.
    inputs.estimatedValue = static_cast<float>(numberEntry(app, "INPUT THE ESTIMATED MARKET VALUE", true));
    screen.newLine();
    screen.moveToColumn(7);
    screen.print("IF THIS IS MORTGAGED REAL PROPERTY PRESS 1,");
    // Any number other than 0 counts as mortgaged, not just 1.
    inputs.mortgaged = numberEntry(app, "  OTHERWISE PRESS ENTER", true) != 0;
    // Set before the early return, so that a property without a mortgage has a purchase price of
    // 0.
    inputs.purchasePrice = 0;
    if (!inputs.mortgaged) return;
    screen.newLine();
    inputs.purchasePrice = static_cast<float>(
        numberEntry(app, "      ENTER TOTAL PURCHASE PRICE W/O FEES (NOT DOWN PAYMENT)", true));
}

}  // namespace

void printCurrencyReport(App& app, const std::optional<ValuationInputs>& given) {
    const InvestmentHeader header = readInvestmentHeader(app);
    const bool isAppreciable = appreciable(app);
    // Answers from the screen form are copied; without them the inputs start out empty and are
    // filled by the questions.
    CurrencyInputs inputs = given ? given->currency : CurrencyInputs{};
    if (isAppreciable) askBeforePrinting(app, header, inputs, given.has_value());
    const Page page{app, header};
    std::uint64_t transactions = 0;
    whilePrinting([&] {
        page.firstLine();
        page.headerLines();
        page.columnHeadings(false);
        // Transactions must reach the ledger once each and in their stored order, because the
        // cumulative column builds on the rows before.
        CurrencyLedger ledger(header.reinvestmentFlag);
        forEachTransaction(app, [&](std::uint64_t number, const Transaction& stored) {
            // A count other than zero means that this transaction starts a new page, so the break
            // comes before its row.
            if (emptyLinesBeforeTransaction(number) != 0) page.pageEnd(number);
            page.row(number, stored.date, ledger.add(stored));
            transactions = number;
        });
        page.totalsAndSummary(ledger.totals(), isAppreciable, inputs);
        pageEject(app);
        app.screen().clear();
        // Moves the paper by the number of the last transaction plus eight: 20 gives 28 lines, and
        // an investment without transactions gives 8. The limit is applied before the cast, so the
        // count fits an int.
        advancePaper(app, static_cast<int>(std::min<std::uint64_t>(transactions + 8, 32767)));
    });
    backToAccountMasterMenu(app);
}

}  // namespace quorbit
