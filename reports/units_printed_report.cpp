/*
 * Prints the report of a stock or bond: header, one row for each transaction, totals and
 * valuation. The header and the market price are settled on the screen first, so that no question
 * interrupts the paper output. Then a Page prints the blocks in order, while a UnitsLedger turns
 * each stored transaction into a row and gathers the totals for the valuation. Page breaks follow
 * from the transaction number, not from a count of printed lines. The whole output runs inside
 * whilePrinting, and both a finished report and a printer fault lead to the account master menu.
 */
#include "reports/units_printed_report.h"

#include <array>
#include <string>
#include <vector>

#include "core/number_layout.h"
#include "prices/look_up_ticker_price.h"
#include "reports/data/printed_pages.h"
#include "reports/investment_report_parts.h"
#include "reports/leave_report.h"
#include "reports/report_output.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "utilities/open_investment_file.h"
#include "utilities/printed_lines.h"
#include "utilities/printer_setup.h"

namespace quorbit {
namespace {

// Holds what stays the same through the printout. The app and the header are references, so both
// must outlive the Page.
struct Page {
    App& app;
    const InvestmentHeader& header;
    // Both words are six characters wide, so the heading and the totals line keep their columns
    // for either kind.
    std::string unitWord;  // "SHARES" or " BONDS"

    // Printed at the top of the report and again by pageEnd, so that every sheet names the issue,
    // the date and the file.
    void firstLine() const {
        const std::array<ColumnPiece, 5> texts{{{1, "ISSUE --- "},
                                                {11, header.name},
                                                {47, "DATE " + reportDate(app)},
                                                {75, "FILE - "},
                                                {83, app.state.investmentFileName}}};
        printColumns(app, texts);
    }
    // Belongs to the first page alone; pageEnd does not repeat it. Both comment lines are printed
    // even when a comment is empty.
    void headerLines() const {
        const std::array<ColumnPiece, 6> texts{{{1, "HELD BY - "},
                                                {11, header.heldBy},
                                                {33, "RISK - " + header.riskCode},
                                                {47, "TICKER - " + header.ticker},
                                                {64, "REINVEST INCOME -"},
                                                {82, reinvestmentText(header, true)}}};
        printColumns(app, texts);
        for (const std::string& comment : {header.firstComment, header.secondComment}) {
            const std::array<ColumnPiece, 2> line{{{1, "COMMENT - "}, {11, comment}}};
            printColumns(app, line);
        }
    }
    // The columns here and in row must be changed together. The units mask is 11 characters from
    // column 14 and its rule 10 from column 15, so both end in column 24.
    void columnHeadings() const {
        const std::vector<std::vector<ColumnPiece>> lines{
            {{18, unitWord}, {39, "INVESTED"}, {50, "COMMISSION"}, {63, "INTEREST"}},
            {{1, "REC."}, {18, "BOUGHT"}, {40, "-SOLD"}, {54, "OR"}, {66, "OR"}, {77, "GROSS"}},
            {{1, "NO."},
             {7, "DATE"},
             {18, "-SOLD"},
             {30, "PRICE"},
             {40, "AMOUNT"},
             {52, "EXPENSE"},
             {63, "DIVIDEND"},
             {75, "INVESTED"}},
            {{1, "---"},
             {6, "--------"},
             {15, "----------"},
             {27, "---------"},
             {37, "------------"},
             {51, "---------"},
             {62, "---------"},
             {73, "------------"}},
        };
        for (const std::vector<ColumnPiece>& line : lines) printColumns(app, line);
    }
    void row(std::uint64_t number, const std::string& date, const UnitsRow& values) const {
        // A damaged record keeps its number and date, so the numbering on paper has no gap; one
        // text replaces the figures.
        if (values.damaged) {
            const std::array<ColumnPiece, 3> texts{
                {{1, formatWithMask(static_cast<double>(number), "###")}, {6, date}, damagedRecordPiece(17)}};
            printColumns(app, texts);
            return;
        }
        const std::array<ColumnPiece, 8> texts{{
            {1, formatWithMask(static_cast<double>(number), "###")},
            {6, date},
            {14, formatWithMask(values.units, "###,###.###")},
            {27, formatWithMask(values.price, "#,###.###")},
            {37, formatWithMask(values.cost, "#,###,###.##")},
            {51, formatWithMask(values.expense, "##,###.##")},
            {62, formatWithMask(values.income, "##,###.##")},
            {73, formatWithMask(values.grossInvested, "#,###,###.##")},
        }};
        printColumns(app, texts);
    }
    // Closes a full sheet and opens the next. The empty lines come first, to move the paper on,
    // and then the short heading with the page number. It is called before the row of the
    // transaction that starts the new page.
    void pageEnd(std::uint64_t number) const {
        printEmptyLines(app, emptyLinesBeforeTransaction(number));
        firstLine();
        // Columns 8 to 10 are free for the page number, so up to three digits fit before the
        // closing stars.
        const std::array<ColumnPiece, 3> page{
            {{1, "** PAGE"}, {8, plainNumber(pageOfTransaction(number))}, {11, "**"}}};
        printColumns(app, page);
        columnHeadings();
    }
    void totalsAndValuation(const UnitsTotals& totals, float marketPrice) const {
        const std::array<ColumnPiece, 3> rules{{{15, "----------"}, {51, "---------"}, {62, "---------"}}};
        printColumns(app, rules);
        // The expense and income masks are one digit wider than those of the rows and start one
        // column earlier. Expense ends in column 59 either way (50 + 10 - 1 and 51 + 9 - 1), which
        // keeps the decimal points in line.
        const std::array<ColumnPiece, 4> sums{{{1, unitWord + " HELD"},
                                               {14, formatWithMask(totals.units, "###,###.###")},
                                               {50, formatWithMask(totals.expense, "###,###.##")},
                                               {61, formatWithMask(totals.income, "###,###.##")}}};
        printColumns(app, sums);
        printLine(app);
        const UnitsValuation value = valueUnits(totals, marketPrice);
        const std::array<ColumnPiece, 4> price{{{1, "PRESENT MARKET PRICE IS"},
                                                {27, formatWithMask(marketPrice, "#,###.###")},
                                                {45, "THE MARKET VALUE IS"},
                                                {73, formatWithMask(value.marketValue, "#,###,###.##")}}};
        printColumns(app, price);
        std::vector<ColumnPiece> expense;
        // The break even price may be absent. Then the left half of the line is left out, and the
        // gain still stands at column 45.
        if (value.breakEvenPrice) {
            expense.push_back({1, "THE BREAK EVEN PRICE IS"});
            expense.push_back({27, formatWithMask(*value.breakEvenPrice, "#,###.###")});
        }
        expense.push_back({45, "GAIN(-LOSS)AFTER EXPENSE"});
        // This mask has 13 characters from column 72 and the market value above has 12 from column
        // 73, so both end in column 84.
        expense.push_back({72, formatWithMask(value.gainAfterExpense, "##,###,###.##")});
        printColumns(app, expense);
        const std::array<ColumnPiece, 2> income{
            {{45, "GAIN(-LOSS)AFTER INCOME"}, {72, formatWithMask(value.gainAfterIncome, "##,###,###.##")}}};
        printColumns(app, income);
    }
};

// The header read and the price asked (unless the screen form gave it).
float askBeforePrinting(App& app, InvestmentHeader& header, const std::optional<ValuationInputs>& given) {
    Screen& screen = app.screen();
    // Without an answer the loop starts over: the screen is cleared, the header is read again and
    // the question is put anew.
    for (;;) {
        screen.clear();
        for (int n = 0; n < 3; ++n) screen.newLine();
        // F1 while the price is asked: back to the account master menu.
        armReportEscape(app);
        header = readInvestmentHeader(app);
        writeAt(app, 10, 20, "YOU ARE DEALING WITH -- " + header.name);
        // A price handed over by the caller ends the dialogue here, after the header has been
        // read, since the printout needs the header in either case.
        if (given) return given->marketPrice;
        screen.locate(12, 20);
        const std::optional<PriceAnswer> answer =
            header.carriesFrontEndLoad() ? readPriceAnswer(app, "INPUT THE NET ASSET VALUE PER SHARE ", false)
                                         : readPriceAnswer(app, "WHAT IS THE PRESENT MARKET PRICE", true);
        if (!answer) continue;
        return answer->fromRegister ? lookUpTickerPrice(app) : answer->price;
    }
}

}  // namespace

void printUnitsReport(App& app, const std::optional<ValuationInputs>& given) {
    InvestmentHeader header;
    const float marketPrice = askBeforePrinting(app, header, given);
    app.screen().clear();
    // The first letter of the file name tells stock from bond. front() needs a name that is not
    // empty, so an investment file must have been chosen before.
    const bool stock = app.state.investmentFileName.front() == 'S';
    const Page page{app, header, stock ? "SHARES" : " BONDS"};
    std::uint64_t transactions = 0;
    whilePrinting([&] {
        page.firstLine();
        page.headerLines();
        page.columnHeadings();
        UnitsLedger ledger(header.reinvestmentFlag);
        forEachTransaction(app, [&](std::uint64_t number, const Transaction& stored) {
            // A count other than 0 marks the first transaction of a new page. The test stands
            // before the row, so that the row falls below the new headings.
            if (emptyLinesBeforeTransaction(number) != 0) page.pageEnd(number);
            // ledger.add gives the figures of this row and also carries the transaction into the
            // totals, so it must be called exactly once for each transaction.
            page.row(number, stored.date, ledger.add(stored));
            transactions = number;
        });
        page.totalsAndValuation(ledger.totals(), marketPrice);
        pageEject(app);
        // The last transaction number plus 8, so 20 transactions give 28 and an empty file gives
        // 8. The limit is applied in 64 bits, before the cast, so the value fits an int.
        advancePaper(app, static_cast<int>(std::min<std::uint64_t>(transactions + 8, 32767)));
    });
    backToAccountMasterMenu(app);
}

}  // namespace quorbit
