// The realized gains of a year on a real terminal: the supplementary
// program's menu, the questions, the report's two screens with the pause
// between them and at the end, and the printed form as the printer
// destination gets it.
#include <ctime>

#include "program_fixture.h"
#include "tests/gains/gains_fixture.h"
#include "utilities/data/settings_file.h"

namespace quorbit::tmux {
namespace {

// Runs the supplementary program by itself, so each step waits for a text of the next question
// before answering it. ASSERT ends the test at the first question that fails to appear, since the
// later keys would then go to the wrong prompt.
TEST_F(ProgramTest, TheYearsGainsAreShownScreenByScreenWithTheirPauses) {
    install("1");
    testing::writeGainsAccounts(folio());
    SessionOptions options;
    options.environment = {"QUORBIT_HOME=" + home_};
    // start() would run the main program, so the session is made here. It goes into session_
    // because pane() dereferences that pointer and TearDown ends the session before removing the
    // drive root.
    session_ =
        std::make_unique<TmuxSession>(std::string(QUORBIT_TOOLS_BINARY) + "; echo \"EXIT=$?\"", options);
    ASSERT_TRUE(pane().waitForText("TO REPORT REALIZED GAINS FOR A YEAR")) << pane().captureAll();
    pane().sendKeys({"9"});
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
    // The first amount less the second is the gain: 1,490.00 - 1,010.00 = 480.00, marked LONG for
    // a holding of over three years.
    EXPECT_EQ(rowFrom(rows, 7, 1, 80),
              "  01/10/19 03/01/22      100.000      1,490.00      1,010.00        480.00 LONG");
    // Together with row 5 of the second screen this pins the page break: the sale of 09/20/22
    // stands on row 22 here, that of 10/20/22 after the pause.
    EXPECT_EQ(rowFrom(rows, 22, 1, 20), "  01/05/22 09/20/22 ");
    EXPECT_EQ(rowFrom(rows, 24, 28, 25), "PRESS ANY KEY TO CONTINUE");
    pane().sendKeys({"x"});

    // Waits for the total, not the pause line: the first screen already shows that line, so
    // waiting for it could succeed before the second screen is drawn.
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

TEST_F(ProgramTest, ThePrintedGainsReachThePrinterByteForByte) {
    install("1");
    testing::writeGainsAccounts(folio());
    // Written after install(), so that these settings are the ones in force. The 18 and 0 reappear
    // as the bytes \x12 and \0 at the head of the expected print.
    writeFile("FOLIO/SETIT", encodeSettings(Settings{'1', '1', 18, 0}));
    SessionOptions options;
    options.environment = {"QUORBIT_HOME=" + home_, "QUORBIT_PRINTER=" + hostPath("printed").string()};
    session_ =
        std::make_unique<TmuxSession>(std::string(QUORBIT_TOOLS_BINARY) + "; echo \"EXIT=$?\"", options);
    ASSERT_TRUE(pane().waitForText("TO REPORT REALIZED GAINS FOR A YEAR")) << pane().captureAll();
    pane().sendKeys({"9"});
    ASSERT_TRUE(pane().waitForText("ACCOUNT NUMBER (ENTER ALONE TO RETURN)?"));
    pane().sendKeys({"2", "Enter"});
    ASSERT_TRUE(pane().waitForText("PASSWORD OF THE ACCOUNT?"));
    pane().sendText("secret");
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("YEAR (1950 TO 2049)?")) << pane().capture();
    pane().sendText("2022");
    // The same questions as in the test above, answered in one go: Enter ends the year, 1 picks
    // the method, 0 all subportfolios, p the printer.
    pane().sendKeys({"Enter", "1", "0", "p"});
    ASSERT_TRUE(pane().waitForText("PUT PRINTER ON LINE")) << pane().capture();
    const std::time_t now = std::time(nullptr);
    pane().sendKeys({"x"});
    // The notice stands for a few seconds unless a key ends it.
    ASSERT_TRUE(pane().waitForText("PRINTING")) << pane().capture();
    pane().sendKeys({"x"});
    ASSERT_TRUE(pane().waitForText("SUPPLEMENTARY PROGRAMS")) << pane().capture();
    char today[16];
    std::strftime(today, sizeof today, "%m-%d-%Y", std::localtime(&now));
    // The length 7 is needed because the third byte is a NUL, at which a plain literal would end.
    // The file is read once the menu is back.
    EXPECT_EQ(readFile("printed"),
              std::string("\x1B\x12\0\x1B\n\r\n", 7) + testing::jonesGainsOf2022OnPaper(today));
}

}  // namespace
}  // namespace quorbit::tmux
