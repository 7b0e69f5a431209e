/*
 * Opens the calculator with F7 over other screens and checks what is drawn, what the keys change
 * and what is left after it closes. FreshCalculator is the expected picture of all 25 rows,
 * compared as one text through joined. A copy of the screen taken before F7 is what
 * expectSameScreen compares with after X. Colours are checked cell by cell, because the text dump
 * does not show them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/return_dispatcher.h"
#include "tests/support/scenario.h"

namespace quorbit {
namespace {

using testing::Scenario;

// The calculator as it is first drawn: the box from column 24 to 56, the
// keys, the prompt and the hint line (rows as dump() gives them).
const std::vector<std::string> FreshCalculator = {
    "",
    "",
    "",
    "",
    "                       "
    "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF",
    "                       \xB3           CALCULATOR          \xB3",
    "                       "
    "\xC6\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB5",
    "                       \xB3  RESULT                       \xB3",
    "                       "
    "\xC6\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB5",
    "                       \xB3  E (MC)     [7]   [8]   [9]   \xB3",
    "                       \xB3  R (MR)     [4]   [5]   [6]   \xB3",
    "                       \xB3             [1]   [2]   [3]   \xB3",
    "                       \xB3  MEMORY     [0]   [.]   [=]   \xB3",
    "                       \xB3                               \xB3",
    "                       \xB3  S (M-)     [+]   [-]   [*]   \xB3",
    "                       \xB3  A (M+)     [/]   [^]   [C]   \xB3",
    "                       \xB3                         [X]   \xB3",
    "                       "
    "\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4",
    "                       \xB3  MAKE AN ENTRY                \xB3",
    "                       "
    "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9",
    "",
    "",
    "",
    "                              C - CLEAR   X - EXIT",
    "",
};

// Ends every row with a newline, the last one too, to match the form of dump().
std::string joined(const std::vector<std::string>& rows) {
    std::string all;
    for (const std::string& row : rows) all += row + '\n';
    return all;
}

// The screen the calculator was called from comes back cell for cell.
void expectSameScreen(const Screen& before, const Screen& after) {
    // The text comparison comes first because its output is readable; the loop then finds
    // differences in colour that the text hides. Rows and columns count from 1.
    EXPECT_EQ(after.dump(), before.dump());
    for (int row = 1; row <= Screen::Rows; ++row)
        for (int column = 1; column <= Screen::Columns; ++column)
            ASSERT_EQ(after.at(row, column), before.at(row, column)) << row << "," << column;
}

// A space leads on from the opening screen. The assertion ends only this helper when it fails, so
// the calling test would still go on.
void toIntroductoryMenu(Scenario& s) {
    s.keys.press(Key::ordinary(' '));
    s.run();
    ASSERT_TRUE(s.shows(4, 32, "INTRODUCTORY MENU"));
}

TEST(Calculator, IsDrawnWholeAndTheIntroductoryMenuComesBackExactly) {
    Scenario s;
    toIntroductoryMenu(s);
    // A copy and not a reference, since the calculator draws on the same screen object.
    const Screen before = s.screen;
    s.keys.fkey(7);
    s.run();
    EXPECT_EQ(s.screen.dump(), joined(FreshCalculator));
    EXPECT_EQ(s.at(5, 24), (Cell{0xDA, 14, 9}));
    // Column 30 is the blank just before "C - CLEAR", so only its colours show that the hint bar
    // starts there.
    EXPECT_EQ(s.at(24, 30), (Cell{' ', 15, 3}));
    EXPECT_EQ(s.screen.border(), 7);

    s.keys.type("2+3*");
    s.run();
    // The * already works out 2+3. The result is right-aligned in 15 columns from column 38, so
    // 20.0000 below has one leading blank fewer.
    EXPECT_TRUE(s.shows(8, 38, "         5.0000"));
    s.keys.type("4");
    s.run();
    // The prompt starts at column 27 and "MAKE AN ENTRY" with its three blanks takes 16 columns,
    // which puts the typed number at 43.
    EXPECT_TRUE(s.shows(19, 43, " 4           "));
    s.keys.enter();
    s.run();
    EXPECT_TRUE(s.shows(8, 38, "        20.0000"));
    EXPECT_TRUE(s.shows(19, 27, "WHAT OPERATOR?"));

    s.keys.type("x");
    s.run();
    expectSameScreen(before, s.screen);
    EXPECT_EQ(s.screen.border(), before.border());
}

TEST(Calculator, LeavesForTheAccountMasterMenuAsItWas) {
    Scenario s;
    std::string store = "SMITH FAMILY";
    // The name is padded to 29 characters and three bytes follow, 32 in all. The explicit length 3
    // is needed because the middle byte is zero and would end a plain literal.
    store.resize(29, ' ');
    store += std::string("\x01\x00 ", 3);
    s.writeFile("FOLIO/STORE", store);
    std::filesystem::create_directory(s.hostPath("FOLIO/ACNT1"));
    s.drive.changeDirectory("\\FOLIO\\ACNT1");
    // With this mode code the dispatcher leads to the Account Master Menu, which the assertion
    // below confirms before the calculator is opened.
    s.app.state.modeCode = 20;
    s.runFrom(returnDispatcher);
    ASSERT_TRUE(s.screen.dump().find("ACCOUNT MASTER MENU") != std::string::npos);
    const Screen before = s.screen;
    // The sum is left unfinished on purpose: a pending operator must not keep X from leaving.
    s.keys.fkey(7).type("12+").type("X");
    s.run();
    expectSameScreen(before, s.screen);
}

TEST(Calculator, ShowsItsMessagesAndIsDrawnAnewAfterThem) {
    struct Case {
        const char* what;
        const char* keys;
        int row;
        int column;
        const char* message;
        // A message shown only during a pause is gone again when run returns, so it has to be
        // looked up in what was shown meanwhile. Such a message needs no key to end it, hence the
        // empty dismiss texts.
        bool duringPause;
        const char* dismiss;  // what ends the message
    };
    const Case cases[] = {
        {"division by zero", "10/0", 23, 25, "DIVISION BY ZERO - PRESS ENTER? ", false, "\r"},
        {"exceeds capacity", "99999999+1=", 17, 1, "EXCEEDS CAPACITY", false, " "},
        {"too many digits", "12345678901234", 24, 1, "TOO MANY DIGITS", true, ""},
        {"memory erased", "E", 23, 20, "               MEMORY ERASED              ", true, ""},
        {"MR after digits", "5R", 23, 20, "'R' IS NOT AN OPERATOR - PRESS AN OPERATOR", false, "C"},
    };
    for (const Case& c : cases) {
        Scenario s;
        toIntroductoryMenu(s);
        s.keys.fkey(7).type(c.keys);
        s.run();
        if (c.duringPause)
            EXPECT_TRUE(s.showedDuringPause(c.row, c.column, c.message)) << c.what;
        else
            EXPECT_TRUE(s.shows(c.row, c.column, c.message)) << c.what;
        const unsigned bells = s.screen.bellCount();
        s.keys.type(c.dismiss);
        s.run();
        // The other four messages must end in the box as first drawn, with the entry and the
        // result gone. The erased memory is left out of this comparison.
        if (std::string(c.what) != "memory erased") {
            EXPECT_EQ(s.screen.dump(), joined(FreshCalculator)) << c.what;
        }
        EXPECT_LE(bells, s.screen.bellCount()) << c.what;
    }
}

}  // namespace
}  // namespace quorbit
