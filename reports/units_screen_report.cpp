/*
 * Shows a stock or bond on the screen, either for viewing or as a full report with totals and
 * valuation. Both uses share drawHeaderAndTable, which writes fixed headings, lets the
 * transactions scroll in a text window below them and returns the ledger with the totals. The
 * report goes on to ask the market price and remembers the row of the question, so that the
 * valuation can be written over it. It then hands itself and the price to endOfScreenReport, while
 * the viewer simply returns.
 */
#include "reports/units_screen_report.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/number_layout.h"
#include "prices/look_up_ticker_price.h"
#include "reports/investment_report_parts.h"
#include "reports/report_output.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/continue_pause.h"
#include "utilities/open_investment_file.h"

namespace quorbit {
namespace {

// The headings fill rows 1 to 8; from here down the rows scroll.
constexpr int FirstTableRow = 9;

void drawHeader(App& app, const InvestmentHeader& header) {
    // The composed texts are kept in named strings so that they still exist when writeAll puts
    // them on the screen.
    const std::string date = "DATE " + reportDate(app);
    const std::string risk = "RISK - " + header.riskCode;
    const std::string ticker = "TICKER - " + header.ticker;
    const std::string reinvest = reinvestmentText(header, false);
    const std::array<PlacedText, 11> texts{{
        {1, 1, "ISSUE --- "},
        {1, 11, header.name},
        {1, 46, date},
        {1, 67, "FILE - "},
        {1, 75, app.state.investmentFileName},
        {2, 1, "HELD BY - "},
        {2, 11, header.heldBy},
        {2, 34, risk},
        {2, 46, ticker},
        {2, 63, "REINVEST -"},
        {2, 74, reinvest},
    }};
    writeAll(app, texts);
    writeAt(app, 3, 1, "COMMENT - " + header.firstComment);
    writeAt(app, 4, 1, "COMMENT - " + header.secondComment);
}

void drawColumnHeadings(App& app, bool stock) {
    static constexpr std::array<PlacedText, 14> Texts{{
        {5, 43, "COMMISSION"},
        {5, 57, "INTEREST"},
        {6, 1, "REC."},
        {6, 21, "BOUGHT"},
        {6, 48, "OR"},
        {6, 60, "OR"},
        {6, 72, "GROSS"},
        {7, 1, "NO."},
        {7, 9, "DATE"},
        {7, 21, "-SOLD"},
        {7, 33, "PRICE"},
        {7, 45, "EXPENSE"},
        {7, 57, "DIVIDEND"},
        {7, 70, "INVESTED"},
    }};
    // The one heading that depends on the kind of investment, and therefore not part of the
    // constant table.
    writeAt(app, 5, 21, stock ? "SHARES" : "BONDS");
    writeAll(app, Texts);
    // Pairs of start column and length for the rule under each column. They follow the figures of
    // writeRow, so a moved column must be changed in both places.
    for (const auto& [column, length] :
         std::array<std::pair<int, int>, 7>{{{1, 3}, {6, 9}, {18, 10}, {31, 9}, {44, 9}, {56, 10}, {68, 12}}})
        writeAt(app, 8, column, std::string(static_cast<std::size_t>(length), '\xC4'));
    // The window is set after the headings are drawn, which keeps them standing while the rows
    // below scroll.
    app.screen().setTextWindow(FirstTableRow, 24);
    app.screen().locate(FirstTableRow, 1);
}

void writeRow(Screen& screen, std::uint64_t number, const std::string& date, const UnitsRow& row) {
    if (row.damaged) {
        const std::array<ColumnPiece, 3> texts{
            {{1, formatWithMask(static_cast<double>(number), "###")}, {7, date}, damagedRecordPiece(17)}};
        writeColumns(screen, texts);
        screen.newLine();
        return;
    }
    // The printed form's amount column is left out here, which keeps the row within the screen:
    // the last figure takes 12 characters from column 68 and ends in column 79.
    const std::array<ColumnPiece, 7> texts{{
        {1, formatWithMask(static_cast<double>(number), "###")},
        {7, date},
        {17, formatWithMask(row.units, "###,###.###")},
        {31, formatWithMask(row.price, "#,###.###")},
        {44, formatWithMask(row.expense, "##,###.##")},
        {57, formatWithMask(row.income, "##,###.##")},
        {68, formatWithMask(row.grossInvested, "#,###,###.##")},
    }};
    writeColumns(screen, texts);
    screen.newLine();
}

// The header block and, when asked, the transactions: what the viewer and
// the report show alike. Returns the ledger with every transaction in it.
UnitsLedger drawHeaderAndTable(App& app, const InvestmentHeader& header, InvestmentView view,
                               std::uint64_t* transactions) {
    drawHeader(app, header);
    UnitsLedger ledger(header.reinvestmentFlag);
    // The header view stops here: no transaction is read, no text window is set and the ledger
    // returned is empty.
    if (view == InvestmentView::Header) return ledger;
    const bool stock = !app.state.investmentFileName.empty() && app.state.investmentFileName.front() == 'S';
    drawColumnHeadings(app, stock);
    Screen& screen = app.screen();
    int lines = 0;
    forEachTransaction(app, [&](std::uint64_t number, const Transaction& stored) {
        // Pauses before a row is written, not after it, so a list of exactly 9 rows has no pause.
        // The row that follows a pause is not counted, so the pauses come before rows 10, 20, 30
        // and so on.
        if (++lines > 9) {
            lines = 0;
            continuePause(app);
        }
        writeRow(screen, number, stored.date, ledger.add(stored));
        // The count is optional, and the viewer passes null. It ends as the number of the last
        // transaction and keeps the caller's starting value when there is none.
        if (transactions) *transactions = number;
    });
    return ledger;
}

// The totals use wider masks than the rows but end in the same columns: expense takes 10
// characters from column 43 here and 9 from column 44 there, and both end in column 52.
void drawTotals(App& app, const UnitsTotals& totals, bool stock, std::uint64_t transactions) {
    Screen& screen = app.screen();
    const std::array<ColumnPiece, 3> rules{
        {{18, std::string(10, '\xC4')}, {44, std::string(9, '\xC4')}, {56, std::string(10, '\xC4')}}};
    writeColumns(screen, rules);
    screen.newLine();
    const std::array<ColumnPiece, 4> texts{{
        {1, std::string(stock ? "SHARES" : " BONDS") + " HELD"},
        {17, formatWithMask(totals.units, "###,###.###")},
        {43, formatWithMask(totals.expense, "###,###.##")},
        {56, formatWithMask(totals.income, "###,###.##")},
    }};
    writeColumns(screen, texts);
    screen.newLine();
    screen.newLine();
    // A list short enough to have had no pause gets one more empty line before the price question.
    if (transactions <= 9) screen.newLine();
}

// The price question, until it has an answer; "P" takes the register's
// price of the ticker. Notes the row the question was answered on.
float askMarketPrice(App& app, const InvestmentHeader& header, int& promptRow) {
    // The net asset value is asked once at most. If that question gets no answer, fund is already
    // cleared and the loop goes on with the market price question.
    bool fund = header.carriesFrontEndLoad();
    for (;;) {
        const std::optional<PriceAnswer> answer =
            fund ? readPriceAnswer(app, "INPUT THE NET ASSET VALUE PER SHARE ", false)
                 : readPriceAnswer(app, "INPUT THE CURRENT MARKET PRICE", true);
        fund = false;
        if (!answer) continue;
        Screen& screen = app.screen();
        // By now the cursor stands one row below the question, hence the 1 taken off.
        // drawValuation relies on this row.
        promptRow = screen.cursorRow() - 1;
        if (!answer->fromRegister) return answer->price;
        screen.locate(promptRow, 2);
        return lookUpTickerPrice(app);
    }
}

void drawValuation(App& app, const UnitsTotals& totals, float marketPrice, int promptRow) {
    Screen& screen = app.screen();
    const UnitsValuation value = valueUnits(totals, marketPrice);
    // From the empty row above the prompt on; the lines cover the prompt.
    screen.locate(std::max(screen.windowTop(), promptRow - 1), 1);
    const std::array<ColumnPiece, 4> price{{
        {1, "THE PRESENT MARKET PRICE IS "},
        {31, formatWithMask(marketPrice, "#,###.###")},
        {44, "THE MARKET VALUE IS "},
        {68, formatWithMask(value.marketValue, "#,###,###.##")},
    }};
    writeColumns(screen, price);
    screen.newLine();
    if (value.breakEvenPrice) {
        const std::array<ColumnPiece, 2> breakEven{
            {{1, "BREAK EVEN SELLING PRICE IS "}, {31, formatWithMask(*value.breakEvenPrice, "#,###.###")}}};
        writeColumns(screen, breakEven);
    }
    // The column is set outright, so the gain stands in the same place with or without a break
    // even price before it.
    screen.moveToColumn(44);
    screen.print("GAIN(-LOSS)AFTER EXP.");
    // Starts one column left of the market value because its mask is one character wider; both end
    // in column 79.
    writeGain(screen, 67, value.gainAfterExpense, "##,###,###.##");
    screen.newLine();
    screen.moveToColumn(44);
    screen.print("GAIN(-LOSS)AFTER INCOME");
    writeGain(screen, 67, value.gainAfterIncome, "##,###,###.##");
}

}  // namespace

// The ledger is dropped, as the viewer shows no totals. After a view with transactions the text
// window is still set when this returns.
void viewUnits(App& app, InvestmentView view) {
    const InvestmentHeader header = readInvestmentHeader(app);
    drawHeaderAndTable(app, header, view, nullptr);
}

void screenUnitsReport(App& app) {
    const InvestmentHeader header = readInvestmentHeader(app);
    // Needs a file name that is not empty, as front() has no meaning without a first character.
    const bool stock = app.state.investmentFileName.front() == 'S';
    std::uint64_t transactions = 0;
    const UnitsLedger ledger =
        drawHeaderAndTable(app, header, InvestmentView::HeaderAndTransactions, &transactions);
    drawTotals(app, ledger.totals(), stock, transactions);
    ValuationInputs inputs;
    int promptRow = 0;
    inputs.marketPrice = askMarketPrice(app, header, promptRow);
    drawValuation(app, ledger.totals(), inputs.marketPrice, promptRow);
    // The inputs have the type that printUnitsReport accepts as its given values, and a price
    // found there is not asked again.
    endOfScreenReport(app, screenUnitsReport, inputs);
}

}  // namespace quorbit
