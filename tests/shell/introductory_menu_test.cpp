/*
 * Checks the introductory menu: moving its bar, the keys it takes or refuses, and the ways out of
 * it. Each test builds a new Scenario, queues a blank to get past the opening screens, and lets
 * run play the queued keys until the program waits for more or ends. Tests that compare before and
 * after run once to reach the menu, then press the key under test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/shell_loop.h"
#include "tests/support/scenario.h"

namespace quorbit {
namespace {

using testing::Scenario;

constexpr const char* LineS = "TO RETURN TO SYSTEM -------------------- PRESS S";
constexpr const char* LineC = "TO CREATE A NEW ACCOUNT ---------------- PRESS C";

// Past the opening screens into the introductory menu.
void toMenu(Scenario& s) { s.keys.press(Key::ordinary(' ')); }

// How the menu looks is in its expected screen.
TEST(IntroductoryMenu, IsShownInTheDataDirectory) {
    Scenario s;
    toMenu(s);
    s.run();
    EXPECT_EQ(s.drive.currentDirectory(), "C:\\FOLIO");
}

TEST(IntroductoryMenu, DownFromTheLastLineLandsOnTheFirst) {
    Scenario s;
    toMenu(s);
    for (int i = 0; i < 5; ++i) s.keys.press(Key::extended(scan::Down));  // W to R D U P S (blanks skipped)
    s.run();
    EXPECT_TRUE(s.shows(15, 17, LineS));
    // Background 1 marks the line with the bar, 15 a line without it. Checking this row again
    // after the next Down shows that the bar left no copy behind.
    EXPECT_EQ(s.at(15, 17).bg, 1);
    s.keys.press(Key::extended(scan::Down));
    s.run();
    EXPECT_EQ(s.at(6, 17).bg, 1) << "the bar is on the first line";
    EXPECT_TRUE(s.shows(6, 17, LineC));
    EXPECT_EQ(s.at(15, 17).bg, 15);
}

TEST(IntroductoryMenu, SLeavesTheProgramWithStatusZeroInTheRootDirectory) {
    for (char key : {'s', 'S'}) {
        Scenario s;
        toMenu(s);
        s.keys.press(Key::ordinary(static_cast<std::uint8_t>(key)));
        s.run();
        EXPECT_TRUE(s.programEnded());
        EXPECT_EQ(s.exitStatus(), 0);
        EXPECT_EQ(s.drive.currentDirectory(), "C:\\");
        EXPECT_EQ(s.screen.border(), 1);
        // The cell is compared whole, so the colours of the cleared screen count too. The dump of
        // 25 bare line ends then shows that every row is blank.
        EXPECT_EQ(s.at(1, 1), (Cell{' ', 14, 9}));
        EXPECT_EQ(s.screen.dump(), std::string(25, '\n'));
    }
}

TEST(IntroductoryMenu, KeysThatAreNotMenuKeysOnlySoundTheBell) {
    const Key keys[] = {Key::ordinary(27),  Key::ordinary(8),  Key::extended(scan::Home), Key::ordinary('9'),
                        Key::ordinary('x'), Key::extended(70), Key::ordinary(0xFF),       Key::ordinary(1)};
    for (const Key key : keys) {
        Scenario s;
        toMenu(s);
        s.run();
        const std::string before = s.screen.dump();
        // The bar shows in a cell's colours, so one of its cells is kept whole to notice a change.
        const Cell bar = s.at(7, 17);
        const unsigned bells = s.screen.bellCount();
        s.keys.press(key);
        s.run();
        EXPECT_EQ(s.screen.bellCount(), bells + 1) << int(key.code) << "/" << int(key.scan);
        EXPECT_EQ(s.screen.dump(), before);
        EXPECT_EQ(s.at(7, 17), bar);
    }
}

TEST(IntroductoryMenu, TheAccountChoicesStartTheirFlows) {
    struct Case {
        char key;
        int row, column;
        const char* text;
    };
    // The scenario starts without accounts, so W answers with a message instead of asking for a
    // number.
    const Case cases[] = {
        {'c', 5, 20, "** ESTABLISHING A NEW ACCOUNT  **"},
        {'w', 10, 22, "NO ACCOUNTS EXIST - PRESS ENTER."},
        {'r', 10, 26, " ENTER THE ACCOUNT NUMBER "},
        {'d', 10, 26, "DELETE WHAT ACCOUNT NUMBER "},
    };
    for (const Case& c : cases) {
        Scenario s;
        toMenu(s);
        s.keys.press(Key::ordinary(static_cast<std::uint8_t>(c.key)));
        s.run();
        EXPECT_TRUE(s.shows(c.row, c.column, c.text)) << c.key;
        s.keys.fkey(1).enter();  // F1 in a line entry acts after Enter
        s.run();
        EXPECT_TRUE(s.shows(4, 32, "INTRODUCTORY MENU")) << c.key;
    }
}

TEST(IntroductoryMenu, PHandsControlToTheSupplementaryProgram) {
    Scenario s;
    toMenu(s);
    s.keys.press(Key::ordinary('p'));
    s.run();
    EXPECT_TRUE(s.programEnded());
    // The process double records the program that would take over instead of starting it, so its
    // path can be read afterwards.
    EXPECT_EQ(s.process.replacement(), s.hostPath("FOLIO/SUPLPROG").string());
    EXPECT_EQ(s.process.workingDirectory(), s.hostPath("FOLIO").string())
        << "it starts in the data directory";
}

TEST(IntroductoryMenu, ASupplementaryProgramThatCannotStartGivesTheShellErrorTrap) {
    Scenario s;
    // Set before the key is played, because P tries the hand-over at once. The program must then
    // go on: the trap shows and the menu comes back.
    s.process.setReplacementMissing(true);
    toMenu(s);
    s.keys.press(Key::ordinary('P'));
    s.run();
    EXPECT_FALSE(s.programEnded());
    EXPECT_TRUE(s.showedDuringPause(1, 1, "UNKNOWN ERROR"));
    EXPECT_TRUE(s.shows(4, 32, "INTRODUCTORY MENU"));
    EXPECT_EQ(s.drive.currentDirectory(), "C:\\FOLIO");
}

// Every way back to this menu passes through the data directory; when it
// has gone, the program stops instead of going round the error trap for ever.
TEST(IntroductoryMenu, ADataDirectoryTakenAwayStopsTheProgram) {
    Scenario s;
    toMenu(s);
    s.run();
    // The directory goes only after the menu is up, so the start succeeds and the W key is the
    // first to meet the loss. The trap screen still appears before the exception ends the run.
    std::filesystem::remove_all(s.hostPath("FOLIO"));
    s.keys.press(Key::ordinary('w'));
    EXPECT_THROW(s.run(), DataDirectoryMissing);
    EXPECT_TRUE(s.showedDuringPause(1, 1, "UNKNOWN ERROR"));
    // Nothing on the way out may make the directory anew.
    EXPECT_FALSE(s.fileExists("FOLIO"));
}

TEST(IntroductoryMenu, F1InTheMenuRedrawsItAnew) {
    Scenario s;
    toMenu(s);
    // Down takes the bar off W on row 7, so finding it there afterwards shows that F1 drew the
    // menu afresh.
    s.keys.press(Key::extended(scan::Down)).fkey(1);
    s.run();
    EXPECT_EQ(s.at(7, 17).bg, 1) << "the bar is back on W";
}

}  // namespace
}  // namespace quorbit
