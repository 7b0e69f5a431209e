/*
 * Plays the rate of return dialogue from its first screen to the weighted average, checking
 * screens, printed bytes and the IRRDAT work file. A visit starts at chooseRateOfReturn(), which
 * deletes old runs; runTo() answers the questions up to the choice of period, and a run over the
 * complete file adds a record. The records gather during the visit, feed the listing, and are
 * erased when the user leaves for the account master menu. Tests that need more records therefore
 * write them after the visit has begun.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "irr/data/irr_work_file.h"
#include "tests/investments/account_directory.h"
#include "tests/irr/irr_scenario.h"
#include "tests/support/screen_picture.h"

namespace quorbit {
namespace {

using testing::IrrScenario;

// The amounts after the date are shares, price, commission and income. Negative shares make a
// sale, as in the table of checks further down.
Transaction buy(const char* date, double shares, double price, double commission = 0) {
    return {date, shares, price, commission, 0};
}
Transaction dividend(const char* date, double income) { return {date, 0, 0, 0, income}; }

// The dividend example: 100 shares at 10 with 20 commission, two dividends
// of 50, worth 1100 in the portfolio.
void putDividendExample(IrrScenario& t, const char* buyDate = "01/15/90", const char* d1 = "06/30/90",
                        const char* d2 = "12/31/90") {
    // The outlay is 100 x 10 + 20 = 1020.
    t.putInvestment("S1", "MJ CO.", "N", {buy(buyDate, 100, 10, 20), dividend(d1, 50), dividend(d2, 50)});
    // 100 shares at the current price of 11 give the 1100 that the present portfolio value stands
    // for.
    t.putPortfolio({{"MJ CO.", 100, 1000, 11, 11, 83, "S1", "4", "MJC"}});
}

TEST(IrrRun, TheFirstScreenAndThePeriodScreenWhole) {
    IrrScenario t;
    putDividendExample(t);
    t.chooseRateOfReturn();
    EXPECT_SCREEN(t.s.screen, "irr/screens/first_screen");

    // The value 1 is the choice of the present portfolio value, and an empty date takes that of
    // the last transaction.
    t.runTo("S1", "1", "");
    EXPECT_SCREEN(t.s.screen, "irr/screens/period_question");
    EXPECT_EQ(t.s.at(4, 14), (Cell{179, 0, 7}));
    // Any other key asks again.
    const unsigned bells = t.s.screen.bellCount();
    t.keys("x");
    EXPECT_EQ(t.s.screen.bellCount(), bells + 1);
    t.keys("m");
    EXPECT_TRUE(t.onAccountMasterMenu());
}

TEST(IrrRun, FirstScreensAskForTheInvestmentValueAndDate) {
    IrrScenario t;
    putDividendExample(t);
    t.chooseRateOfReturn();
    EXPECT_TRUE(t.s.shows(5, 15, " \xDA" + std::string(47, '\xC4') + "\xBF "));
    EXPECT_TRUE(t.s.shows(6, 15, " \xB3     COMPUTING THE INTERNAL RATE OF RETURN     \xB3 "));
    EXPECT_EQ(t.s.at(6, 22), (Cell{'C', 1, 7}));
    // 40 - (29 + 28) / 2, the name as the account list holds it.
    EXPECT_TRUE(t.s.shows(10, 12, " YOU ARE IN ACCOUNT # 12  - SMITH FAMILY                  "));
    EXPECT_EQ(t.s.at(10, 12), (Cell{' ', 15, 3}));
    EXPECT_TRUE(t.s.shows(22, 24, " CALCULATOR - F7   TO ABORT - F1 "));
    EXPECT_TRUE(t.s.shows(13, 28, "PRESS ANY KEY TO CONTINUE"));
    t.keys(" ");
    EXPECT_TRUE(t.s.shows(10, 24, "WHAT INVESTMENT FILE DO YOU WANT? "));
    // S7 was never written. Asking for it must not create it, which the look at the disk below
    // confirms.
    t.line("S7");
    EXPECT_TRUE(t.s.shows(10, 28, "FILE DOES NOT EXIST"));
    EXPECT_TRUE(t.s.shows(11, 28, "TO TRY AGAIN PRESS ENTER "));
    EXPECT_FALSE(t.s.fileExists("FOLIO/ACNT12/S7"));
    t.line("");
    t.line("S1");
    EXPECT_TRUE(t.s.shows(17, 23, " F1 TO ABORT & RETURN TO MASTER MENU "));
    EXPECT_TRUE(t.s.shows(5, 10, " \xB3 NOTE: If you abort at any time in this program the report \xB3 "));
    EXPECT_TRUE(t.s.shows(10, 18, "TO USE THE PRESENT PORTFOLIO VALUE ---- PRESS 1"));
    EXPECT_TRUE(t.s.shows(12, 18, "TO USE AN EXPECTED FUTURE VALUE ------- PRESS 2"));
    // This 1 takes the portfolio value, the next one the last transaction date.
    t.keys("1");
    EXPECT_TRUE(t.s.shows(18, 23, "F1 TO ABORT AND RETURN TO MASTER MENU"));
    EXPECT_TRUE(t.s.shows(8, 13, " \xB3      CHOICE '1' AUTOMATICALLY ENTERS THE DATE.     \xB3 "));
    EXPECT_TRUE(t.s.shows(12, 16, "COMPUTE AS OF THE LAST TRANSACTION DATE --- PRESS 1"));
    t.keys("1");
    EXPECT_TRUE(t.s.shows(4, 13, " \xB3 You may compute the IRR for the entire holding period \xB3 "));
    EXPECT_TRUE(t.s.shows(13, 20, "FOR THE IRR OF THE COMPLETE FILE ---- PRESS 1"));
    EXPECT_TRUE(t.s.shows(16, 20, "TO ABORT & RETURN TO MASTER MENU ---- PRESS M"));
    EXPECT_EQ(t.s.at(13, 20), (Cell{'F', 14, 1}));
}

// The weighted figure in the record comes from the rate before rounding: 1100 x 19.932 / 100 would
// be 219.252, while the record has 219.25037. After the three characters of the file name the
// fields are 30, 10, 7 and 10 wide, 60 in all.
TEST(IrrRun, TheResultScreenWholeAndItsRecord) {
    IrrScenario t;
    putDividendExample(t);
    t.chooseRateOfReturn();
    t.runTo("S1", "1", "");
    t.keys("1");
    EXPECT_SCREEN(t.s.screen, "irr/screens/result");
    EXPECT_EQ(t.s.at(23, 10), (Cell{' ', 15, 3}));
    // The search's own rate, not the exact root (19.914).
    EXPECT_EQ(t.workFile(), "S1 " + testing::padded("MJ CO.", 30) + testing::padded(" 1100", 10) +
                                testing::padded(" 19.932", 7) + testing::padded(" 219.25037", 10));
    t.keys("m");
    EXPECT_TRUE(t.onAccountMasterMenu());
    EXPECT_FALSE(t.hasWorkFile());
}

// January to December counts as 11 months. Transactions hold their dates in the installed style,
// but the TUTORIAL account keeps the month first, so under style 2 its 12/31/90 has to be turned
// into 31/12/90 for the screen. Style 3 stores dashes and shows slashes.
TEST(IrrRun, DatesInEveryStyleAndTheTutorialAccount) {
    const struct {
        char style;
        const char* account;
        const char* dates[3];
        const char* shown;
    } cases[] = {
        {'2', "SMITH FAMILY", {"15/01/90", "30/06/90", "31/12/90"}, "31/12/90"},
        {'3', "SMITH FAMILY", {"90-01-15", "90-06-30", "90-12-31"}, "90/12/31"},
        {'2', "TUTORIAL", {"01/15/90", "06/30/90", "12/31/90"}, "31/12/90"},
    };
    for (const auto& c : cases) {
        IrrScenario t(c.style, c.account);
        putDividendExample(t, c.dates[0], c.dates[1], c.dates[2]);
        t.chooseRateOfReturn();
        t.runTo("S1", "1", "");
        t.keys("1");
        EXPECT_TRUE(t.s.shows(8, 46, c.shown)) << c.style << c.account;
        EXPECT_TRUE(t.s.shows(11, 54, " 11 MONTHS")) << c.style << c.account;
        EXPECT_TRUE(t.s.shows(14, 57, "  19.9")) << c.style << c.account;
    }
    // A typed date follows the installed style: 10 January 1991.
    IrrScenario typed('2');
    // 1000 grows to 1100 in 12 months, 10 % a year. The search stops close to that, so the record
    // holds 9.998 while the screen rounds to 10.0. Read month first, 100191 would be 1 October and
    // make 21 months.
    typed.putInvestment("S1", "ONE YEAR", "N", {buy("15/01/90", 1000, 1)});
    typed.chooseRateOfReturn();
    typed.runTo("S1", "1100", "100191");
    typed.keys("1");
    EXPECT_TRUE(typed.s.shows(8, 46, "10/01/91"));
    EXPECT_TRUE(typed.s.shows(11, 54, " 12 MONTHS"));
    EXPECT_TRUE(typed.s.shows(14, 57, "  10.0"));
    EXPECT_NE(typed.workFile().find(" 9.998"), std::string::npos);
}

// Two investments: 10000 at 12 % and 30000 at 8 % a year.
void putTwoInvestments(IrrScenario& t) {
    // The cost is the end value divided by one year's growth: 10000 / 1.12 = 8928.57 and 30000 /
    // 1.08 = 27777.78. Valued twelve months later, on 01/15/91, they give back the 12 and 8 %.
    t.putInvestment("S1", "TWELVE", "N", {buy("01/15/90", 100, 10000.0 / 1.12 / 100)});
    t.putInvestment("B2", "EIGHT", "N", {buy("01/15/90", 100, 30000.0 / 1.08 / 100)});
}

// The average weighs by value: (10000 x 12 + 30000 x 8) / 40000 = 9.0, where a plain mean would be
// 10.
TEST(IrrRun, RunsAddUpToTheWeightedAverage) {
    IrrScenario t;
    putTwoInvestments(t);
    t.chooseRateOfReturn();
    t.runTo("S1", "10000", "011591");
    t.keys("1");
    EXPECT_TRUE(t.s.shows(14, 57, "  12.0"));
    t.keys("1");  // another run
    t.runTo("B2", "30000", "011591");
    t.keys("1");
    EXPECT_TRUE(t.s.shows(14, 57, "   8.0"));
    t.keys("1");
    // A limited period is shown but not kept.
    t.runTo("S1", "10000", "011591");
    t.keys("2");
    EXPECT_TRUE(t.s.shows(11, 20, "START COMPUTATION WITH WHAT RECORD NUMBER? "));
    // S1 has one record, so 2 is past the last one to start with.
    t.line("2");
    EXPECT_TRUE(t.s.shows(1, 37, "TOO BIG"));
    t.line("1");
    EXPECT_TRUE(t.s.shows(13, 19, "ENTER THE MARKET VALUE AT THE STARTING DATE. "));
    // From 9000 to 10000 over the same twelve months is 11.1 %, in place of the 12 for the
    // complete file.
    t.line("9000");
    EXPECT_TRUE(t.s.shows(14, 57, "  11.1"));
    EXPECT_EQ(t.workFile().size(), 2 * IrrRecordLength);

    t.keys("2");
    EXPECT_SCREEN(t.s.screen, "irr/screens/weighted_average_listing");

    t.keys("p");
    EXPECT_TRUE(t.s.shows(8, 28, "PUT PRINTER ON LINE"));
    t.keys(" ");
    const std::string& paper = t.s.printer.bytes();
    EXPECT_NE(paper.find(std::string(14, ' ') + "TOTAL VALUE & WEIGHTED AVERAGE IRR" + std::string(4, ' ') +
                         "   40,000.00" + std::string(3, ' ') + "   9.0\r\n"),
              std::string::npos);
    EXPECT_NE(paper.find(std::string(9, ' ') + "S1   TWELVE"), std::string::npos);
    // Printing ends the visit: after the form feed the program goes back to the account master
    // menu and the work file is gone.
    EXPECT_EQ(paper.back(), '\f');
    EXPECT_TRUE(t.onAccountMasterMenu());
    EXPECT_FALSE(t.hasWorkFile());
}

TEST(IrrRun, EveryFifteenRunsTheListingWaits) {
    IrrScenario t;
    std::string bytes;
    for (int n = 0; n < 16; ++n)
        bytes += *encodeIrrRecord(irrRunOf("S1", "RUN " + std::to_string(n + 1), 100, 10));
    t.putInvestment("S1", "TWELVE", "N", {buy("01/15/90", 100, 10000.0 / 1.12 / 100)});
    t.chooseRateOfReturn();
    // Runs of this visit only: one made now, then fifteen more put beside it.
    t.runTo("S1", "10000", "011591");
    t.keys("1");
    // Written after the visit has begun, since starting one deletes the file. One run and 15 more
    // make 16, one above what a page holds, and the total is 10000 + 15 x 100 = 11,500.
    t.s.writeFile("FOLIO/ACNT12/IRRDAT", t.workFile() + bytes.substr(0, 15 * IrrRecordLength));
    t.keys("2");
    EXPECT_TRUE(t.s.shows(20, 1, "PRESS ENTER TO CONTINUE"));
    EXPECT_SCREEN(t.s.screen, "irr/screens/weighted_average_listing_full_page");
    t.line("");
    EXPECT_SCREEN(t.s.screen, "irr/screens/weighted_average_listing_last_page");
    // The totals are lifted clear of the two choices below them.
    EXPECT_TRUE(t.s.shows(20, 10, "S1   RUN 15"));
    EXPECT_TRUE(t.s.shows(22, 15, "TOTAL VALUE & WEIGHTED AVERAGE IRR"));
    EXPECT_TRUE(t.s.shows(22, 53, "   11,500.00"));
    EXPECT_TRUE(t.s.shows(23, 10, "TO RETURN TO MENU (Erases the weighted average file) -- PRESS M"));
    t.keys("m");
    EXPECT_FALSE(t.hasWorkFile());
}

TEST(IrrRun, ARerunAfterAnEarlyDateKeepsTheRuns) {
    IrrScenario t;
    putTwoInvestments(t);
    t.chooseRateOfReturn();
    t.runTo("S1", "10000", "011591");
    t.keys("1");
    t.keys("1");
    // 1 December 1989 lies before the purchase on 01/15/90, which brings up the choice between a
    // rerun and the menu.
    t.runTo("B2", "30000", "120189");
    ASSERT_TRUE(t.s.shows(10, 15, "DATE ENTERED MUST NOT BE EARLIER THAN LAST RECORD DATE."));
    // The rerun goes back to the first screen within the same visit, so the S1 run is still there
    // to be averaged with B2.
    t.keys("1");
    EXPECT_TRUE(t.s.shows(6, 17, "     COMPUTING THE INTERNAL RATE OF RETURN     "));
    EXPECT_EQ(t.workFile().size(), IrrRecordLength);
    // The listing has nothing but its lines: the rows between stay empty.
    t.runTo("B2", "30000", "011591");
    t.keys("1");
    t.keys("2");
    // Two runs put the totals on row 8; text left on these rows would come from an earlier screen.
    for (const int r : {9, 10, 11, 12, 20, 21, 22, 25})
        EXPECT_EQ(t.s.screen.rowText(r), std::string(80, ' ')) << r;
    EXPECT_TRUE(t.s.shows(8, 68, "   9.0"));
}

TEST(IrrRun, APrinterThatFailsDuringTheListingSaysSo) {
    IrrScenario t;
    std::string bytes;
    for (int n = 0; n < 15; ++n) bytes += *encodeIrrRecord(irrRunOf("S1", "RUN", 100, 10));
    t.putInvestment("S1", "TWELVE", "N", {buy("01/15/90", 100, 10000.0 / 1.12 / 100)});
    t.chooseRateOfReturn();
    t.runTo("S1", "10000", "011591");
    t.keys("1");
    // With 16 records the printing halts after 15, which gives the test a place to break the
    // printer halfway.
    t.s.writeFile("FOLIO/ACNT12/IRRDAT", t.workFile() + bytes);
    t.keys("3");
    t.keys(" ");  // the printer is on line
    ASSERT_TRUE(t.s.shows(1, 1, "PRESS ENTER TO CONTINUE"));
    EXPECT_SCREEN(t.s.screen, "irr/screens/printing_weighted_average");
    // The fault is set while the listing waits, so the printing that follows meets it. Unlike a
    // finished printing, this keeps the work file and ends at the introductory menu.
    t.s.printer.setFault(true);
    t.line("");
    EXPECT_TRUE(t.s.showedDuringPause(10, 29, "PRINTER NOT ON LINE"));
    EXPECT_NE(t.s.screen.dump().find("INTRODUCTORY MENU"), std::string::npos);
    EXPECT_EQ(t.workFile().size(), 16 * IrrRecordLength) << "kept until the next visit";
}

TEST(IrrRun, AVisitStartsWithoutTheRunsOfAnEarlierOne) {
    IrrScenario t;
    putTwoInvestments(t);
    // Written before the visit, so opening the dialogue has to delete it. Were it averaged in, the
    // total would be 15,000.00 and not 10,000.00.
    t.s.writeFile("FOLIO/ACNT12/IRRDAT", *encodeIrrRecord(irrRunOf("S9", "LEFT BEHIND", 5000, 30)));
    t.chooseRateOfReturn();
    EXPECT_FALSE(t.hasWorkFile());
    t.runTo("S1", "10000", "011591");
    t.keys("1");
    t.keys("2");
    EXPECT_FALSE(t.s.screen.dump().find("LEFT BEHIND") != std::string::npos);
    EXPECT_TRUE(t.s.shows(7, 53, "   10,000.00"));
}

TEST(IrrRun, F1AbortsAndWipesTheRuns) {
    IrrScenario t;
    putTwoInvestments(t);
    t.chooseRateOfReturn();
    t.runTo("S1", "10000", "011591");
    t.keys("1");
    // Another run is begun and left at the question after the file name; F1 there has to delete
    // the run finished before it.
    t.keys("1");
    t.keys(" ");
    t.line("B2");
    ASSERT_TRUE(t.hasWorkFile());
    t.s.keys.fkey(1);
    t.s.run();
    EXPECT_TRUE(t.onAccountMasterMenu());
    EXPECT_FALSE(t.hasWorkFile());
}

TEST(IrrRun, FunctionKeysAfterAResult) {
    // F3 leaves for the note pad and keeps the runs until the next visit;
    // F7 gives them up as F1 does before the calculator starts.
    const struct {
        int key;
        bool kept;
    } cases[] = {{3, true}, {7, false}, {1, false}};
    for (const auto& c : cases) {
        IrrScenario t;
        putTwoInvestments(t);
        t.chooseRateOfReturn();
        t.runTo("S1", "10000", "011591");
        t.keys("1");
        ASSERT_TRUE(t.hasWorkFile());
        t.s.keys.fkey(c.key);
        t.s.run();
        EXPECT_EQ(t.hasWorkFile(), c.kept) << "F" << c.key;
    }
    // F4 shows the list of investments over the menu, which comes back.
    IrrScenario t;
    putTwoInvestments(t);
    // F4 needs a portfolio record to list; the run itself does not, as its value is typed.
    t.putPortfolio({{"TWELVE", 100, 8928, 100, 100, 83, "S1", "4", "TWL"}});
    t.chooseRateOfReturn();
    t.runTo("S1", "10000", "011591");
    t.keys("1");
    t.s.keys.fkey(4);
    t.s.run();
    t.keys("0");
    EXPECT_NE(t.s.screen.dump().find("TWELVE"), std::string::npos);
    t.line("");
    EXPECT_TRUE(t.s.shows(14, 57, "  12.0"));
    EXPECT_TRUE(t.onMenuAfterResult(17));
}

TEST(IrrRun, WithoutAValueOrAnyRunKept) {
    IrrScenario t;
    putTwoInvestments(t);
    t.chooseRateOfReturn();
    t.keys(" ");
    t.line("S1");
    t.keys("1");  // the portfolio has no record of S1
    EXPECT_TRUE(t.s.shows(10, 20, "THE INVESTMENT WAS NOT IN THE PORTFOLIO"));
    EXPECT_TRUE(t.s.shows(11, 20, "TO RETURN TO MASTER MENU PRESS ENTER "));
    t.line("");
    EXPECT_TRUE(t.onAccountMasterMenu());

    // Only a limited period: the weighted average has nothing to list.
    IrrScenario limited;
    putTwoInvestments(limited);
    limited.chooseRateOfReturn();
    limited.runTo("S1", "10000", "011591");
    limited.keys("2");
    limited.line("1");
    limited.line("9000");
    // With no record kept there is no listing to show, so the choice goes straight to the account
    // master menu.
    limited.keys("2");
    EXPECT_TRUE(limited.onAccountMasterMenu());
    EXPECT_FALSE(limited.hasWorkFile());
}

TEST(IrrRun, EachCheckSaysSoWhereItShouldAndEndsWhereItShould) {
    // MasterMenu ends the visit; MenuAfterResult stays in it, for a computation that got past the
    // checks but has no rate to show.
    enum class Ends { MasterMenu, MenuAfterResult };
    const struct {
        const char* what;
        std::vector<Transaction> transactions;
        const char* date;  // "" the last transaction's
        bool asksPeriod;   // the checks of the first record come before the period
        // Screen positions, row then column, paired by index with texts, so the two must be of
        // equal length.
        std::vector<std::pair<int, int>> at;
        std::vector<std::string> texts;
        const char* answer;  // what ends the message
        Ends ends;
    } cases[] = {
        {"first record a sale",
         {{"01/15/90", -10, 10, 0, 0}},
         "",
         false,
         {{2, 1}},
         {"RECORD #1 MUST BE AN INVESTMENT - PRESS ENTER TO ABORT"},
         "\r",
         Ends::MasterMenu},
        {"nothing invested",
         {buy("01/15/90", 10, 0)},
         "",
         false,
         {{10, 9}, {12, 29}},
         {"THE GROSS INVESTED IN FIRST RECORD MUST BE GREATER THAN ZERO", "PRESS ENTER FOR MENU"},
         "\r",
         Ends::MasterMenu},
        {"a date before the last record",
         {buy("01/15/90", 10, 10), dividend("06/15/90", 5)},
         "053090",
         false,
         {{10, 15}, {12, 24}, {13, 24}},
         {"DATE ENTERED MUST NOT BE EARLIER THAN LAST RECORD DATE.", "TO RERUN THE IRR ---------- PRESS 1",
          "TO RETURN TO MASTER MENU -- PRESS 2"},
         "2",
         Ends::MasterMenu},
        {"one month",
         {buy("01/15/90", 10, 10), dividend("01/25/90", 5)},
         "",
         true,
         {{10, 10}, {12, 35}},
         {"DATE ENTERED MUST NOT BE IN THE SAME MONTH AS THE FIRST RECORD.", "PRESS ENTER"},
         "\r",
         Ends::MasterMenu},
        {"out of sequence",
         {buy("01/15/92", 10, 10), dividend("04/01/92", 5), dividend("03/30/92", 5)},
         "",
         true,
         {{2, 1}, {3, 1}},
         {"DATES IN RECORDS 2 AND 3 ARE OUT OF SEQUENCE - CORRECT THE INVESTMENT FILE.",
          "PRESS ENTER TO RETURN TO MASTER MENU."},
         "\r",
         Ends::MasterMenu},
        {"a damaged date",
         {buy("01/15/92", 10, 10), dividend("04/01/9A", 5)},
         "",
         true,
         {{2, 1}},
         {"RECORD 2 HAS NO VALID DATE - CORRECT THE INVESTMENT FILE."},
         "\r",
         Ends::MasterMenu},
        {"total loss",
         {buy("01/15/92", 10, 10), {"06/15/92", -10, 0, 0, 0}},
         "",
         true,
         {{10, 22}, {12, 25}},
         {"THE INVESTMENT WAS A TOTAL LOSS.", "TO CONTINUE PRESS ENTER "},
         "\r",
         Ends::MenuAfterResult},
        {"no rate",
         {buy("02/01/92", 1000, 1), {"02/20/92", -1200, 1, 0, 0}, dividend("05/15/92", 15)},
         "",
         true,
         {{10, 25}},
         {"NO RATE OF RETURN CAN BE FOUND."},
         "\r",
         Ends::MenuAfterResult},
    };
    for (const auto& c : cases) {
        IrrScenario t;
        t.putInvestment("S1", "CHECKED", "N", c.transactions);
        t.chooseRateOfReturn();
        // The end value is typed as 0 throughout, which with the sale at price 0 makes a total
        // loss. In the case without a rate, 1000 goes out and 1200 comes back within February,
        // then 15 in May. Taken month by month, money comes in and there is no net outlay for a
        // rate to balance.
        t.runTo("S1", "0", c.date);
        // A refused first record or typed date stops the dialogue before the period question; the
        // other messages appear after it is answered.
        if (c.asksPeriod) t.keys("1");
        for (std::size_t i = 0; i < c.at.size(); ++i)
            EXPECT_TRUE(t.s.shows(c.at[i].first, c.at[i].second, c.texts[i])) << c.what << '\n'
                                                                              << t.s.screen.dump();
        // None of these endings may add a run, the total loss and the missing rate included.
        EXPECT_FALSE(t.hasWorkFile()) << c.what;
        t.keys(c.answer);
        if (c.ends == Ends::MasterMenu) {
            EXPECT_TRUE(t.onAccountMasterMenu()) << c.what;
        } else {
            EXPECT_TRUE(t.onMenuAfterResult(6)) << c.what << '\n' << t.s.screen.dump();
        }
    }
}

TEST(IrrRun, ADiskFaultKeepsTheEarlierRunsWhole) {
    // Writing the second record fails when the file is opened or written;
    // deleting the file on leaving fails at once.
    const struct {
        bool whileDeleting;
        long step;
    } cases[] = {{false, 1}, {false, 2}, {true, 1}};
    for (const auto& c : cases) {
        IrrScenario t;
        putTwoInvestments(t);
        t.chooseRateOfReturn();
        t.runTo("S1", "10000", "011591");
        t.keys("1");
        const std::string first = t.workFile();
        ASSERT_EQ(first.size(), IrrRecordLength);
        t.keys("1");
        t.runTo("B2", "30000", "011591");
        // For the delete case the second run is completed first, so the file holds two records
        // when m is pressed.
        if (c.whileDeleting) t.keys("1");
        // Set right before the last key, so the disk work done until then does not count towards
        // the step.
        t.s.drive.failAt(c.step);
        t.keys(c.whileDeleting ? "m" : "1");
        EXPECT_TRUE(t.s.showedDuringPause(1, 1, "UNKNOWN ERROR")) << c.step;
        const std::string kept = t.workFile();
        EXPECT_EQ(kept.substr(0, IrrRecordLength), first) << c.step;
        // A failed append leaves one whole record and no part of a second; a failed delete leaves
        // both.
        EXPECT_EQ(kept.size(), (c.whileDeleting ? 2 : 1) * IrrRecordLength) << c.step;
    }
}

}  // namespace
}  // namespace quorbit
