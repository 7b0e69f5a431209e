/*
 * Prints the portfolio report through the menus and compares what reached the test printer, line
 * by line, with the expected pages. A test writes the account's files, queues the keys, starts at
 * the account master menu and then splits the printer's bytes into lines, or counts the form feeds
 * in them. The listing is sent first, and a menu then offers the breakdown by class and the risk
 * table, which add to the same bytes. Other tests cover the PDF output, reports with nothing to
 * print and a printer that fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "investments/data/subportfolio_list.h"
#include "platform/pdf/print_layout.h"
#include "platform/pdf_filter_printer.h"
#include "tests/platform/temp_dir.h"
#include "tests/reports/report_fixture.h"
#include "tests/support/pdf_text.h"
#include "utilities/data/settings_file.h"

namespace quorbit {
namespace {

using testing::ReportScenario;

using testing::held;

// Choice 5, 2, a key for the printer set-up, the portfolio kind and the exclusion.
void printPortfolio(ReportScenario& t, const std::string& kind, const std::string& exclusion) {
    // As on the screen, exclusion "3" needs the subportfolio's key queued after these.
    t.s.keys.type("5").type("2").type(" ").type(kind).type(exclusion);
}

const std::vector<std::string> Headings{
    "REC.                                                        NET          MARKET",
    "NO.          INVESTMENT            FILE    HOLDINGS      INVESTED         VALUE",
    "--------------------------------  ----- -------------   ----------  ------------",
};

TEST(PrintedPortfolioReport, SixtyRecordsOnTwoPages) {
    std::vector<PortfolioRecord> records;
    for (int n = 1; n <= 60; ++n)
        records.push_back(held("S" + std::to_string(n), "STOCK " + std::to_string(n), 10, 2, 15));
    ReportScenario t;
    t.portfolio(records);
    printPortfolio(t, "0", "1");
    t.startAtAccountMasterMenu();
    const std::vector<std::string> lines = t.printedLines();
    // Record n stands at index n + 7 on the first page, so 53 is at 60, and at n + 20 on the
    // second, so 54 is at 74 and 60 at 80. The six lines of the totals bring the count to 87.
    ASSERT_EQ(lines.size(), 87u);
    // The title at column 21, the date at 68.
    EXPECT_EQ(lines[1],
              std::string(20, ' ') + "    INVESTMENT PORTFOLIO" + std::string(17, ' ') + "DATE  01-15-1993");
    EXPECT_EQ(lines[2], std::string(80, '='));
    // The account name with all its 29 characters.
    EXPECT_EQ(lines[3], "              ACCOUNT NUMBER  7   --  SMITH FAMILY TRUST" + std::string(11, ' '));
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.begin() + 8), Headings);
    EXPECT_EQ(lines[8], " 1  STOCK 1                        S1        10.00 SH        15.00         20.00");
    EXPECT_EQ(lines[60].substr(0, 12), " 53 STOCK 53");
    // The page ends before record 54.
    EXPECT_EQ(lines[61], "");
    EXPECT_EQ(lines[62], "                                SEE NEXT PAGE");
    // Empty lines and not a form feed lead to the next page; the only form feed expected is the
    // last line of the totals.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 63, lines.begin() + 71),
              std::vector<std::string>(8, ""));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 71, lines.begin() + 74), Headings);
    EXPECT_EQ(lines[74].substr(0, 12), " 54 STOCK 54");
    EXPECT_EQ(lines[80].substr(0, 12), " 60 STOCK 60");
    // 60 records with 15 invested make 900, and 10 units at 2 each make 1,200, so the gain is 300.
    const std::vector<std::string> totals{
        "                                                      ------------  ------------",
        "                                                            900.00      1,200.00",
        "",
        "",
        "                   PORTFOLIO GAIN OR -LOSS EXCL. OF COMMISSIONS           300.00",
        "\f",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 81, lines.end()), totals);
    EXPECT_TRUE(t.s.shows(10, 36, "PRINTING") || t.screenHas("PORTFOLIO BREAKDOWN MENU"));
}

// The same report printed to a PDF: its text is the printed text, page for
// page (the printer's sheet of 66 lines; the laser codes' margins).
TEST(PrintedPortfolioReport, AsAPdfItsTextIsThePrintedText) {
    if (!testing::hasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    std::vector<PortfolioRecord> records;
    for (int n = 1; n <= 60; ++n)
        records.push_back(held("S" + std::to_string(n), "STOCK " + std::to_string(n), 10, 2, 15));
    ReportScenario t;
    Settings laser;
    laser.colourFlag = '0';
    laser.dateStyle = '1';
    laser.printerCode1 = 300;
    // The settings have to be in place before the start so that the report is printed with them.
    t.s.writeFile("FOLIO/SETIT", encodeSettings(laser));
    t.portfolio(records);
    printPortfolio(t, "0", "1");
    t.startAtAccountMasterMenu();
    const std::string bytes = t.s.printer.bytes();

    // The expected text comes from laying out the same bytes that the PDF is made from, with a
    // form feed after each page, so a difference points to the PDF and not to the report.
    std::string expected;
    for (const PrintedPage& page : layOutPrintJob(bytes)) {
        for (const PrintedLine& line : page.lines) expected += line.text + "\n";
        expected += "\f";
    }
    // Shows that the expected text holds the page change, since two empty texts would also compare
    // equal.
    EXPECT_NE(expected.find("SEE NEXT PAGE"), std::string::npos);
    const testing::TemporaryDirectory dir;
    const std::string pdf = dir.string() + "/portfolio.pdf";
    {
        // The printer lives only in this block, so the job is ended and the object gone before the
        // PDF is read.
        PdfFilterPrinter printer("pdf:" + pdf, QUORBIT_PDF_BINARY);
        printer.write(bytes);
        printer.endJob();
    }
    EXPECT_EQ(testing::normalisedText(testing::pdfText(pdf)), testing::normalisedText(expected));
}

TEST(PrintedPortfolioReport, TheTitleOfASubportfolioIsCentred) {
    struct Case {
        std::string name;
        std::size_t column;
    };
    for (const Case& c : {Case{"GROWTH", 35}, Case{"RETIREMENT FUND", 30}}) {
        ReportScenario t;
        t.s.writeFile("FOLIO/ACNT7/LIMITED", encodeSubportfolio({c.name, "41G"}));
        t.portfolio({held("S1", "ACME", 10, 2, 15, "41G"), held("S2", "BETA", 10, 2, 15, "4/G")});
        printPortfolio(t, "0", "3");
        t.s.keys.type("1");
        t.startAtAccountMasterMenu();
        const std::vector<std::string> lines = t.printedLines();
        // find counts from 0 and columns from 1. GROWTH has 6 characters, 38 - 3 = 35; RETIREMENT
        // FUND has 15, and 30.5 goes to the even 30.
        EXPECT_EQ(lines[1].find(c.name), c.column - 1) << c.name;
        EXPECT_EQ(lines[3].substr(74), "SUB");
        EXPECT_EQ(lines[8].substr(0, 8), " 1  ACME");
        // The rule above the totals comes directly after the single record, where S2 would stand
        // if it were listed.
        EXPECT_EQ(lines[9].find("------------"), 54u) << "only the subportfolio is listed";
    }
}

TEST(PrintedPortfolioReport, BreakdownByClassOfNothingPrintsNoughts) {
    // Listed, but worth nothing: the shares of each class are 0, not a
    // division by zero.
    ReportScenario t;
    // Fixed currency is listed even at price 0, which gives a listing with one line and a total of
    // 0.
    t.portfolio({held("D1", "SAVINGS", 500, 0, 500)});
    printPortfolio(t, "0", "1");
    t.s.keys.type("1");
    t.startAtAccountMasterMenu();
    EXPECT_TRUE(t.screenHas("PORTFOLIO BREAKDOWN MENU"));
    const std::vector<std::string> lines = t.printedLines();
    // On a new sheet: the listing's form feed, then two empty lines.
    const std::vector<std::string> breakdown{
        "\f",
        "",
        "                           PORTFOLIO BREAKDOWN BY CLASS",
        "             " + std::string(55, '='),
        "                    INVESTMENT TYPE                AMOUNT   PERCENT",
        "             *******************************   ************  *******",
        "             STOCK INVESTMENTS -------------           0.00     0.0%",
        "             BOND INVESTMENTS --------------           0.00     0.0%",
        "             FIXED CURRENCY INVESTMENTS ----           0.00     0.0%",
        "             APPREC. CURRENCY INVESTMENTS --           0.00     0.0%",
        "                                               ------------  -------",
        "             TOTAL --------------------------          0.00     0.0%",
        "",
        "\f",
    };
    // The next check counts back from the end, and with fewer lines than this it would start
    // before the first one.
    ASSERT_GE(lines.size(), breakdown.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(breakdown.size()), lines.end()),
              breakdown);
    // One ends the listing and one the breakdown.
    EXPECT_EQ(std::count(t.s.printer.bytes().begin(), t.s.printer.bytes().end(), '\f'), 2);
    t.s.keys.type("m");
    t.more();
    EXPECT_TRUE(t.onAccountMasterMenu());
}

TEST(PrintedPortfolioReport, NothingToPrint) {
    struct Case {
        const char* what;
        std::string kindAndExclusion;
        std::string subportfolioKey;
        std::string message;
        int row, column;
    };
    const std::vector<Case> cases{
        {"no portfolio", "01", "", " THE PORTFOLIO HAS NO INVESTMENTS ", 10, 23},
        {"all in subportfolios", "02", "", " THE PORTFOLIO HAS NO INVESTMENTS ", 10, 23},
        {"an empty subportfolio", "03", "5", "THE PORTFOLIO HAS NO INVESTMENTS", 10, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportScenario t;
        // Without a portfolio file in the first case; in the others the one record is in
        // subportfolio 1, so neither leaving out the subportfolios nor choosing number 5 finds it.
        if (c.kindAndExclusion != "01") t.portfolio({held("S1", "ACME", 10, 2, 15, "41G")});
        printPortfolio(t, c.kindAndExclusion.substr(0, 1), c.kindAndExclusion.substr(1));
        t.s.keys.type(c.subportfolioKey);
        t.startAtAccountMasterMenu();
        EXPECT_TRUE(t.s.shows(c.row, c.column, c.message));
        EXPECT_TRUE(t.screenHas("PRESS ENTER FOR MASTER MENU"));
        // The report has to know that nothing will be listed before it prints its title, or the
        // heading would already be on paper.
        EXPECT_EQ(t.printedLines().size(), 2u) << "only the set-up reached the printer";
        t.s.keys.enter();
        t.more();
        EXPECT_TRUE(t.onAccountMasterMenu());
    }
}

TEST(PrintedPortfolioReport, TheRiskTableTwiceThenTheMasterMenu) {
    ReportScenario t;
    t.portfolio({held("S1", "ACME", 10, 2, 15, "4"), held("B1", "BONDS", 10, 3, 15, "6")});
    printPortfolio(t, "0", "1");
    // The menu comes back after each table, so the same choice can be made again before "m" leaves
    // it.
    t.s.keys.type("2").type("2").type("m");
    t.startAtAccountMasterMenu();
    EXPECT_TRUE(t.onAccountMasterMenu());
    const std::string& bytes = t.s.printer.bytes();
    // One after the listing and one after each of the two tables.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\f'), 3);
    std::size_t tables = 0;
    for (std::size_t at = bytes.find("TABLE OF RISK PERCENTAGES"); at != std::string::npos;
         at = bytes.find("TABLE OF RISK PERCENTAGES", at + 1))
        ++tables;
    EXPECT_EQ(tables, 2u);
    // The bonds are worth 30 of 50 in all, and the stock the other 40 percent.
    EXPECT_NE(bytes.find(" 60.00%"), std::string::npos);
}

TEST(PrintedPortfolioReport, BreakdownRefusedForAPartOfThePortfolio) {
    ReportScenario t;
    // The stock is the whole portfolio here, yet the breakdown is refused: the kind chosen
    // decides, not what was left out.
    t.portfolio({held("S1", "ACME", 10, 2, 15)});
    printPortfolio(t, "1", "1");
    t.s.keys.type("1");
    t.startAtAccountMasterMenu();
    EXPECT_TRUE(t.s.shows(10, 5, "BREAKDOWN BY CLASS ONLY AVAILABLE IF COMPLETE PORTFOLIO WAS PRINTED"));
    EXPECT_TRUE(t.s.shows(12, 23, "PRESS ENTER FOR MASTER MENU"));
}

TEST(PrintedPortfolioReport, APrinterFailingPartWay) {
    // The set-up takes write 1, the listing 2 to 16 (its form feed last), the
    // breakdown by class 17 to 30.
    for (long n = 2; n <= 30; ++n) {
        SCOPED_TRACE(n);
        ReportScenario t;
        t.portfolio({held("S1", "ACME", 10, 2, 15), held("B1", "BONDS", 10, 2, 15)});
        const std::string files = t.accountFiles();
        t.s.printer.failFromWrite(n);
        printPortfolio(t, "0", "1");
        // Up to write 16 the listing itself fails and the breakdown menu isn't reached, so the key
        // would be left over for the master menu.
        if (n > 16) t.s.keys.type("1");
        t.startAtAccountMasterMenu();
        EXPECT_TRUE(t.pausedShowing(10, 29, "PRINTER NOT ON LINE"));
        EXPECT_TRUE(t.onAccountMasterMenu());
        // A failed print must leave the account's files unchanged.
        EXPECT_EQ(t.accountFiles(), files);
    }
}

}  // namespace
}  // namespace quorbit
