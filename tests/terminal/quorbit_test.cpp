// The real program in a real terminal: start-up, the first menus and leaving,
// seen through tmux as a person would see them.
#include "program_fixture.h"

namespace quorbit::tmux {
namespace {

TEST_F(ProgramTest, WithoutColourGraphicsTheTitleBoxStartsAtRow6) {
    install("0");
    start();
    ASSERT_TRUE(pane().waitForText("PRESS ANY KEY TO CONTINUE"));
    const std::vector<std::string> rows = pane().rows();
    EXPECT_EQ(rowFrom(rows, 6, 20, 1), "╔");
    EXPECT_EQ(rowFrom(rows, 7, 20, 42), "║            The QUORBIT DESK            ║");
    EXPECT_EQ(rowFrom(rows, 9, 21, 40), "    A PORTFOLIO MANAGEMENT PROGRAM      ");
    EXPECT_EQ(rowFrom(rows, 10, 21, 40), "              Version 5.4               ");
    EXPECT_EQ(rowFrom(rows, 24, 29, 25), "PRESS ANY KEY TO CONTINUE");
    // 15 on 1: bright white on blue.
    const std::string codes = colourCodesBefore(pane().captureWithEscapes(), " PRESS ANY KEY");
    EXPECT_NE(codes.find(";97;"), std::string::npos) << codes;
    EXPECT_NE(codes.find(";44;"), std::string::npos) << codes;
}

TEST_F(ProgramTest, AKeyShowsTheIntroductoryMenuAndSLeavesWithAUsableTerminal) {
    install("0");
    start();
    ASSERT_TRUE(pane().waitForText("PRESS ANY KEY TO CONTINUE"));
    pane().sendKeys({"x"});
    ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU"));
    std::vector<std::string> rows = pane().rows();
    EXPECT_EQ(rowFrom(rows, 3, 14, 1), "┌");
    EXPECT_EQ(rowFrom(rows, 3, 67, 1), "┐");
    EXPECT_EQ(rowFrom(rows, 4, 32, 17), "INTRODUCTORY MENU");
    EXPECT_EQ(rowFrom(rows, 7, 17, 48), "TO WORK WITH AN ACCOUNT (ACCT. LIST) --- PRESS W");
    // (the pane capture drops the blank at the end of a row)
    EXPECT_EQ(rowFrom(rows, 20, 17, 48), " GENERAL NOTE PAD - F3          CALCULATOR - F7");
    EXPECT_EQ(rowFrom(rows, 21, 10, 1), "╔");
    EXPECT_EQ(rowFrom(rows, 25, 71, 1), "╝");

    // Down from the last line lands on the first: 5 downs from W reach S,
    // one more goes round to C. Enter chooses C.
    pane().sendKeys({"Down", "Down", "Down", "Down", "Down", "Down", "Enter"});
    ASSERT_TRUE(pane().waitForText("** ESTABLISHING A NEW ACCOUNT  **"));
    pane().sendKeys({"F1", "Enter"});
    ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU"));

    pane().sendKeys({"s"});
    ASSERT_TRUE(waitForShellOutput("EXIT=0")) << pane().captureAll();
    EXPECT_TRUE(waitForShellOutput("ECHO-ON"));
}

TEST_F(ProgramTest, WithColourGraphicsThePictureComesFirstThenTheBoxFromRow8) {
    install("1");
    start();
    ASSERT_TRUE(pane().waitForText("P r e s s   a n y   k e y"));
    EXPECT_NE(pane().rows()[21].find("P r e s s"), std::string::npos) << "row 22";
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("PRESS ANY KEY TO CONTINUE"));
    const std::vector<std::string> rows = pane().rows();
    EXPECT_EQ(rowFrom(rows, 8, 20, 1), "╔");
    EXPECT_EQ(rowFrom(rows, 9, 21, 40), "    A PORTFOLIO MANAGEMENT PROGRAM      ");
    EXPECT_EQ(rowFrom(rows, 6, 20, 1), "");
}

TEST_F(ProgramTest, AMissingDataDirectoryStopsWithAMessage) {
    start();
    ASSERT_TRUE(waitForShellOutput("EXIT=1"));
    const std::string screen = pane().captureAll();
    EXPECT_NE(screen.find(home_ + "/FOLIO does not exist"), std::string::npos) << screen;
    EXPECT_NE(screen.find("./run"), std::string::npos);
    EXPECT_TRUE(waitForShellOutput("ECHO-ON"));
}

}  // namespace
}  // namespace quorbit::tmux
