// The real front end in a real terminal: the probe's test card in tmux.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tmux_session.h"

namespace quorbit::tmux {
namespace {

// One glyph for each code the probe writes, in code order: 1 to 31 here, 176 to 223 in the next
// constant and 254 in the last.
const std::string CardRow2 = "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
const std::string CardRow4 = "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀";
const std::string CardRow6 = "■";
// Besides being compared, this text is what start() waits for as the sign that the card has been
// drawn.
const std::string Yellow = "YELLOW ON BRIGHT BLUE";

// The parameters of the SGR codes written right before the text (an empty
// text: at the end).
std::vector<std::string> sgrBefore(const std::string& escaped, const std::string& text) {
    std::vector<std::string> parameters;
    // A text that is not found gives npos, which skips the loop and returns an empty list.
    std::size_t end = text.empty() ? escaped.size() : escaped.find(text);
    // Goes backwards over codes that touch each other. With "\x1b[1;33m\x1b[44m" before the text,
    // the result is 44, 1, 33: the nearest code first, each code's own parameters in order.
    while (end != std::string::npos && end > 0 && escaped[end - 1] == 'm') {
        const std::size_t start = escaped.rfind("\x1b[", end - 1);
        if (start == std::string::npos) break;
        std::string codes = escaped.substr(start + 2, end - 1 - (start + 2));
        // The added semicolon ends the last parameter like the others, so "1;33" splits into "1"
        // and "33" with one search.
        codes += ';';
        for (std::size_t from = 0, semi; (semi = codes.find(';', from)) != std::string::npos; from = semi + 1)
            parameters.push_back(codes.substr(from, semi - from));
        end = start;
    }
    return parameters;
}

// Compares whole parameters, so "4" does not match "44".
bool has(const std::vector<std::string>& parameters, const std::string& p) {
    return std::find(parameters.begin(), parameters.end(), p) != parameters.end();
}

// Gives each test its own directory and its own tmux session. The tests call start() themselves,
// since many need options that must be set before the probe runs.
class ProbeTest : public testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp() with dir_ still empty and tmux_ null; TearDown() runs all
        // the same and copes with both.
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
        // An array, not a pointer to a literal, because mkdtemp() writes the chosen name over the
        // X's.
        char pattern[] = "/tmp/quorbit-probe-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The session goes first, so that its shell and probe are not still using the directory
        // when it is removed.
        tmux_.reset();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    // The probe runs in a shell of its own that writes its pid (exec keeps
    // it), then the outer shell reports how it ended and whether the
    // terminal is back in its normal mode.
    void start(SessionOptions options = {}) {
        const std::string pidFile = dir_ + "/pid";
        // Quoted twice: the paths for the inner shell here, then the whole line for the outer
        // shell below.
        const std::string inner =
            "echo $$ > " + shellQuote(pidFile) + "; exec " + shellQuote(QUORBIT_PROBE_BINARY);
        // The blanks in the patterns matter: stty prints a mode that is off as "-echo", which '
        // echo ' does not match. A probe killed by a signal reaches $? as 128 plus the signal's
        // number.
        const std::string command = "sh -c " + shellQuote(inner) +
                                    "; echo PROBE-EXIT=$?; "
                                    "if stty -a | grep -q -- ' echo ' && stty -a | grep -q -- ' icanon '; "
                                    "then echo TERMINAL-RESTORED; fi; echo SHELL-WAITING; read line";
        tmux_ = std::make_unique<TmuxSession>(command, options);
        // A failure here ends start() but not the test that called it.
        ASSERT_TRUE(tmux_->waitForText(Yellow)) << tmux_->capture();
    }

    // Gives 0 when the file is missing or holds no number. Callers must check for that before they
    // use the pid.
    pid_t probePid() const {
        std::ifstream in(dir_ + "/pid");
        pid_t pid = 0;
        in >> pid;
        return pid;
    }

    // Waits for the outer shell's report and checks the pane is back to
    // normal: cooked mode with echo, the normal screen, a visible cursor.
    // The shell then waits for a line, so that the pane is still alive
    // (tmux hides the cursor of a dead pane).
    void expectEndedRestored(int status) {
        // This is the last line the outer shell prints, so once it shows, the exit status and the
        // mode report are there as well.
        ASSERT_TRUE(tmux_->waitForText("SHELL-WAITING")) << tmux_->capture();
        const std::string report = tmux_->capture();
        // The newline ends the number: without it a status of 1 would also be found in
        // "PROBE-EXIT=134".
        EXPECT_NE(report.find("PROBE-EXIT=" + std::to_string(status) + "\n"), std::string::npos) << report;
        EXPECT_NE(report.find("TERMINAL-RESTORED"), std::string::npos) << report;
        EXPECT_EQ(tmux_->format("#{alternate_on}"), "0");
        EXPECT_EQ(tmux_->format("#{cursor_flag}"), "1");
    }

    std::string dir_;
    std::unique_ptr<TmuxSession> tmux_;
};

TEST_F(ProbeTest, CodePageGlyphsAppearExactly) {
    start();
    const std::vector<std::string> rows = tmux_->rows();
    ASSERT_EQ(rows.size(), 25u);
    // The list counts from 0, so row 2 of the card is rows[1].
    EXPECT_EQ(rows[1], CardRow2);
    EXPECT_EQ(rows[3], CardRow4);
    EXPECT_EQ(rows[5], CardRow6);
    EXPECT_EQ(rows[7], Yellow);
}

TEST_F(ProbeTest, ALargerTerminalShowsTheScreenCentredInTheBorderColour) {
    SessionOptions options;
    options.size = {100, 30};
    start(options);
    const std::vector<std::string> rows = tmux_->rows();
    ASSERT_EQ(rows.size(), 30u);
    // The screen is 80 by 25, so 100 columns leave (100 - 80) / 2 = 10 blanks on the left, and 30
    // rows leave (30 - 25) / 2 = 2 rows above. Those 2 are added to each row index below.
    const std::string margin(10, ' ');
    EXPECT_EQ(rows[2 + 1], margin + CardRow2);
    EXPECT_EQ(rows[2 + 7], margin + Yellow);
    // The top rows are all border: blue (DOS 1) behind blanks.
    const std::string escaped = tmux_->captureWithEscapes();
    // Cut to one line because an empty text makes sgrBefore() read the codes at the very end of
    // what it is given.
    const std::string firstRow = escaped.substr(0, escaped.find('\n'));
    EXPECT_TRUE(has(sgrBefore(firstRow, ""), "44")) << testing::PrintToString(firstRow);
}

struct ColourCase {
    std::string terminal;
    std::vector<std::string> yellowText;  // any of these SGR parameter lists
    std::vector<std::string> brightBlue;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter instead
// of its raw bytes.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.terminal; }

class ProbeColours : public ProbeTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(ProbeColours, StandardColoursShowAsYellowOnBrightBlue) {
    SessionOptions options;
    options.terminalType = GetParam().terminal;
    start(options);
    const std::vector<std::string> sgr = sgrBefore(tmux_->captureWithEscapes(), Yellow);
    // Each listed parameter has to be present: the "screen" case needs 1 and 33 for the text as
    // well as 44 for the background.
    for (const auto* wanted : {&GetParam().yellowText, &GetParam().brightBlue})
        for (const std::string& p : *wanted)
            EXPECT_TRUE(has(sgr, p)) << p << " in " << testing::PrintToString(sgr);
}

INSTANTIATE_TEST_SUITE_P(Terminals, ProbeColours,
                         testing::Values(
                             // 16 colours: bright yellow 93 on bright blue 104.
                             ColourCase{"tmux-256color", {"93"}, {"104"}},
                             // 8 colours: bold brown on blue.
                             ColourCase{"screen", {"1", "33"}, {"44"}}));

// One key and the line the probe should show for it. Named keys such as "F1" go through
// sendKeys(), plain characters through sendText().
struct KeyCase {
    std::vector<std::string> tmuxKeys;  // empty: type the text instead
    std::string text;
    std::string shown;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << (c.tmuxKeys.empty() ? c.text : c.tmuxKeys.front()) << " -> " << c.shown;
}

// The parameter is a whole list, so one probe decodes a group of keys in turn instead of being
// started anew for each key.
class ProbeKeys : public ProbeTest, public testing::WithParamInterface<std::vector<KeyCase>> {};

TEST_P(ProbeKeys, DecodeAsThePcKeyboardWould) {
    start();
    for (const KeyCase& k : GetParam()) {
        // A different key first, so that each expected line is new.
        tmux_->sendText("x");
        // 120 is the code of 'x'. Waiting for it makes sure the line of the key before has been
        // replaced.
        ASSERT_TRUE(tmux_->waitForText("KEY 120 0")) << tmux_->capture();
        k.tmuxKeys.empty() ? tmux_->sendText(k.text) : tmux_->sendKeys(k.tmuxKeys);
        EXPECT_TRUE(tmux_->waitForText(k.shown)) << testing::PrintToString(k) << "\n" << tmux_->capture();
    }
}

// Function keys have code 0 and scan codes in a row from 59, so F5 is 59 + 4 = 63. Alt with a
// digit stands for a function key, Alt-0 for F10. The é is 130 in code page 437; the € has no
// place there, so the line of the x before it is expected to stay.
INSTANTIATE_TEST_SUITE_P(Keys, ProbeKeys,
                         testing::Values(std::vector<KeyCase>{{{"F1"}, "", "KEY 0 59"},
                                                              {{"M-1"}, "", "KEY 0 59"},
                                                              {{"F5"}, "", "KEY 0 63"},
                                                              {{"F10"}, "", "KEY 0 68"},
                                                              {{"M-0"}, "", "KEY 0 68"}},
                                         std::vector<KeyCase>{{{"Up"}, "", "KEY 0 72"},
                                                              {{"Down"}, "", "KEY 0 80"},
                                                              {{"Left"}, "", "KEY 0 75"},
                                                              {{"Right"}, "", "KEY 0 77"},
                                                              {{"Home"}, "", "KEY 0 71"},
                                                              {{"End"}, "", "KEY 0 79"},
                                                              {{"PPage"}, "", "KEY 0 73"},
                                                              {{"NPage"}, "", "KEY 0 81"},
                                                              {{"IC"}, "", "KEY 0 82"},
                                                              {{"DC"}, "", "KEY 0 83"}},
                                         std::vector<KeyCase>{{{"Enter"}, "", "KEY 13 0"},
                                                              {{"BSpace"}, "", "KEY 8 0"},
                                                              {{"Tab"}, "", "KEY 9 0"},
                                                              {{"C-c"}, "", "KEY 3 0"},
                                                              {{"Escape"}, "", "KEY 27 0"},
                                                              {{}, "é", "KEY 130 0"},
                                                              {{}, "€", "KEY 120 0"}}));

// Keys typed at the notice would act on a screen the user cannot see: they
// are dropped, and the screen comes back as it was.
TEST_F(ProbeTest, ATooSmallTerminalShowsANoticeUntilEnlargedAndKeysTypedMeanwhileDoNothing) {
    start();
    const std::string card = tmux_->capture();
    tmux_->resize({10, 5});
    // The notice must be up before keys are typed, or they would reach the card and be shown.
    ASSERT_TRUE(tmux_->waitForText("Enlarge")) << tmux_->capture();
    tmux_->sendText("x");
    tmux_->sendKeys({"Down"});
    tmux_->resize({80, 25});
    // The whole pane is compared: a key that got through would have left a KEY line on row 12.
    EXPECT_TRUE(tmux_->waitUntil([&](const std::string& s) { return s == card; }))
        << tmux_->capture() << "\nexpected:\n"
        << card;
    // Shows that the keyboard works again after the enlargement and that dropping keys has ended.
    tmux_->sendText("y");
    EXPECT_TRUE(tmux_->waitForText("KEY 121 0")) << tmux_->capture();
}

TEST_F(ProbeTest, GraphicsShowAsBrailleAndTheCardComesBack) {
    start();
    const std::string card = tmux_->capture();
    tmux_->sendText("g");
    // This graphics mode has 40 columns on an 80-column terminal, so each character takes two
    // places and a blank follows each letter.
    ASSERT_TRUE(tmux_->waitForText("G R A P H I C S")) << tmux_->capture();
    EXPECT_NE(tmux_->capture().find("⠤"), std::string::npos) << tmux_->capture();  // the top of the box
    tmux_->sendText("g");
    // The second 'g' draws the card afresh, with mode, colours and all rows set again, so the pane
    // must equal the first capture.
    EXPECT_TRUE(tmux_->waitUntil([&](const std::string& s) { return s == card; })) << tmux_->capture();
}

TEST_F(ProbeTest, TheBellRingsTheTerminalBell) {
    start();
    // The flag has to start at 0, or finding 1 afterwards would prove nothing.
    EXPECT_EQ(tmux_->format("#{window_bell_flag}"), "0");
    tmux_->sendText("b");
    EXPECT_TRUE(tmux_->waitForFormat("#{window_bell_flag}", "1"));
}

TEST_F(ProbeTest, AReleasedTerminalIsInItsNormalModeAndIsRepaintedWhenTakenBack) {
    const std::string stty = dir_ + "/stty";
    SessionOptions options;
    // The probe runs this command between release() and retake(). The clear wipes the pane, so the
    // card can come back only by being painted again.
    options.environment = {"QUORBIT_PROBE_RELEASED_COMMAND=stty -a > " + shellQuote(stty) + "; clear"};
    start(options);
    const std::string card = tmux_->capture();
    tmux_->sendText("r");
    // The pane equals the card even before 'r' is handled, so the file is needed as the sign that
    // the command has run.
    const auto repainted = [&](const std::string& s) { return s == card && std::filesystem::exists(stty); };
    EXPECT_TRUE(tmux_->waitUntil(repainted)) << tmux_->capture();
    std::ifstream in(stty);
    const std::string modes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A mode that is off is printed with a dash, so the blank in front makes sure line input is
    // on.
    EXPECT_NE(modes.find(" icanon "), std::string::npos) << modes;
    EXPECT_NE(modes.find(" echo "), std::string::npos) << modes;
    // After retake() the keyboard has to deliver keys again, not just the picture.
    tmux_->sendText("x");
    EXPECT_TRUE(tmux_->waitForText("KEY 120 0")) << tmux_->capture();
}

TEST_F(ProbeTest, QuittingLeavesTheTerminalAsItWas) {
    start();
    tmux_->sendText("q");
    expectEndedRestored(0);
}

TEST_F(ProbeTest, ACrashLeavesTheTerminalAsItWas) {
    start();
    tmux_->sendText("A");
    // abort() ends the probe by SIGABRT without returning from main(), so the terminal has to be
    // restored on another path than after 'q'.
    expectEndedRestored(128 + SIGABRT);
}

// The terminal device fails one write: the one that puts the terminal back
// (on the way out, after a crash alike), or one of a frame's.
SessionOptions failingTheWriteOf(const std::string& text) {
    SessionOptions options;
    // LD_PRELOAD loads the shim ahead of the C library, and the second variable picks the write to
    // fail by a text it contains.
    options.environment = {std::string("LD_PRELOAD=") + QUORBIT_WRITE_FAULT_SHIM,
                           "QUORBIT_FAIL_WRITE_CONTAINING=" + text};
    return options;
}

class ProbeLostRestore : public ProbeTest, public testing::WithParamInterface<std::pair<char, int>> {};

TEST_P(ProbeLostRestore, StillLeavesTheTerminalAsItWas) {
    // The card does not contain this code, so start() still succeeds. The loss comes at the end,
    // where expectEndedRestored() looks for the normal screen.
    start(failingTheWriteOf("[?1049l"));  // leaving the program's own screen
    tmux_->sendText(std::string(1, GetParam().first));
    expectEndedRestored(GetParam().second);
}

// Each pair is the key that ends the probe and the exit status it must give, so the lost write is
// tried on the orderly and on the abrupt way out.
INSTANTIATE_TEST_SUITE_P(QuitAndCrash, ProbeLostRestore,
                         testing::Values(std::pair('q', 0), std::pair('A', 128 + SIGABRT)));

TEST_F(ProbeTest, AFrameWhoseWriteFailedIsSentAgain) {
    // The text is not part of the card, so the first frame gets through and the failure hits the
    // one that shows the key.
    start(failingTheWriteOf("KEY 120 0"));
    tmux_->sendText("x");
    // No second key is sent: the line can appear only if the program sends the failed frame again
    // by itself.
    EXPECT_TRUE(tmux_->waitForText("KEY 120 0")) << tmux_->capture();
}

class ProbeSignals : public ProbeTest, public testing::WithParamInterface<int> {};

TEST_P(ProbeSignals, EndTheProbeWithTheTerminalRestored) {
    start();
    const pid_t pid = probePid();
    // Must come before kill(): a pid of 0 would send the signal to the test's own process group.
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, GetParam()), 0);
    // The probe catches the signal and returns a status of its own, in the form a shell uses: 128
    // + 15 = 143 for SIGTERM.
    expectEndedRestored(128 + GetParam());
}

// SIGINT is sent as a signal here. Typed as Ctrl-C it is an ordinary key to the probe, code 3 in
// the key cases above.
INSTANTIATE_TEST_SUITE_P(Signals, ProbeSignals, testing::Values(SIGTERM, SIGHUP, SIGINT));

}  // namespace
}  // namespace quorbit::tmux
