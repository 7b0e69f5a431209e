/*
 * Runs showMenu against a scripted keyboard and a screen model to pin how a menu draws itself,
 * moves its bar, returns a choice and reacts to function keys. A test scripts its keys first and
 * then calls choose, which gives back the choice, or waitIn, which expects the script to run out
 * and leaves the screen as it stands while the menu waits for a key. A script for choose has to
 * end the menu, or ScriptEnded escapes into the test. Afterwards the bench still holds the screen,
 * the bell count and the unread keys for checking.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "shell/console.h"
#include "shell/hot_keys.h"
#include "shell/menu_engine.h"
#include "shell/transfer.h"
#include "tests/shell/menu_fixture.h"

namespace quorbit {
namespace {

using testing::firstColumnNotIn;
using testing::MenuBench;
using testing::sameScreen;

constexpr Key Up = Key::extended(scan::Up);
constexpr Key Down = Key::extended(scan::Down);
constexpr Key Enter = Key::ordinary(keycode::Enter);
constexpr Key Escape = Key::ordinary(keycode::Escape);
Key typed(char c) { return Key::ordinary(static_cast<std::uint8_t>(c)); }

// The codes passed here lie above 127, so the char may be negative; the byte is still the one the
// screen text is compared with.
std::string cp437(int code, int times = 1) {
    return std::string(static_cast<std::size_t>(times), static_cast<char>(code));
}

// The introductory menu: box from row 3, column 14 to row 16, column 67;
// lines on rows 6 to 15 from column 17, their key letters in column 64.
constexpr int IntroTextColumn = 17;
constexpr int IntroKeyColumn = 64;
constexpr int IntroLastRow = 15;
int introRow(int line) { return 5 + line; }
// These are the positions of the spaces in the key string "CW RDU P S" further down; the bar skips
// them.
bool introBlank(int line) { return line == 3 || line == 7 || line == 9; }

TEST(MenuDrawing, IntroductoryMenuDrawsItsBoxTitleLinesAndKeyLettersOverTheScreen) {
    MenuBench b;
    b.screen.setColours(14, 9);
    // With an x in every cell beforehand, a write outside the box shows up, and so does a cell
    // inside it that the menu forgot to clear.
    for (int row = 1; row <= Screen::Rows; ++row) {
        b.screen.locate(row, 1);
        b.screen.write(std::string(Screen::Columns, 'x'));
    }
    // The window left by the caller is smaller than the box, which begins above it at row 3. The
    // last two checks of this test expect the menu to have opened it to the whole screen.
    b.screen.setTextWindow(5, 20);
    b.waitIn(MenuId::Introductory);
    const Screen& s = b.screen;

    EXPECT_EQ(s.text(3, 14, 54), cp437(218) + cp437(196, 52) + cp437(191));
    // The title has 17 characters, so it starts at (14 + 67 - 17) / 2 = 32. That leaves 17 blanks
    // after the border in column 14 and 18 before the one in column 67.
    EXPECT_EQ(s.text(4, 14, 54),
              cp437(179) + std::string(17, ' ') + "INTRODUCTORY MENU" + std::string(18, ' ') + cp437(179));
    EXPECT_EQ(s.text(5, 14, 54), cp437(198) + cp437(205, 52) + cp437(181));
    EXPECT_EQ(s.text(6, 14, 54),
              cp437(179) + "  TO CREATE A NEW ACCOUNT ---------------- PRESS C  " + cp437(179));
    EXPECT_EQ(s.text(7, 14, 54),
              cp437(179) + "  TO WORK WITH AN ACCOUNT (ACCT. LIST) --- PRESS W  " + cp437(179));
    EXPECT_EQ(s.text(8, 14, 54), cp437(179) + std::string(52, ' ') + cp437(179));
    EXPECT_EQ(s.text(13, 14, 54),
              cp437(179) + "  SUPPLEMENTARY PROGRAMS ----------------- PRESS P  " + cp437(179));
    EXPECT_EQ(s.text(15, 14, 54),
              cp437(179) + "  TO RETURN TO SYSTEM -------------------- PRESS S  " + cp437(179));
    EXPECT_EQ(s.text(16, 14, 54), cp437(192) + cp437(196, 52) + cp437(217));

    // Nothing outside the box is touched.
    EXPECT_EQ(s.text(2, 14, 54), std::string(54, 'x'));
    EXPECT_EQ(s.text(17, 14, 54), std::string(54, 'x'));
    EXPECT_EQ(s.text(10, 1, 13), std::string(13, 'x'));
    EXPECT_EQ(s.text(10, 68, 13), std::string(13, 'x'));
    EXPECT_EQ(s.at(10, 13).bg, 9);

    // 0 on 15 throughout, but the key letters and the bar (on the last line)
    // in 15 on 1.
    for (int row = 3; row <= 16; ++row) {
        for (int column = 14; column <= 67; ++column) {
            // The reverse of introRow. The title rows and borders give -2 to 0 or 11, which the
            // range test on the next line rules out as menu lines.
            const int line = row - 5;
            const bool keyLetter = line >= 1 && line <= 10 && !introBlank(line) && column == IntroKeyColumn;
            // The choice was empty, so the bar is on the last line. It spans columns 17 to 64 and
            // thus includes that line's key letter.
            const bool bar = row == IntroLastRow && column >= IntroTextColumn && column <= IntroKeyColumn;
            const bool highlighted = keyLetter || bar;
            EXPECT_EQ(s.at(row, column).fg, highlighted ? 15 : 0) << row << "," << column;
            EXPECT_EQ(s.at(row, column).bg, highlighted ? 1 : 15) << row << "," << column;
        }
    }
    EXPECT_EQ(s.windowTop(), 1);
    EXPECT_EQ(s.windowBottom(), Screen::Rows);
}

TEST(MenuDrawing, TitleIsCentredByIntegerDivision) {
    MenuBench b;
    b.waitIn(MenuId::Printing);
    // (16 + 64 - 13) / 2 = 33, on the row under the top border at row 8.
    EXPECT_EQ(b.screen.text(9, 32, 15), " PRINTING MENU ");
}

// The choice handed to the menu and the line, counted from 1, on which the bar must then start.
struct StartCase {
    std::string choice;
    int line;
};

TEST(MenuSelecting, TheBarStartsOnTheLineTheChoiceNamesElseOnTheLast) {
    const std::vector<StartCase> cases{
        {"", 10}, {"W", 2}, {"C", 1}, {"S", 10}, {"Q", 10}, {" ", 10}, {"P", 8},
    };
    const std::string keys = "CW RDU P S";
    for (const StartCase& c : cases) {
        SCOPED_TRACE("choice \"" + c.choice + "\"");
        MenuBench b;
        // Enter takes the line under the bar, so the returned key proves where the bar started.
        // The menu stays on the screen after it returns, which lets the loop below look at the
        // colours as well.
        b.keys.press(Enter);
        EXPECT_EQ(b.choose(MenuId::Introductory, c.choice), std::string(1, keys[c.line - 1]));
        for (int line = 1; line <= 10; ++line) {
            if (introBlank(line)) continue;
            const int row = introRow(line);
            // Columns count from 1, so a result of 0 can only mean that all 48 cells, columns 17
            // to 64, have the bar's colours. For the other lines the first text cell is enough, as
            // their key letters are highlighted anyway.
            if (line == c.line)
                EXPECT_EQ(firstColumnNotIn(b.screen, row, IntroTextColumn, 48, 15, 1), 0)
                    << "bar on line " << line;
            else
                EXPECT_EQ(b.screen.at(row, IntroTextColumn).bg, 15) << "bar on line " << line;
        }
    }
}

// The bar starts on the line that start names, the keys are played in order, and chosen is the
// choice expected back.
struct MoveCase {
    const char* what;
    MenuId menu;
    std::string start;
    std::vector<Key> keys;
    std::string chosen;
};

TEST(MenuSelecting, ArrowsWrapAndSkipBlankLinesEnterAndKeysChoose) {
    const std::vector<MoveCase> cases{
        {"up from line 1 wraps to the last", MenuId::Introductory, "C", {Up, Enter}, "S"},
        {"down from the last wraps to line 1", MenuId::Introductory, "", {Down, Enter}, "C"},
        {"down skips a blank line", MenuId::Introductory, "W", {Down, Enter}, "R"},
        {"up skips a blank line", MenuId::Introductory, "R", {Up, Enter}, "W"},
        {"up from the last skips blank lines", MenuId::Introductory, "", {Up, Up, Up, Enter}, "D"},
        {"down from line 1 lands on line 3", MenuId::AccountMaster, "1", {Down, Enter}, "2"},
        {"up from the last lands on line 10", MenuId::AccountMaster, "M", {Up, Enter}, "7"},
        {"a menu without blank lines", MenuId::NotePad, "", {Down, Down, Enter}, "2"},
        {"bell keys leave the bar where it is", MenuId::Introductory, "W", {Escape, typed('z'), Enter}, "W"},
        {"lower-case letter", MenuId::Introductory, "", {typed('w')}, "W"},
        {"upper-case letter", MenuId::Introductory, "W", {typed('D')}, "D"},
        {"digit", MenuId::AccountMaster, "", {typed('4')}, "4"},
        {"lower-case m", MenuId::AccountMaster, "1", {typed('m')}, "M"},
        {"a key after moving", MenuId::Editing, "", {Up, Up, typed('1')}, "1"},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        MenuBench b;
        for (const Key k : c.keys) b.keys.press(k);
        EXPECT_EQ(b.choose(c.menu, c.start), c.chosen);
        // A menu that returned too early would leave keys in the script, even if its choice
        // happened to be right.
        EXPECT_EQ(b.keys.pending(), 0u);
    }
}

TEST(MenuSelecting, AKeyChoosesAtOnceWithTheBarMovedToItsLine) {
    MenuBench b;
    b.keys.press(typed('u')).press(Enter);
    EXPECT_EQ(b.choose(MenuId::Introductory, "C"), "U");
    EXPECT_EQ(b.keys.pending(), 1u) << "Enter is not needed";
    const Screen& s = b.screen;
    EXPECT_EQ(firstColumnNotIn(s, introRow(6), IntroTextColumn, 48, 15, 1), 0);
    // The line the bar left keeps only its key letter marked.
    EXPECT_EQ(firstColumnNotIn(s, introRow(1), IntroTextColumn, 47, 0, 15), 0);
    EXPECT_EQ(s.at(introRow(1), IntroKeyColumn).fg, 15);
    EXPECT_EQ(s.at(introRow(1), IntroKeyColumn).bg, 1);
    EXPECT_EQ(s.foreground(), 7);
    EXPECT_EQ(s.background(), 0);
    EXPECT_EQ(s.bellCount(), 0u);
}

struct BellCase {
    const char* what;
    Key key;
};

TEST(MenuSelecting, KeysThatChooseNothingOnlyRingTheBell) {
    const std::vector<BellCase> cases{
        {"Escape", Escape},
        {"Backspace", Key::ordinary(keycode::Backspace)},
        {"Home", Key::extended(scan::Home)},
        {"Left", Key::extended(scan::Left)},
        {"PgDn", Key::extended(scan::PgDn)},
        {"a letter that is no key", typed('x')},
        {"a digit", typed('5')},
        {"a space, the key of the blank lines", typed(' ')},
        {"Tab", Key::ordinary(keycode::Tab)},
        {"code 255", Key::ordinary(255)},
        {"unarmed F2", functionKey(2)},
        {"unarmed F10", functionKey(10)},
        {"disarmed F1", functionKey(1)},
    };
    // The reference is the same menu with its bar on W and no key pressed; a key that chooses
    // nothing must leave exactly this screen, cursor included.
    MenuBench before;
    before.waitIn(MenuId::Introductory, "W");
    for (const BellCase& c : cases) {
        SCOPED_TRACE(c.what);
        MenuBench b;
        // F1 is armed and then disarmed, so its case shows that disarming leaves nothing behind:
        // it must ring the bell like a function key that was never armed.
        b.app.hotKeys.arm(1, HotKeyAction::escape([](App&) {}));
        b.app.hotKeys.disarm(1);
        b.keys.press(c.key);
        b.waitIn(MenuId::Introductory, "W");
        EXPECT_EQ(b.screen.bellCount(), 1u);
        EXPECT_EQ(b.screen.dump(), before.screen.dump());
        EXPECT_TRUE(sameScreen(b.screen, before.screen));
    }
}

// Every key code there is, ordinary and extended: each either chooses a key
// of the menu, moves the bar or rings the bell.
TEST(MenuSelecting, AnyKeyCodeIsSafe) {
    // The spaces of the blank lines are left out on purpose, so the space key is expected to ring
    // the bell.
    const std::string keys = "CWRDUPS";
    for (int code = 0; code <= 255; ++code) {
        for (const bool extended : {false, true}) {
            const auto byte = static_cast<std::uint8_t>(code);
            const Key key = extended ? Key::extended(byte) : Key::ordinary(byte);
            SCOPED_TRACE((extended ? "scan " : "code ") + std::to_string(code));
            MenuBench b;
            // The Enter ends the menu when the key under test only moves the bar or rings the
            // bell. When that key chooses, the Enter is not needed.
            b.keys.press(key).press(Enter);
            const char upper = static_cast<char>(std::toupper(code));
            // The bar starts on S, the last line. Up therefore gives P, Down wraps to C, and a key
            // that does nothing leaves S for the Enter to choose. An extended key whose byte
            // equals a letter's code must ring the bell, not choose that letter.
            std::string want = "S";
            unsigned bells = 0;
            if (key == Up)
                want = "P";
            else if (key == Down)
                want = "C";
            else if (!key.isExtended() && code < 128 && keys.find(upper) != std::string::npos)
                want = std::string(1, upper);
            else if (key != Enter)
                bells = 1;
            EXPECT_EQ(b.choose(MenuId::Introductory, ""), want);
            EXPECT_EQ(b.screen.bellCount(), bells);
        }
    }
}

TEST(MenuSelecting, LeavesColoursSevenOnZeroAndTheWholeScreenAsTextArea) {
    MenuBench b;
    // The menu does not give the caller these settings back; it ends with fixed ones, whatever was
    // set before.
    b.screen.setColours(14, 9);
    b.screen.setTextWindow(3, 12);
    b.keys.press(Enter);
    EXPECT_EQ(b.choose(MenuId::NetWorth, "7"), "7");
    EXPECT_EQ(b.screen.foreground(), 7);
    EXPECT_EQ(b.screen.background(), 0);
    EXPECT_EQ(b.screen.windowTop(), 1);
    EXPECT_EQ(b.screen.windowBottom(), Screen::Rows);
}

TEST(MenuHotKeys, AnArmedEscapeKeyLeavesTheMenuForGood) {
    MenuBench b;
    bool reached = false;
    b.app.hotKeys.arm(3, HotKeyAction::escape([&](App&) { reached = true; }));
    b.keys.fkey(3).press(Enter);
    std::string choice = "W";
    try {
        // Called directly and not through choose, because the menu is expected to end by throwing
        // a Transfer. Returning normally is the failure.
        showMenu(b.app, b.menu(MenuId::Introductory), choice);
        ADD_FAILURE() << "the menu returned " << choice;
    } catch (const Transfer& transfer) {
        // The Transfer carries the action out of the menu, and next runs it here, after showMenu
        // has been left.
        transfer.next(b.app);
    }
    EXPECT_TRUE(reached);
    EXPECT_EQ(b.keys.pending(), 1u);
    EXPECT_EQ(b.screen.bellCount(), 0u);
}

TEST(MenuHotKeys, AfterAPopUpTheMenuIsDrawnAgainAndCarriesOnWhereItWas) {
    // The same moves without a pop-up give the screen and choice to compare with: Down from 4
    // lands on 5.
    MenuBench plain;
    plain.keys.press(Down).press(Enter);
    ASSERT_EQ(plain.choose(MenuId::AccountMaster, "4"), "5");

    MenuBench b;
    int shown = 0;
    b.app.hotKeys.arm(4, HotKeyAction::popUp([&](App& app) {
                          ++shown;
                          // The pop-up leaves its window, colours and text behind without tidying
                          // up, so the menu itself has to put everything right when it carries on.
                          app.screen().setTextWindow(5, 18);
                          app.screen().setColours(14, 9);
                          writeAt(app, 11, 20, "THE LIST OF INVESTMENTS OVER THE MENU");
                          writeAt(app, 15, 10, std::string(60, '-'));
                      }));
    // Down comes before F4, so the bar is already on 5 when the pop-up opens. A menu that started
    // afresh from its first choice would return 4.
    b.keys.press(Down).fkey(4).press(Enter);
    EXPECT_EQ(b.choose(MenuId::AccountMaster, "4"), "5");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(b.screen.bellCount(), 0u);
    EXPECT_TRUE(sameScreen(b.screen, plain.screen));
    EXPECT_EQ(b.screen.windowBottom(), Screen::Rows);
}

}  // namespace
}  // namespace quorbit
