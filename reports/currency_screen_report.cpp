/*
 * Shows a currency investment on the screen, either for viewing only or as a full report with its
 * valuation. Both ways share drawHeaderAndTable, which runs the transactions through a
 * CurrencyLedger and returns it for the totals. The headings stay above a text window in which the
 * rows, totals and summary appear. The full report asks about a mortgage before the table but
 * about the market value after the totals, so the user can answer with the figures in view. It
 * gathers all it needs itself, because it can be started again from its end.
 */
#include "reports/currency_screen_report.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/number_layout.h"
#include "reports/investment_report_parts.h"
#include "reports/report_output.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/continue_pause.h"
#include "utilities/open_investment_file.h"

namespace quorbit {
namespace {

// Follows the column headings, which take rows 5 to 8.
constexpr int FirstTableRow = 9;
constexpr std::string_view Rule = "\xC4";

// The length must not be negative: the cast would turn it into an enormous size.
std::string rule(int length) { return std::string(static_cast<std::size_t>(length), Rule.front()); }

void drawHeader(App& app, const InvestmentHeader& header) {
    // Joined into named strings first, so that they last until writeAll has placed them.
    const std::string date = "DATE " + reportDate(app);
    const std::string risk = "RISK - " + header.riskCode;
    const std::string ticker = "TICKER - " + header.ticker;
    const std::string reinvest = reinvestmentText(header, false);
    const std::array<PlacedText, 11> texts{{
        {1, 1, "ISSUE --- "},
        {1, 11, header.name},
        {1, 46, date},
        {1, 68, "FILE - "},
        {1, 76, app.state.investmentFileName},
        {2, 1, "HELD BY - "},
        {2, 11, header.heldBy},
        {2, 34, risk},
        {2, 46, ticker},
        {2, 66, "REINVEST -"},
        {2, 76, reinvest},
    }};
    writeAll(app, texts);
    writeAt(app, 3, 1, "COMMENT - " + header.firstComment);
    writeAt(app, 4, 1, "COMMENT - " + header.secondComment);
}

void drawColumnHeadings(App& app) {
    static constexpr std::array<PlacedText, 15> Texts{{
        {5, 49, "COMM."},
        {5, 58, "INTEREST"},
        {6, 1, "REC."},
        {6, 21, "INVESTED"},
        {6, 34, "CUMULATIVE"},
        {6, 50, "OR"},
        {6, 58, "OR OTHER"},
        {6, 73, "GROSS"},
        {7, 1, "NO."},
        {7, 8, "DATE"},
        {7, 20, "-RETURNED"},
        {7, 34, "INVESTMENT"},
        {7, 47, "EXPENSE"},
        {7, 59, "INCOME"},
        {7, 71, "INVESTED"},
    }};
    writeAll(app, Texts);
    // Pairs of column and length for the dashes under the headings. Each ends where the mask of
    // its column in writeRow ends: 10 dashes from 19 and 13 characters from 16 both reach column
    // 28.
    for (const auto& [column, length] :
         std::array<std::pair<int, int>, 7>{{{1, 3}, {6, 8}, {19, 10}, {34, 10}, {46, 8}, {57, 9}, {70, 10}}})
        writeAt(app, 8, column, rule(length));
    // Set after the headings are drawn, so that they lie outside the window and stay in place when
    // the rows scroll.
    app.screen().setTextWindow(FirstTableRow, 24);
    app.screen().locate(FirstTableRow, 1);
}

void writeRow(Screen& screen, std::uint64_t number, const std::string& date, const CurrencyRow& row) {
    // The ledger marks the record as damaged; its number and date still appear, with one text in
    // place of the amounts.
    if (row.damaged) {
        const std::array<ColumnPiece, 3> texts{
            {{1, formatWithMask(static_cast<double>(number), "###")}, {6, date}, damagedRecordPiece(16)}};
        writeColumns(screen, texts);
        screen.newLine();
        return;
    }
    const std::array<ColumnPiece, 7> texts{{
        {1, formatWithMask(static_cast<double>(number), "###")},
        {6, date},
        {16, formatWithMask(row.amount, "##,###,###.##")},
        {32, formatWithMask(row.cumulativeInvestment, "#,###,###.##")},
        {45, formatWithMask(row.expense, "##,###.##")},
        {56, formatWithMask(row.income, "###,###.##")},
        {68, formatWithMask(row.grossInvested, "#,###,###.##")},
    }};
    writeColumns(screen, texts);
    screen.newLine();
}

// Draws the header and, unless only that is wanted, the table. The header view returns an empty
// ledger without reading a transaction. The count may be null, and it is left untouched when there
// are no transactions, so the caller sets it to 0 first.
CurrencyLedger drawHeaderAndTable(App& app, const InvestmentHeader& header, InvestmentView view,
                                  std::uint64_t* transactions) {
    drawHeader(app, header);
    CurrencyLedger ledger(header.reinvestmentFlag);
    if (view == InvestmentView::Header) return ledger;
    drawColumnHeadings(app);
    Screen& screen = app.screen();
    int lines = 0;
    forEachTransaction(app, [&](std::uint64_t number, const Transaction& stored) {
        // The pause comes before a row is written, and that row is not counted. So the first stop
        // follows 8 rows and later ones follow 9: the pauses fall before the 9th, 18th and 27th
        // rows.
        if (++lines > 8) {
            lines = 0;
            continuePause(app);
        }
        writeRow(screen, number, stored.date, ledger.add(stored));
        if (transactions) *transactions = number;
    });
    return ledger;
}

void drawTotals(App& app, const CurrencyTotals& totals) {
    Screen& screen = app.screen();
    // Dashes only over the three columns that have a sum, at the same places as under the
    // headings.
    const std::array<ColumnPiece, 3> rules{{{19, rule(10)}, {46, rule(8)}, {57, rule(9)}}};
    writeColumns(screen, rules);
    screen.newLine();
    const std::array<ColumnPiece, 4> texts{{
        {1, "NET INVESTED"},
        {16, formatWithMask(totals.netInvested, "##,###,###.##")},
        {45, formatWithMask(totals.expense, "##,###.##")},
        {56, formatWithMask(totals.income, "###,###.##")},
    }};
    writeColumns(screen, texts);
    screen.newLine();
}

// Whether the property is mortgaged, and then its purchase price, which may
// not be 0.
void askAboutMortgage(App& app, CurrencyInputs& inputs) {
    Screen& screen = app.screen();
    writeAt(app, 7, 19, "YOU ARE DEALING WITH -- " + app.state.investmentName);
    writeAt(app, 8, 7, std::string(66, '\xCD'));
    writeAt(app, 12, 7, "IF THIS IS MORTGAGED REAL PROPERTY PRESS 1,");
    inputs.mortgaged = numberEntry(app, " OTHERWISE PRESS ENTER", true) != 0;
    // Stays 0 when there is no mortgage, as the loop below is then skipped.
    inputs.purchasePrice = 0;
    // The flag does not change inside, so the loop ends by the break: a price of 0 rings the bell
    // and is asked for again on a new line.
    while (inputs.mortgaged) {
        screen.newLine();
        inputs.purchasePrice = static_cast<float>(
            numberEntry(app, "      ENTER TOTAL PURCHASE PRICE W/O FEES (NOT DOWN PAYMENT)", true));
        if (inputs.purchasePrice != 0) break;
        bell(app);
    }
}

// Writes the valuation below the totals. The prompt row matters only for an appreciable
// investment, whose market value was asked for there.
void drawSummary(App& app, const CurrencyTotals& totals, const CurrencyInputs& inputs, bool isAppreciable,
                 int promptRow) {
    Screen& screen = app.screen();
    CurrencyValuation value;
    if (isAppreciable) {
        value = valueAppreciable(totals, inputs);
        // The prompt makes way for the summary.
        writeAt(app, promptRow, 1, std::string(Screen::Columns - 1, ' '));
        // Starts on the line below the prompt but never beneath the window: a prompt on row 19
        // gives row 20, one on the bottom row stays there.
        screen.locate(std::min(promptRow + 1, screen.windowBottom()), 1);
        const std::array<ColumnPiece, 4> estimate{{
            {1, "ESTIMATED VALUE "},
            {17, formatWithMask(inputs.estimatedValue, "#,###,###.##")},
            {40, "THE PRESENT VALUE-EQUITY"},
            {68, formatWithMask(value.presentValue, "#,###,###.##")},
        }};
        writeColumns(screen, estimate);
    } else {
        value = valueFixedCurrency(totals);
        const std::array<ColumnPiece, 4> invested{{
            {1, "INVESTED AMOUNT"},
            {16, formatWithMask(totals.investedAmount, "##,###,###.##")},
            {40, "THE PRESENT VALUE-EQUITY"},
            {68, formatWithMask(value.presentValue, "#,###,###.##")},
        }};
        writeColumns(screen, invested);
    }
    screen.newLine();
    const std::array<ColumnPiece, 3> withdrawn{{
        {1, "WITHDRAWN"},
        {16, formatWithMask(value.withdrawn, "##,###,###.##")},
        {40, "THE GAIN(-LOSS)AFTER COMM."},
    }};
    writeColumns(screen, withdrawn);
    writeGain(screen, 68, value.gainAfterCommissions, "#,###,###.##");
    screen.newLine();
    if (value.appreciation) {
        const std::array<ColumnPiece, 2> appreciation{
            {{1, "THE APPRECIATION "}, {20, formatWithMask(*value.appreciation, "##,###.##") + "%"}}};
        writeColumns(screen, appreciation);
    }
    // Moves to the column explicitly, because the left half of the line may have been left blank.
    screen.moveToColumn(40);
    screen.print("THE GAIN(-LOSS)AFTER INCOME");
    writeGain(screen, 68, value.gainAfterIncome, "#,###,###.##");
}

// From the mortgage question on: where "RE-SCREEN" starts again.
[[noreturn]] void currencyReportFromQuestions(App& app) {
    const bool isAppreciable = appreciable(app);
    // Fresh for each run, so a restart carries over no earlier answers.
    ValuationInputs inputs;
    if (isAppreciable) askAboutMortgage(app, inputs.currency);
    const InvestmentHeader header = readInvestmentHeader(app);
    std::uint64_t transactions = 0;
    const CurrencyLedger ledger =
        drawHeaderAndTable(app, header, InvestmentView::HeaderAndTransactions, &transactions);
    drawTotals(app, ledger.totals());
    Screen& screen = app.screen();
    int promptRow = 0;
    if (isAppreciable) {
        // The gap before the question is one to three lines: a short table adds one and a mortgage
        // another. Six transactions on mortgaged property give three, twelve without a mortgage
        // give one.
        if (transactions <= 9) screen.newLine();
        if (inputs.currency.mortgaged) screen.newLine();
        screen.newLine();
        inputs.currency.estimatedValue =
            static_cast<float>(numberEntry(app, "INPUT THE ESTIMATED MARKET VALUE", true));
        // The entry leaves the cursor on the line after the prompt, hence one row back. The lower
        // limit keeps the blanking in drawSummary off the headings above the window.
        promptRow = std::max(screen.windowTop(), screen.cursorRow() - 1);
    } else {
        screen.newLine();
    }
    drawSummary(app, ledger.totals(), inputs.currency, isAppreciable, promptRow);
    // Hands over this function as the place to start again, together with the answers just given.
    endOfScreenReport(app, currencyReportFromQuestions, inputs);
}

}  // namespace

void viewCurrency(App& app, InvestmentView view) {
    const InvestmentHeader header = readInvestmentHeader(app);
    // Neither the count nor the returned ledger is needed, as viewing shows no totals.
    drawHeaderAndTable(app, header, view, nullptr);
}

void screenCurrencyReport(App& app) {
    // The header returned here is dropped; the function called next reads its own after the
    // questions, so that it works the same on a restart.
    readInvestmentHeader(app);
    currencyReportFromQuestions(app);
}

}  // namespace quorbit
