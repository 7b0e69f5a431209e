// The realized gains of a year on a real terminal: the supplementary
// program's menu, the questions, and the report's two screens with the
// pause between them and at the end.
#include "program_fixture.h"
#include "tests/gains/gains_fixture.h"

namespace quorbit::tmux {
namespace {

TEST_F(ProgramTest, TheYearsGainsAreShownScreenByScreenWithTheirPauses) {
    install("1");
    testing::writeGainsAccounts(folio());
    SessionOptions options;
    options.environment = {"QUORBIT_HOME=" + home_};
    session_ =
        std::make_unique<TmuxSession>(std::string(QUORBIT_TOOLS_BINARY) + "; echo \"EXIT=$?\"", options);
    ASSERT_TRUE(pane().waitForText("TO REPORT REALIZED GAINS FOR A YEAR")) << pane().captureAll();
    pane().sendKeys({"6"});
    ASSERT_TRUE(pane().waitForText("ACCOUNT NUMBER (ENTER ALONE TO RETURN)?"));
    pane().sendKeys({"1", "Enter"});
    ASSERT_TRUE(pane().waitForText("YEAR (1950 TO 2049)?"));
    pane().sendText("2022");
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("2 AVERAGE COST?"));
    pane().sendKeys({"1"});
    ASSERT_TRUE(pane().waitForText("SUBPORTFOLIO (0 FOR ALL, 1 TO 9)?"));
    pane().sendKeys({"0"});
    ASSERT_TRUE(pane().waitForText("(S OR P)?"));
    pane().sendKeys({"s"});

    ASSERT_TRUE(pane().waitForText("PRESS ANY KEY TO CONTINUE")) << pane().capture();
    std::vector<std::string> rows = pane().rows();
    EXPECT_EQ(rowFrom(rows, 1, 25, 32), "REALIZED GAINS AND LOSSES - 2022");
    EXPECT_EQ(rowFrom(rows, 7, 1, 80),
              "  01/10/19 03/01/22      100.000      1,490.00      1,010.00        480.00 LONG");
    EXPECT_EQ(rowFrom(rows, 22, 1, 20), "  01/05/22 09/20/22 ");
    EXPECT_EQ(rowFrom(rows, 24, 28, 25), "PRESS ANY KEY TO CONTINUE");
    pane().sendKeys({"x"});

    ASSERT_TRUE(pane().waitForText("TOTAL FOR 2022")) << pane().capture();
    rows = pane().rows();
    EXPECT_EQ(rowFrom(rows, 1, 25, 32), "REALIZED GAINS AND LOSSES - 2022");
    EXPECT_EQ(rowFrom(rows, 5, 1, 20), "  01/05/22 10/20/22 ");
    EXPECT_EQ(rowFrom(rows, 12, 1, 74),
              "  TOTAL FOR 2022                      3,105.00      2,095.00      1,010.00");
    EXPECT_EQ(rowFrom(rows, 24, 28, 25), "PRESS ANY KEY TO CONTINUE");
    pane().sendKeys({"x"});
    ASSERT_TRUE(pane().waitForText("SUPPLEMENTARY PROGRAMS")) << pane().capture();
}

}  // namespace
}  // namespace quorbit::tmux
