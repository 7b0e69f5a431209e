// The chart of an investment's value and returns in a real terminal: the
// half blocks of the code page reach the pane as block glyphs, and the keys
// switch between the two charts.
#include "history/data/price_history_file.h"
#include "platform/host_drive.h"
#include "program_fixture.h"

namespace quorbit::tmux {
namespace {

TEST_F(ProgramTest, TheChartOfAnInvestmentShowsItsValueAndReturnsInBlocks) {
    install("1");
    folio().accounts({"ALICE"});
    folio().investment(1, "S1", {"ACME STEEL", "ME", "4", "ACME", "", "", "N"},
                       {{"01/15/22", 100, 10, 0, 0}});
    PortfolioRecord held = testing::FolioFiles::held("S1", "ACME STEEL", 100, 12);
    held.ticker = "ACME";
    folio().portfolio(1, {held});
    HostDrive drive(home_);
    std::vector<DatedPrice> prices;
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
    ASSERT_TRUE(pane().waitForText("TO ("));
    pane().sendText("2023-12");
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("VALUE AND NET INVESTED - ACCOUNT 1 - S1")) << pane().capture();
    const std::string value = pane().capture();
    EXPECT_NE(value.find("█"), std::string::npos) << value;
    EXPECT_NE(value.find("01/22       01/23"), std::string::npos) << value;
    EXPECT_NE(value.find("NET INVESTED"), std::string::npos) << value;

    pane().sendKeys({"r"});
    ASSERT_TRUE(pane().waitForText("RETURNS - ACCOUNT 1 - S1")) << pane().capture();
    const std::string returns = pane().capture();
    EXPECT_NE(returns.find("MONEY-WEIGHTED"), std::string::npos) << returns;
    EXPECT_TRUE(returns.find("▀") != std::string::npos || returns.find("▄") != std::string::npos) << returns;
    pane().sendKeys({"m"});
    ASSERT_TRUE(pane().waitForText("SUPPLEMENTARY PROGRAMS")) << pane().capture();
}

}  // namespace
}  // namespace quorbit::tmux
