// "P" of the introductory menu in a real terminal: the supplementary
// program through the launcher the set-up program installed, a setting
// changed, and back in the portfolio manager with it in force.
#include "program_fixture.h"

namespace quorbit::tmux {
namespace {

TEST_F(ProgramTest, PChangesTheColourSettingAndComesBackToTheMenuInTheNewColours) {
    install("1");
    ASSERT_TRUE(std::filesystem::exists(hostPath("FOLIO/SUPLPROG")));
    start();
    ASSERT_NO_FATAL_FAILURE(passTheOpeningScreens());

    pane().sendKeys({"p"});
    ASSERT_TRUE(pane().waitForText("SUPPLEMENTARY PROGRAMS")) << pane().capture();
    pane().sendKeys({"1"});
    ASSERT_TRUE(pane().waitForText("COLOUR GRAPHICS ...... YES"));
    pane().sendKeys({"1"});
    ASSERT_TRUE(pane().waitForText("COLOUR GRAPHICS ...... NO"));
    pane().sendKeys({"s"});
    ASSERT_TRUE(pane().waitForText("THE SETTINGS ARE SAVED"));
    EXPECT_EQ(readFile("FOLIO/SETIT").substr(0, 3), std::string("0 1"));
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("TO RETURN TO THE QUORBIT DESK"));
    pane().sendKeys({"r"});

    // Without colour graphics: no picture, the title rows in the box, in the
    // standard colours (yellow on bright blue) instead of white on black.
    ASSERT_TRUE(pane().waitForText("PRESS ANY KEY TO CONTINUE")) << pane().capture();
    const std::vector<std::string> rows = pane().rows();
    EXPECT_EQ(rowFrom(rows, 7, 20, 42), "║            The QUORBIT DESK            ║");
    // The whole screen is in one colour pair, set once before its first row.
    const std::string escaped = pane().captureWithEscapes();
    const std::string before = escaped.substr(0, escaped.find("The QUORBIT DESK"));
    EXPECT_NE(before.find("\x1b[93m"), std::string::npos) << before;
    EXPECT_NE(before.find("\x1b[104m"), std::string::npos) << before;
    EXPECT_EQ(before.find("\x1b[97m"), std::string::npos) << before;
    pane().sendKeys({"x"});
    ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU"));
    pane().sendKeys({"s"});
    ASSERT_TRUE(waitForShellOutput("EXIT=0")) << pane().captureAll();
    EXPECT_TRUE(waitForShellOutput("ECHO-ON"));
}

}  // namespace
}  // namespace quorbit::tmux
