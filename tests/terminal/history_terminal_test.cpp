// The chart of an investment's value and returns in a real terminal: the
// half blocks of the code page reach the pane as block glyphs, and the keys
// switch between the two charts.
#include "history/data/price_history_file.h"
#include "history/data/quote_source.h"
#include "platform/host_drive.h"
#include "prices/data/ticker_register.h"
#include "program_fixture.h"
#include "tests/support/local_http_server.h"

namespace quorbit::tmux {
namespace {

// Goes from files on the drive to both charts. The prices, investment and portfolio are written
// before the program starts, under the same root that QUORBIT_HOME names.
TEST_F(ProgramTest, TheChartOfAnInvestmentShowsItsValueAndReturnsInBlocks) {
    install("1");
    folio().accounts({"ALICE"});
    folio().investment(1, "S1", {"ACME STEEL", "ME", "4", "ACME", "", "", "N"},
                       {{"01/15/22", 100, 10, 0, 0}});
    PortfolioRecord held = testing::FolioFiles::held("S1", "ACME STEEL", 100, 12);
    // held() takes no ticker, so it is set here; it matches the ticker the prices below are
    // recorded under.
    held.ticker = "ACME";
    folio().portfolio(1, {held});
    HostDrive drive(home_);
    std::vector<DatedPrice> prices;
    // One price a month: i / 12 moves the year on and i % 12 the month, from 10 on 2022-01-28 (i =
    // 0) to 14.6 on 2023-12-28 (i = 23). That covers the months asked for below.
    for (int i = 0; i < 24; ++i)
        prices.push_back({"ACME", {2022 + i / 12, 1 + i % 12, 28}, 10 + 0.2f * static_cast<float>(i)});
    recordPrices(drive, prices);

    SessionOptions options;
    options.environment = {"QUORBIT_HOME=" + home_};
    session_ =
        std::make_unique<TmuxSession>(std::string(QUORBIT_TOOLS_BINARY) + "; echo \"EXIT=$?\"", options);
    ASSERT_TRUE(pane().waitForText("TO CHART VALUE AND RETURN OVER TIME")) << pane().capture();
    pane().sendKeys({"8"});
    ASSERT_TRUE(pane().waitForText("ACCOUNT NUMBER"));
    pane().sendText("1");
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("INVESTMENT FILE"));
    pane().sendText("S1");
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("FROM"));
    pane().sendText("2022-01");
    pane().sendKeys({"Enter"});
    // The bracket keeps the wait from matching a mere "TO" elsewhere on the screen, as in the
    // menu's lines.
    ASSERT_TRUE(pane().waitForText("TO ("));
    pane().sendText("2023-12");
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("VALUE AND NET INVESTED - ACCOUNT 1 - S1")) << pane().capture();
    const std::string value = pane().capture();
    EXPECT_NE(value.find("█"), std::string::npos) << value;
    // The labels start 12 columns apart for 12 months, so this also checks that a month takes one
    // column.
    EXPECT_NE(value.find("01/22       01/23"), std::string::npos) << value;
    EXPECT_NE(value.find("NET INVESTED"), std::string::npos) << value;

    pane().sendKeys({"r"});
    ASSERT_TRUE(pane().waitForText("RETURNS - ACCOUNT 1 - S1")) << pane().capture();
    const std::string returns = pane().capture();
    EXPECT_NE(returns.find("MONEY-WEIGHTED"), std::string::npos) << returns;
    // Either half block will do, as which half of a cell is filled depends on where a value falls.
    EXPECT_TRUE(returns.find("▀") != std::string::npos || returns.find("▄") != std::string::npos) << returns;
    pane().sendKeys({"m"});
    ASSERT_TRUE(pane().waitForText("SUPPLEMENTARY PROGRAMS")) << pane().capture();
}

// A source that takes its time: the screen says it is asking while the
// answers are on their way, instead of leaving the menu standing.
TEST_F(ProgramTest, TheQuoteScreenSaysItIsAskingWhileTheSourceAnswers) {
    install("1");
    // The path answered is the ticker registered below, put in place of {TICKER} in the source's
    // address. The body holds one closing price, which gives the count of 1 fetched.
    testing::LocalHttpServer server({{"/ACME", {200, "Date,Close\n2023-12-29,13\n", "", 3000}}}, 4, 60);
    HostDrive drive(home_);
    // Set before the register and the quote source are written, since neither call is given a
    // directory.
    drive.changeDirectory("\\FOLIO");
    TickerRegister(drive).add("ACME", "ACME STEEL");
    QuoteSource source;
    source.urlTemplate = server.base() + "/{TICKER}";
    writeQuoteSource(drive, source);

    SessionOptions options;
    options.environment = {"QUORBIT_HOME=" + home_};
    session_ =
        std::make_unique<TmuxSession>(std::string(QUORBIT_TOOLS_BINARY) + "; echo \"EXIT=$?\"", options);
    ASSERT_TRUE(pane().waitForText("TO FETCH PRICES FROM THE QUOTE SOURCE")) << pane().capture();
    pane().sendKeys({"7"});
    // Must come straight after the key, while the answer is still pending. EXPECT lets the test go
    // on to see whether the fetch itself ends well.
    EXPECT_TRUE(pane().waitForText("ASKING THE QUOTE SOURCE")) << pane().capture();
    // Given 20 seconds of its own instead of the default wait, because the server is slow to
    // answer on purpose.
    ASSERT_TRUE(pane().waitForText("1 FETCHED, 0 REFUSED", std::chrono::seconds(20))) << pane().capture();
    pane().sendKeys({"n"});
    ASSERT_TRUE(pane().waitForText("SUPPLEMENTARY PROGRAMS")) << pane().capture();
}

}  // namespace
}  // namespace quorbit::tmux
