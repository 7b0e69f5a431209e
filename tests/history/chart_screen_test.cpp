/*
 * Drives the chart screen from the supplementary menu with keys queued in advance, then checks
 * screen rows, whole screen pictures and the printed bytes. A scenario holds the keys, clock,
 * drive, screen and printer; runFrom starts at the menu, and each later run goes on from where the
 * program stood. The date has to be set before the keys that open a chart are played, since the
 * months shown and the stale prices depend on it. One test passes the printed bytes on to the PDF
 * printer and reads the text back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "accounts/data/account_store.h"
#include "history/data/price_history_file.h"
#include "platform/pdf_filter_printer.h"
#include "tests/platform/temp_dir.h"
#include "tests/support/pdf_text.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_picture.h"
#include "tools/supplementary_menu.h"

namespace quorbit::testing {
namespace {

// ACME bought in January 2022 and again in July, priced at each month's end
// but May's, two years long.
void chartFixture(Scenario& s) {
    s.writeSettings('1', '1');
    s.clock.setToday({2023, 12, 15});
    const FolioFiles files = s.folio();
    files.accounts({"ALICE"});
    files.investment(1, "S1", {"ACME STEEL", "ME", "4", "ACME", "", "", "N"},
                     {{"01/15/22", 100, 10, 0, 0}, {"07/10/22", 50, 12, 0, 0}});
    // The holding of 150 is the sum of the two purchases, 100 and 50.
    PortfolioRecord held = FolioFiles::held("S1", "ACME STEEL", 150, 13);
    held.ticker = "ACME";
    files.portfolio(1, {held});
    std::vector<DatedPrice> prices;
    // Prices rise by 0.25 a month from 10, with a dip of 1.5 each September: September 2022 is 10
    // + 8 * 0.25 - 1.5 = 10.5. The 28th exists in every month. The last price, of 28 December
    // 2023, lies after the fixture's today of the 15th.
    for (int i = 0; i < 24; ++i) {
        const int year = 2022 + i / 12, month = 1 + i % 12;
        if (year == 2022 && month == 5) continue;
        const float price = 10 + 0.25f * static_cast<float>(i) + (month == 9 ? -1.5f : 0);
        prices.push_back({"ACME", {year, month, 28}, price});
    }
    recordPrices(s.hostDrive, prices);
}

TEST(ChartScreen, ValueAndReturnsOfAnInvestmentMonthByMonth) {
    Scenario s;
    chartFixture(s);
    // 8 opens the chart from the menu; the answers are the account, the investment and the first
    // and last month, where an empty line leaves the range to the program.
    s.keys.type("8").line("1").line("S1").line("").line("");
    s.runFrom(supplementaryMenu);
    EXPECT_SCREEN(s.screen, "history/screens/value_chart");
    // R turns the same chart to the returns without asking again, P prints the view on show, hence
    // the RETURNS heading, and M goes back to the menu.
    s.keys.type("R");
    s.run();
    EXPECT_SCREEN(s.screen, "history/screens/returns_chart");
    s.keys.type("P");
    s.run();
    const std::string printed = s.printer.bytes();
    EXPECT_NE(printed.find("RETURNS - ACCOUNT 1 - S1\r\n"), std::string::npos) << printed.substr(0, 200);
    EXPECT_NE(printed.find("01/22"), std::string::npos);
    s.keys.type("M");
    s.run();
    EXPECT_TRUE(s.shows(5, 29, "SUPPLEMENTARY PROGRAMS"));
}

TEST(ChartScreen, SaysWhichPricesAreStale) {
    Scenario s;
    chartFixture(s);
    s.clock.setToday({2024, 1, 4});  // the last price is of 28 December: 7 days old
    s.keys.type("8").line("1").line("").line("").line("");
    s.runFrom(supplementaryMenu);
    EXPECT_FALSE(s.shows(2, 5, "STALE PRICES")) << s.screen.rowText(2);
    // One day later the price is 8 days old and counts as stale; 7 days were still within the
    // limit. M leaves the first chart, so that the second is opened under the new date.
    s.clock.setToday({2024, 1, 5});
    s.keys.type("M").type("8").line("1").line("").line("").line("");
    s.run();
    EXPECT_TRUE(s.shows(2, 5, "STALE PRICES: ACME")) << s.screen.rowText(2);
}

TEST(ChartScreen, SaysWhyAReturnIsMissing) {
    // Bought in 1990 and charted in 2027: past the rate of return's 30 years
    // the money-weighted line ends, and the chart says why, on the screen
    // and on paper.
    Scenario s;
    s.writeSettings('1', '1');
    s.clock.setToday({2027, 1, 4});
    const FolioFiles files = s.folio();
    files.accounts({"ALICE"});
    files.investment(1, "S1", {"ACME STEEL", "ME", "4", "", "", "", "N"}, {{"01/15/90", 100, 10, 0, 0}});
    files.portfolio(1, {FolioFiles::held("S1", "ACME STEEL", 100, 10)});
    // The 30 years from January 1990 end in 2020, so every month from 2026-01 on is past them. R
    // and P are queued as well, so one run shows the returns and prints them.
    s.keys.type("8").line("1").line("").line("2026-01").line("").type("R").type("P");
    s.runFrom(supplementaryMenu);
    EXPECT_TRUE(s.shows(25, 5, "S1: MORE THAN 30 YEARS OF MONTHS")) << s.screen.rowText(25);
    EXPECT_NE(s.printer.bytes().find("S1: MORE THAN 30 YEARS OF MONTHS\r\n"), std::string::npos);
}

TEST(ChartScreen, ThePdfPrinterDrawsThePrintedChart) {
    if (!hasPdfToText()) GTEST_SKIP() << "pdftotext is not installed (./test installs it)";
    Scenario s;
    chartFixture(s);
    s.keys.type("8").line("1").line("").line("").line("").type("P");
    s.runFrom(supplementaryMenu);
    TemporaryDirectory out;
    const std::string pdf = (out.path() / "chart.pdf").string();
    {
        // The printer lives in a block of its own, so it is finished and destroyed before the PDF
        // is read.
        PdfFilterPrinter printer("pdf:" + pdf, QUORBIT_PDF_BINARY);
        printer.write(s.printer.bytes());
        printer.endJob();
    }
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("VALUE AND NET INVESTED - ACCOUNT 1 - THE WHOLE PORTFOLIO"), std::string::npos)
        << text;
    // The block characters have to survive as text in the PDF, since pdftotext returns characters
    // and not shapes.
    EXPECT_NE(text.find("\u2588"), std::string::npos) << "the bars are drawn as full blocks\n" << text;
    // Paper has no colours: the month of a carried price is shaded, not only grey.
    EXPECT_NE(text.find("\u2592"), std::string::npos) << "May's carried price is shaded\n" << text;
    EXPECT_NE(text.find("\u2592 A PRICE CARRIED OR AT COST"), std::string::npos) << text;
    EXPECT_NE(text.find("01/22"), std::string::npos) << text;
}

TEST(ChartScreen, AProtectedAccountIsChartedOnlyWithItsPassword) {
    Scenario s;
    chartFixture(s);
    AccountStore(s.hostDrive).writePassword(1, "SECRET");
    // A wrong password ends the questions at once, so no investment or months are typed after it.
    s.keys.type("8").line("1").line("WRONG");
    s.runFrom(supplementaryMenu);
    // The five letters of WRONG are echoed as five stars.
    EXPECT_TRUE(s.shows(9, 5, "PASSWORD OF THE ACCOUNT? *****")) << s.screen.rowText(9);
    EXPECT_TRUE(s.shows(23, 5, "ILLEGAL PASSWORD - NOTHING CHARTED")) << s.screen.rowText(23);
    // Enter leaves the message, and the second attempt starts again from the menu. The lower-case
    // password is accepted.
    s.keys.enter().type("8").line("1").line("secret").line("S1").line("").line("");
    s.run();
    EXPECT_TRUE(s.shows(1, 21, "VALUE AND NET INVESTED - ACCOUNT 1 - S1")) << s.screen.rowText(1);
}

TEST(ChartScreen, AnAnswerThatIsNoAccountOrSubjectLeadsBackToTheMenu) {
    const struct {
        std::vector<std::string> lines;
        const char* message;
    } cases[] = {
        {{"1000"}, "NO ACCOUNT HAS THAT NUMBER"},
        {{"2", "", "", ""}, "THERE IS NO ACCOUNT 2"},
        {{"1", "Q1"}, "THAT IS NO INVESTMENT FILE OR SUBPORTFOLIO"},
        {{"1", "", "2022-13", ""}, "A MONTH SUCH AS 2024-01, PLEASE"},
        {{"1", "B1", "", ""}, "NOTHING OF THAT ACCOUNT TO CHART"},
    };
    // A fresh scenario for each case keeps unread keys and old messages from reaching the next
    // one.
    for (const auto& c : cases) {
        Scenario s;
        chartFixture(s);
        s.keys.type("8");
        for (const std::string& line : c.lines) s.keys.line(line);
        s.runFrom(supplementaryMenu);
        EXPECT_TRUE(s.shows(23, 5, c.message)) << c.message << ": " << s.screen.rowText(23);
    }
}

}  // namespace
}  // namespace quorbit::testing
