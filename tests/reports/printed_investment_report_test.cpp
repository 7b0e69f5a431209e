/*
 * Prints single investment files through the printing menu, or from the screen report, and
 * compares the bytes that reached the printer. A test stores a header and transactions, queues the
 * choices and reads back either the raw bytes or the lines made from them. The order of steps
 * matters throughout: the printer's set-up comes first, then the file is looked up, then the price
 * is asked and the report printed. Output that stops early therefore still begins with the set-up
 * codes. Failures and abandoned reports are checked for the menu they end in as well as for what
 * was printed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/reports/report_fixture.h"

namespace quorbit {
namespace {

using namespace std::string_literals;
using testing::deal;
using testing::ReportScenario;

// The order is fixed: name, holder, risk code, ticker, two comments and the flag for reinvesting,
// where "N" is printed as NO. An empty text still needs its place, or those after it would move
// up.
const std::vector<std::string> AcmeHeader{"ACME WIDGETS",     "JANE SMITH", "41G", "ACM",
                                          "BOUGHT ON ADVICE", "",           "N"};
const std::vector<std::string> HouseHeader{"HOUSE ON ELM STREET", "BOTH", "3", "", "MORTGAGED", "", "N"};
// The s suffix keeps all five bytes. As a plain literal the string would end at the first zero
// byte and hold only one.
const std::string SetUpCodes = "\x1b\0\0\x1b\n"s;

// Choice 5, then 1, the file, and any key for the printer set-up.
void printFile(ReportScenario& t, const std::string& fileName) {
    t.s.keys.type("5").type("1").line(fileName).type(" ");
}

// The range is not checked, so from + count must not exceed the number of lines.
std::vector<std::string> slice(const std::vector<std::string>& lines, std::size_t from, std::size_t count) {
    return {lines.begin() + static_cast<long>(from), lines.begin() + static_cast<long>(from + count)};
}

// Bought for 1,000 and sold for 1,200 with 20 expense each time: 1,200 - 1,000 - 40 = 160. No
// shares are left, so the price of 15 adds nothing to the market value. Without interest or
// dividends, the gain after income is the same 160.
const std::vector<std::string> AcmePage{
    SetUpCodes,
    "ISSUE --- ACME WIDGETS                        DATE 01-15-1993             FILE -  S1",
    "HELD BY - JANE SMITH            RISK - 41G    TICKER - ACM     REINVEST INCOME -  NO",
    "COMMENT - BOUGHT ON ADVICE                        ",
    "COMMENT -                                         ",
    "                 SHARES               INVESTED   COMMISSION   INTEREST",
    "REC.             BOUGHT                -SOLD         OR          OR         GROSS",
    "NO.   DATE       -SOLD       PRICE     AMOUNT      EXPENSE    DIVIDEND    INVESTED",
    "---  -------- ----------  --------- ------------  ---------  ---------  ------------",
    "  1  01/15/93    100.000     10.000     1,000.00      20.00       0.00      1,020.00",
    "  2  02/01/93   -100.000     12.000    -1,200.00      20.00       0.00          0.00",
    "              ----------                          ---------  ---------",
    "SHARES HELD        0.000                              40.00       0.00",
    "",
    "PRESENT MARKET PRICE IS      15.000         THE MARKET VALUE IS                 0.00",
    "                                            GAIN(-LOSS)AFTER EXPENSE          160.00",
    "                                            GAIN(-LOSS)AFTER INCOME           160.00",
};

TEST(PrintedInvestmentReport, SharesOnPaperThenThePaperAdvance) {
    ReportScenario t;
    t.investment("S1", AcmeHeader, {deal(100, 10, 20, 0), deal(-100, 12, 20, 0, "02/01/93")});
    printFile(t, "s1");
    t.startAtAccountMasterMenu();
    // The queued keys end before the price, so the session stands at that question and the file's
    // name can be checked.
    EXPECT_TRUE(t.s.shows(10, 20, "YOU ARE DEALING WITH -- ACME WIDGETS"));
    EXPECT_TRUE(t.s.shows(12, 20, "WHAT IS THE PRESENT MARKET PRICE? "));
    t.s.keys.line("15");
    t.more();
    std::vector<std::string> lines = t.printedLines();
    EXPECT_EQ(slice(lines, 0, AcmePage.size()), AcmePage);
    // The form feed comes before the question about continuous paper, so the sheet is already out
    // when the user answers.
    EXPECT_EQ(lines.back(), "\f");
    EXPECT_TRUE(t.s.shows(10, 20, "TO ADVANCE CONTINUOUS PAPER -- PRESS 1"));
    // Ten lines on the sheet: the file's last record number and one.
    const std::size_t before = t.s.printer.bytes().size();
    t.s.keys.type("1");
    t.more();
    std::string feed;
    for (int n = 0; n < 50; ++n) feed += "\r\n";
    EXPECT_EQ(t.s.printer.bytes().substr(before), feed);
    EXPECT_TRUE(t.onAccountMasterMenu());
}

TEST(PrintedInvestmentReport, TheHardCopyKeyPrintsWhatTheScreenShowed) {
    ReportScenario t;
    t.investment("S1", AcmeHeader, {deal(100, 10, 20, 0), deal(-100, 12, 20, 0, "02/01/93")});
    // The first "15" answers the screen report's price question, "2" asks for the hard copy and
    // the blank answers the printer set-up. A second price question would find no key, and the
    // page could not be complete.
    t.s.keys.type("4").type("1").line("S1").line("15").type("2").type(" ");
    t.startAtAccountMasterMenu();
    // No price question: the screen's price is printed.
    EXPECT_EQ(slice(t.printedLines(), 0, AcmePage.size()), AcmePage);
    EXPECT_TRUE(t.s.shows(8, 25, "For laser printers press '2'"));
}

TEST(PrintedInvestmentReport, FortyFiveTransactionsAPage) {
    struct Case {
        const char* file;
        std::vector<std::string> header;
        std::string pageLine;  // of page 2
        std::string headingOfLaterPages;
    };
    const std::vector<Case> cases{
        {"B1", {"CITY BONDS", "", "2", "", "", "", "N"}, "** PAGE 2 **", "REC.             BOUGHT"},
        {"D1",
         {"SAVINGS", "", "1", "", "", "", "N"},
         "   ** PAGE 2 **",
         "   REC.                  INVESTED     CUMULATIVE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ReportScenario t;
        // 95 transactions fill two pages and start a third: 1 to 44, 45 to 89 and 90 to 95. The
        // first page takes one fewer than the second.
        t.investment(c.file, c.header, std::vector<Transaction>(95, deal(1, 100, 0, 0)));
        printFile(t, c.file);
        // Only the bond file is asked for a market price. For the savings file the line would stay
        // queued for another prompt.
        if (c.file[0] == 'B') t.s.keys.line("100");
        t.startAtAccountMasterMenu();
        const std::vector<std::string> lines = t.printedLines();
        // Set-up, four header lines, four headings, transactions 1 to 44.
        const std::size_t firstEnd = 1 + 4 + 4 + 44;
        EXPECT_EQ(slice(lines, firstEnd, 14), std::vector<std::string>(14, ""));
        // The savings layout is indented by three columns, so the same texts are found at 3
        // instead of 0.
        EXPECT_EQ(lines[firstEnd + 14].find("ISSUE --- "), c.file[0] == 'B' ? 0u : 3u);
        EXPECT_EQ(lines[firstEnd + 15], c.pageLine);
        // Two title lines and four heading lines open a later page. The text compared is the
        // second heading line, which names the columns and differs between the two layouts.
        EXPECT_EQ(lines[firstEnd + 17].substr(0, c.headingOfLaterPages.size()), c.headingOfLaterPages);
        EXPECT_EQ(lines[firstEnd + 20].find(" 45 "), c.file[0] == 'B' ? 0u : 3u);
        // The second page: 45 transactions, then 17 empty lines.
        const std::size_t secondEnd = firstEnd + 14 + 2 + 4 + 45;
        EXPECT_EQ(slice(lines, secondEnd, 17), std::vector<std::string>(17, ""));
        EXPECT_EQ(lines[secondEnd + 18].find("** PAGE 3 **"), c.file[0] == 'B' ? 0u : 3u);
    }
}

// The purchase price in the transaction is 0 and is accepted without a bell. The figures agree
// with each other: 120,000 + 20,000 = 140,000, and less the 20,000 and the 3,000 expense that
// leaves 117,000.
TEST(PrintedInvestmentReport, PropertyOnPaperTakesAnyPurchasePrice) {
    ReportScenario t;
    t.investment("P1", HouseHeader, {deal(20000, 0, 3000, 0)});
    printFile(t, "p1");
    t.startAtAccountMasterMenu();
    EXPECT_TRUE(t.s.shows(7, 19, "YOU ARE DEALING WITH -- HOUSE ON ELM STREET"));
    EXPECT_TRUE(t.s.shows(12, 24, "INPUT THE ESTIMATED MARKET VALUE? "));
    t.s.keys.line("120000").line("1").line("0");
    t.more();
    const std::vector<std::string> lines = t.printedLines();
    const std::vector<std::string> summary{
        "ESTIMATED VALUE        120,000.00            THE PRESENT VALUE-EQUITY.   140,000.00",
        "WITHDRAWN                    0.00            GAIN OR(-LOSS) AFTER COMM.  117,000.00",
        "                                             GAIN OR LOSS AFTER INCOME   117,000.00",
    };
    // One transaction puts the summary at index 13. More of them would move it down.
    EXPECT_EQ(slice(lines, 13, 3), summary);
    EXPECT_EQ(t.bells(), 0u);
}

TEST(PrintedInvestmentReport, F1AtThePriceQuestionLeavesWithNothingPrinted) {
    ReportScenario t;
    t.investment("S1", AcmeHeader, {deal(10, 5, 0, 0)});
    printFile(t, "S1");
    t.s.keys.fkey(1).enter();
    t.startAtAccountMasterMenu();
    EXPECT_TRUE(t.onAccountMasterMenu());
    // Leaving at the question comes after the set-up, so its codes and one line end are out, but
    // no line of the report and no form feed.
    EXPECT_EQ(t.s.printer.bytes(), SetUpCodes + "\r\n");
}

TEST(PrintedInvestmentReport, TextsOfTheFileCarryNoControlBytes) {
    ReportScenario t;
    t.investment("S1",
                 {"ACME\x0c\x1b"
                  "E",
                  "JANE\r\n", "41G", "ACM", "\x07NOTE", "", "N"},
                 {deal(1, 1, 0, 0, "01\x1b/1\n/93")});
    printFile(t, "S1");
    t.s.keys.line("1");
    t.startAtAccountMasterMenu();
    const std::string& bytes = t.s.printer.bytes();
    // The set-up codes contain control bytes by design and are cut off, together with their line
    // end, before the search.
    const std::string report = bytes.substr(SetUpCodes.size() + 2);
    for (const char c : report) {
        if (c == '\r' || c == '\n' || c == '\f') continue;
        // Where char is signed, a byte above 127 would count as negative and fail without the
        // cast.
        EXPECT_GE(static_cast<unsigned char>(c), 32) << "a control byte reached the printer";
    }
    // Each control byte becomes one blank, so the two in the name leave two blanks and the columns
    // after it do not move.
    EXPECT_NE(report.find("ISSUE --- ACME  E"), std::string::npos);
    // The single form feed is the report's own. The one in the name would have made a second.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\f'), 1);
}

TEST(PrintedInvestmentReport, AMissingFileIsFoundAfterThePrinterSetUp) {
    ReportScenario t;
    t.s.keys.type("5").type("1").line("S9");
    t.startAtAccountMasterMenu();
    EXPECT_TRUE(t.s.shows(8, 28, "PUT PRINTER ON LINE"));
    t.s.keys.type(" ");
    t.more();
    EXPECT_TRUE(t.s.shows(10, 22, "FILE DOES NOT EXIST - PRESS ENTER "));
    // The set-up had been sent before the file was looked for, so its bytes are there although
    // nothing else follows.
    EXPECT_EQ(t.s.printer.bytes(), SetUpCodes + "\r\n");
    EXPECT_FALSE(t.s.fileExists("FOLIO/ACNT7/S9"));
}

TEST(PrintedInvestmentReport, APrinterFailingPartWay) {
    // The printer stops at the n-th write: at the set-up's codes it is the
    // set-up's failure (the introductory menu), later the report's (the
    // account master menu). Whatever was printed stays printed; no file of
    // the account changes.
    for (long n = 1; n <= 18; ++n) {
        SCOPED_TRACE(n);
        ReportScenario t;
        t.investment("S1", AcmeHeader, {deal(100, 10, 20, 0), deal(-100, 12, 20, 0, "02/01/93")});
        const std::string files = t.accountFiles();
        t.s.printer.failFromWrite(n);
        printFile(t, "S1");
        // If the set-up itself fails, the price is never asked, and a queued answer would go to
        // the wrong prompt.
        if (n > 1) t.s.keys.line("15");
        t.startAtAccountMasterMenu();
        EXPECT_TRUE(t.pausedShowing(10, 29, "PRINTER NOT ON LINE"));
        EXPECT_TRUE(n == 1 ? t.onIntroductoryMenu() : t.onAccountMasterMenu());
        // The failing write is counted too, so equality means that nothing was tried after it.
        EXPECT_EQ(t.s.printer.writes(), n);
        EXPECT_EQ(t.accountFiles(), files);
    }
}

}  // namespace
}  // namespace quorbit
