// The real program in a real terminal: start-up, the first menus and leaving,
// seen through tmux as a person would see them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tmux_session.h"

namespace quorbit::tmux {
namespace {

// The text of one row of the pane from a column on (1-based), counted in
// characters, not bytes.
std::string rowFrom(const std::vector<std::string>& rows, int row, int column, std::size_t length) {
    if (row < 1 || row > static_cast<int>(rows.size())) return {};
    const std::string& line = rows[row - 1];
    std::size_t at = 0;
    for (int c = 1; c < column && at < line.size(); ++c) {
        ++at;
        while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) ++at;
    }
    std::string out;
    std::size_t taken = 0;
    while (at < line.size() && taken < length) {
        out += line[at++];
        while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) out += line[at++];
        ++taken;
    }
    return out;
}

// The parameters of the escape codes written right before a text, as
// ";p1;p2;...;" so a test can look for one of them.
std::string colourCodesBefore(const std::string& escaped, const std::string& text) {
    std::size_t end = escaped.find(text);
    std::string codes = ";";
    while (end != std::string::npos && end > 0 && escaped[end - 1] == 'm') {
        const std::size_t start = escaped.rfind("\x1b[", end - 1);
        if (start == std::string::npos || start + 2 > end - 1) break;
        codes += escaped.substr(start + 2, end - 1 - (start + 2)) + ";";
        end = start;
    }
    return codes;
}

class ProgramTest : public testing::Test {
protected:
    void SetUp() override {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
        char pattern[] = "/tmp/quorbit-program-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        home_ = pattern;
    }
    void TearDown() override {
        session_.reset();
        if (!home_.empty()) std::filesystem::remove_all(home_);
    }

    void install(const std::string& colour) {
        const ProgramResult setup =
            runProgram({QUORBIT_SETUP_BINARY, "--home", home_, "--defaults", "--colour", colour});
        ASSERT_EQ(setup.status, 0) << setup.output;
    }

    // The program in an 80 x 25 pane; the shell reports its exit status and
    // whether echo is back on once it has ended.
    void start() {
        SessionOptions options;
        options.environment = {"QUORBIT_HOME=" + home_};
        session_ = std::make_unique<TmuxSession>(
            std::string(QUORBIT_BINARY) + "; echo \"EXIT=$?\"; stty -a | grep -q ' echo ' && echo ECHO-ON",
            options);
    }

    TmuxSession& pane() { return *session_; }

    std::string home_;
    std::unique_ptr<TmuxSession> session_;
};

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
    ASSERT_TRUE(pane().waitForText("EXIT=0"));
    EXPECT_TRUE(pane().waitForText("ECHO-ON"));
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
    ASSERT_TRUE(pane().waitForText("EXIT=1"));
    const std::string screen = pane().captureAll();
    EXPECT_NE(screen.find(home_ + "/FOLIO does not exist"), std::string::npos) << screen;
    EXPECT_NE(screen.find("./run"), std::string::npos);
    EXPECT_TRUE(pane().waitForText("ECHO-ON"));
}

}  // namespace
}  // namespace quorbit::tmux
