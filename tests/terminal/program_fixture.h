#pragma once
// The real program in a tmux pane, for the terminal tests: a private drive
// root installed by the set-up program, the program started in an 80 x 25
// pane, and ways to read rows and colours back as a person sees them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/folio_files.h"
#include "tmux_session.h"

namespace quorbit::tmux {

// The text of one row of the pane from a column on (1-based), counted in
// characters, not bytes.
inline std::string rowFrom(const std::vector<std::string>& rows, int row, int column, std::size_t length) {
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
inline std::string colourCodesBefore(const std::string& escaped, const std::string& text) {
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

class ProgramTest : public ::testing::Test {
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
    void start(const std::vector<std::string>& environment = {}) {
        SessionOptions options;
        options.environment = {"QUORBIT_HOME=" + home_};
        options.environment.insert(options.environment.end(), environment.begin(), environment.end());
        session_ = std::make_unique<TmuxSession>(
            std::string(QUORBIT_BINARY) + "; echo \"EXIT=$?\"; stty -a | grep -q ' echo ' && echo ECHO-ON",
            options);
    }

    TmuxSession& pane() { return *session_; }

    // From the opening picture (in colour) and the title to the
    // introductory menu, as the user passes them.
    void passTheOpeningScreens() {
        ASSERT_TRUE(pane().waitForText("P r e s s   a n y   k e y"));
        pane().sendKeys({"Enter"});
        ASSERT_TRUE(pane().waitForText("PRESS ANY KEY TO CONTINUE"));
        pane().sendKeys({"x"});
        ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU"));
    }

    // From the opening picture to the master menu of account 1 (without a
    // password), as the user reaches it.
    void openAccountOne() {
        ASSERT_TRUE(pane().waitForText("PRESS ANY KEY TO CONTINUE"));
        pane().sendKeys({"x"});
        ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU"));
        pane().sendKeys({"w"});
        ASSERT_TRUE(pane().waitForText("LISTING OF ACCOUNT NUMBERS"));
        pane().sendKeys({"1", "Enter"});
        ASSERT_TRUE(pane().waitForText("ACCOUNT MASTER MENU"));
    }

    // From the opening picture to the whole portfolio of account 1 on the
    // screen.
    void screenThePortfolioOfAccountOne() {
        ASSERT_NO_FATAL_FAILURE(openAccountOne());
        pane().sendKeys({"4"});
        ASSERT_TRUE(pane().waitForText("SCREENING MENU"));
        pane().sendKeys({"2"});
        ASSERT_TRUE(pane().waitForText("PORTFOLIO MENU"));
        pane().sendKeys({"0"});
        ASSERT_TRUE(pane().waitForText("PORTFOLIO EXCLUSION MENU"));
        pane().sendKeys({"1"});
        ASSERT_TRUE(pane().waitForText("PORTFOLIO GAIN OR -LOSS"));
    }

    // What the shell writes once the program has ended may scroll into the
    // pane's history, so it is looked for there too.
    bool waitForShellOutput(const std::string& text) {
        return pane().waitUntil([&](const std::string& all) { return all.find(text) != std::string::npos; },
                                TmuxSession::DefaultWait, true);
    }

    // Files of the drive, by path below the drive root ("FOLIO/STORE").
    std::filesystem::path hostPath(const std::string& relative) const { return home_ + "/" + relative; }
    std::string readFile(const std::string& relative) const {
        std::ifstream in(hostPath(relative), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void writeFile(const std::string& relative, const std::string& bytes) const {
        folio().write(relative, bytes);
    }
    // The starting data of the drive: accounts, settings, investments, portfolios.
    testing::FolioFiles folio() const { return testing::FolioFiles(home_); }

    std::string home_;
    std::unique_ptr<TmuxSession> session_;
};

}  // namespace quorbit::tmux
