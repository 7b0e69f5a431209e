/*
 * Drives the investment report for holdings counted in units, mostly by the keys a user types from
 * the account master menu, and checks rows, colours and the scrolling window. Keys are queued
 * before the start; where a test goes on, it queues more and runs again from the wait. The last
 * two tests reach the same report from the editing side, where it shows records without asking for
 * a price.
 */
#include <gtest/gtest.h>

#include "reports/investment_report.h"
#include "shell/console.h"
#include "tests/prices/register_scenario.h"
#include "tests/reports/report_fixture.h"
#include "tests/support/screen_picture.h"

namespace quorbit {
namespace {

using testing::deal;
using testing::ReportScenario;

// The fourth field is the ticker, which must match the register record written in the price test
// below.
const std::vector<std::string> AcmeHeader{"ACME WIDGETS",     "JANE SMITH", "41G", "ACM",
                                          "BOUGHT ON ADVICE", "",           "N"};

// Choice 4, then 1, then the file.
void screenFile(ReportScenario& t, const std::string& fileName) {
    // This only queues keys. The caller adds the answer to the price question, if any, and then
    // starts the program.
    t.s.keys.type("4").type("1").line(fileName);
}

TEST(UnitsReport, StockBoughtAndSoldWholeScreen) {
    ReportScenario t;
    t.investment("S1", AcmeHeader, {deal(100, 10, 20, 0), deal(-100, 12, 20, 0, "02/01/93")});
    screenFile(t, "s1");
    t.s.keys.line("15");
    t.startAtAccountMasterMenu();
    EXPECT_SCREEN(t.s.screen, "reports/screens/units_report_stock");
    // The gain is 160.00: 1,200 less 20 received, against 1,000 plus 20 paid. It ends in column
    // 79, so its first digit stands in 74.
    EXPECT_EQ(t.s.at(15, 74), (Cell{'1', 0, 15}));
    EXPECT_EQ(t.s.at(15, 80), (Cell{' ', 14, 9}));
    EXPECT_EQ(t.s.at(18, 1), (Cell{' ', 15, 3}));
    // Enter: the account master menu, every file as it was.
    const std::string before = t.accountFiles();
    t.s.keys.enter();
    t.more();
    EXPECT_TRUE(t.onAccountMasterMenu());
    EXPECT_EQ(t.accountFiles(), before);
}

TEST(UnitsReport, HeldSharesHaveABreakEvenPriceAndALossInRed) {
    ReportScenario t;
    t.investment("S2", AcmeHeader, {deal(100, 10, 20, 0), deal(0, 0, 0, 30)});
    screenFile(t, "S2");
    t.s.keys.line("9");
    t.startAtAccountMasterMenu();
    // The 100 shares cost 1,000 plus 20, so they break even at 10.20. At 9 they are worth 900, a
    // loss of 120, which the income of 30 brings down to 90.
    EXPECT_TRUE(
        t.s.shows(14, 1, "THE PRESENT MARKET PRICE IS       9.000    THE MARKET VALUE IS           900.00"));
    EXPECT_TRUE(
        t.s.shows(15, 1, "BREAK EVEN SELLING PRICE IS      10.200    GAIN(-LOSS)AFTER EXP.        -120.00"));
    EXPECT_TRUE(t.s.shows(16, 44, "GAIN(-LOSS)AFTER INCOME       -90.00"));
    EXPECT_EQ(t.s.at(15, 73), (Cell{'-', 4, 15}));
    // The amount -90.00 is one character shorter than -120.00, so column 73 is blank here but
    // still has the colours of a loss.
    EXPECT_EQ(t.s.at(16, 73), (Cell{' ', 4, 15}));
}

TEST(UnitsReport, TheFundAndTheTickerPrice) {
    // A fund is asked its net asset value without a question mark; "P"
    // without a ticker is refused and the question becomes the usual one.
    ReportScenario t;
    t.investment("S3", {"GROWTH FUND*", "", "4", "", "", "", "Y"}, {deal(10, 5, 0, 0)});
    screenFile(t, "S3");
    t.s.keys.line("p");
    t.startAtAccountMasterMenu();
    EXPECT_TRUE(t.s.shows(14, 1, "INPUT THE NET ASSET VALUE PER SHARE p "));
    EXPECT_TRUE(t.s.shows(15, 1, "INPUT THE CURRENT MARKET PRICE? "));
    EXPECT_EQ(t.bells(), 1u);
    t.s.keys.line("6");
    t.more();
    // The refused answer took up a row, so the result stands in row 14, not in 13 as in the priced
    // report below.
    EXPECT_TRUE(t.s.shows(14, 44, "THE MARKET VALUE IS            60.00"));

    // With a ticker, "P" takes the register's price.
    ReportScenario priced;
    priced.s.writeFile("FOLIO/TIK", testing::tikRecord("ACM", "ACME", 12.5f));
    priced.investment("S1", AcmeHeader, {deal(10, 5, 0, 0)});
    screenFile(priced, "S1");
    priced.s.keys.line("P");
    priced.startAtAccountMasterMenu();
    EXPECT_TRUE(priced.s.shows(
        13, 1, "THE PRESENT MARKET PRICE IS      12.500    THE MARKET VALUE IS           125.00"));
}

TEST(UnitsReport, PausesBeforeTheTenthRow) {
    for (const auto& [transactions, pauses] : {std::pair{9, 0}, std::pair{10, 1}, std::pair{20, 2}}) {
        ReportScenario t;
        t.investment("B1", {"CITY BONDS", "", "2", "", "", "", "N"},
                     std::vector<Transaction>(static_cast<std::size_t>(transactions), deal(1, 100, 0, 0)));
        screenFile(t, "B1");
        t.startAtAccountMasterMenu();
        int seen = 0;
        // The loop ends only when a key press takes the prompt off the screen. No price is typed,
        // so the report then stops with the units held in view.
        while (t.screenHas("PRESS ANY KEY TO CONTINUE")) {
            ++seen;
            EXPECT_TRUE(t.s.shows(5, 21, "BONDS"));
            t.s.keys.type(" ");
            t.more();
        }
        EXPECT_EQ(seen, pauses) << transactions;
        EXPECT_TRUE(t.screenHas(" BONDS HELD")) << transactions;
    }
}

TEST(UnitsReport, ReScreenAsksAgain) {
    ReportScenario t;
    t.investment("S1", AcmeHeader, {deal(10, 5, 0, 0)});
    screenFile(t, "S1");
    // The first price is 5, choice 1 screens the report again, and 7 answers the new question: 10
    // x 7 = 70.
    t.s.keys.line("5").type("1").line("7");
    t.startAtAccountMasterMenu();
    EXPECT_TRUE(t.s.shows(13, 44, "THE MARKET VALUE IS            70.00"));
}

TEST(UnitsReport, F7LeavesTheReportForTheCalculatorOnTheWholeScreen) {
    ReportScenario t;
    t.investment("S1", AcmeHeader, {deal(10, 5, 0, 0)});
    screenFile(t, "S1");
    t.s.keys.fkey(7).enter();
    t.startAtAccountMasterMenu();
    EXPECT_TRUE(t.screenHas("CALCULATOR"));
    // The report narrows the scrolling window to the rows below its heading; the calculator needs
    // all 25 rows back.
    EXPECT_EQ(t.s.screen.windowTop(), 1);
    EXPECT_EQ(t.s.screen.windowBottom(), 25);
}

// The viewer the editing dialogues call: it returns where they are.
TEST(UnitsReport, ViewerShowsTheHeaderOrTheTransactionsAndReturns) {
    for (const float mode : {6.0f, 4.0f, 5.0f}) {
        ReportScenario t;
        t.investment("S1", AcmeHeader, {deal(10, 5, 0, 0), deal(5, 6, 1, 0)});
        // The viewer asks for no file name, so the file, its type and the mode must be in the
        // state before it is called.
        t.s.app.state.investmentFileName = "S1";
        t.s.app.state.investmentTypeDigit = "2";
        t.s.app.state.modeCode = mode;
        t.startDialogue(screenInvestmentReport);
        ASSERT_TRUE(t.returned) << mode;
        EXPECT_TRUE(t.s.shows(1, 11, "ACME WIDGETS"));
        EXPECT_EQ(t.screenHas("REC."), mode != 6) << mode;
        if (mode == 6) continue;
        // The last column is the running cost: 10 x 5 = 50 for the first record, then 5 x 6 + 1 =
        // 31 more, makes 81.
        EXPECT_TRUE(t.s.shows(
            10, 1, "  2   01/15/93        5.000       6.000         1.00         0.00         81.00"));
        EXPECT_EQ(t.s.screen.cursorRow(), 11);
        EXPECT_EQ(t.s.screen.windowTop(), 9);
        EXPECT_FALSE(t.screenHas("SHARES HELD"));
    }
}

// F5 before a record is chosen for deletion: the report's table over the
// editing screen, then back to the question.
TEST(UnitsReport, TheRecordReviewOfTheEditingDialogues) {
    ReportScenario t;
    t.investment("S1", AcmeHeader, {deal(10, 5, 0, 0), deal(5, 6, 1, 0)});
    t.s.keys.type("3").type("4").line("S1").fkey(5);
    t.startAtAccountMasterMenu();
    EXPECT_TRUE(t.s.shows(1, 11, "ACME WIDGETS"));
    EXPECT_TRUE(
        t.s.shows(10, 1, "  2   01/15/93        5.000       6.000         1.00         0.00         81.00"));
    EXPECT_TRUE(t.s.shows(12, 1, "NOTE THE RECORD NUMBER, THEN PRESS ENTER"));
    // Unlike the viewer above, which returns with the window starting at row 9, the review leaves
    // it starting at row 1.
    EXPECT_EQ(t.s.screen.windowTop(), 1);
}

}  // namespace
}  // namespace quorbit
