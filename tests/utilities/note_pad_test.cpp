/*
 * Drives the note pad through its menu and compares the screen, the pad's file and the printer
 * output. The pad is a file of fixed-length records, one for each line, so a line's number is its
 * position and a blanked line keeps its record. The two scenario classes open the account's pad or
 * the general one in their constructors and stop when it waits for a key. Tests then queue keys
 * and call run() before looking at the results, since queued keys do nothing until then.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "shell/return_dispatcher.h"
#include "tests/support/scenario.h"
#include "utilities/data/note_pad_file.h"

namespace quorbit {
namespace {

using testing::Scenario;

// Pads with blanks to the record length. A longer text would be cut here, so expected lines must
// fit.
std::string record(std::string text) {
    text.resize(NoteLineLength, ' ');
    return text;
}
std::string pad(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += record(line);
    return bytes;
}
// Line n is at index n - 1, and its text names its number, so a shifted line is easy to spot.
std::vector<std::string> numbered(int count) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n) lines.push_back("NOTE " + std::to_string(n));
    return lines;
}

// The pad of account 1, opened with F3 from the account master menu.
class AccountPad : public Scenario {
public:
    // An empty text normally means that no file exists; withFile makes an empty file instead. The
    // account list gets one 32-byte record, 29 for the name and 3 more whose length is given
    // because they include a zero byte. The list and the account directory must exist before the
    // menu runs, and F3 is pressed once the menu is waiting.
    explicit AccountPad(const std::string& bytes = "", bool withFile = false) {
        std::string store = "SMITH FAMILY";
        store.resize(29, ' ');
        store += std::string("\x01\x00 ", 3);
        writeFile("FOLIO/STORE", store);
        std::filesystem::create_directory(hostPath("FOLIO/ACNT1"));
        if (withFile || !bytes.empty()) writeFile("FOLIO/ACNT1/NOTEPAD.DAT", bytes);
        drive.changeDirectory("\\FOLIO\\ACNT1");
        app.state.modeCode = 20;
        runFrom(returnDispatcher);
        keys.fkey(3);
        run();
    }
    std::string file() const { return readFile("FOLIO/ACNT1/NOTEPAD.DAT"); }
    // Searches the whole screen, so it does not depend on where the menu stands.
    bool onMenu() const { return screen.dump().find("NOTE PAD MENU") != std::string::npos; }
};

// The general pad, opened with F3 from the introductory menu.
class GeneralPad : public Scenario {
public:
    explicit GeneralPad(const std::string& bytes = "") {
        if (!bytes.empty()) writeFile("FOLIO/NOTEPAD.DAT", bytes);
        keys.press(Key::ordinary(' ')).fkey(3);
        run();
    }
};

TEST(NotePad, ANewPadShowsOnlyTheMenuAndTheFirstLineAddedIsLine1) {
    AccountPad s;
    EXPECT_TRUE(s.onMenu());
    EXPECT_TRUE(s.shows(25, 24, " TO RESCREEN NOTES - PRESS ENTER"));
    EXPECT_EQ(s.text(3, 1, 80), std::string(80, ' '));
    s.keys.type("1");
    s.run();
    EXPECT_TRUE(
        s.shows(15, 2, "        TYPE TEXT & PRESS ENTER          PRESS ENTER FOR NOTEPAD MENU         "));
    EXPECT_EQ(s.at(15, 2).bg, 3);
    // Adding goes on line after line until an empty entry leads back to the menu, where the pad is
    // shown again.
    s.keys.line("CALL THE BROKER").line("SELL MJ CO.").enter();
    s.run();
    EXPECT_EQ(s.file(), pad({"CALL THE BROKER", "SELL MJ CO."}));
    EXPECT_TRUE(s.shows(3, 1, " 1    CALL THE BROKER"));
    EXPECT_TRUE(s.shows(4, 1, " 2    SELL MJ CO."));
    EXPECT_TRUE(s.onMenu());
}

// A line of 73 characters is kept whole; a longer one, typed or pasted, is
// refused whole with the number of the line to type again.
TEST(NotePad, ALineLongerThan73CharactersIsRefusedNeverCut) {
    const std::string whole(73, 'A');
    // 74 is the first length refused, and 120 is longer than a screen row. The refused line must
    // leave no part of itself in the file, and the menu returns without another key.
    for (const std::size_t length : {74, 80, 120}) {
        AccountPad s;
        s.keys.type("1").line(whole).line(std::string(length, 'B'));
        s.run();
        EXPECT_TRUE(s.showedDuringPause(2, 1, "TOO LONG - REDO RECORD #  2 ")) << length;
        EXPECT_EQ(s.file(), record(whole)) << length;
        EXPECT_TRUE(s.onMenu()) << length;
        EXPECT_TRUE(s.shows(3, 7, whole)) << length;
    }
}

TEST(NotePad, BlankingALineKeepsTheOthersWithTheirNumbers) {
    AccountPad s(pad({"ONE", "TWO", "THREE"}));
    s.keys.type("2").line("2");
    s.run();
    EXPECT_TRUE(
        s.shows(16, 1, "   ENTER REVISED TEXT    OR PRESS ENTER TO DELETE    F6 & ENTER TO ESCAPE    "));
    s.keys.enter();
    s.run();
    EXPECT_EQ(s.file(), pad({"ONE", "", "THREE"}));
    EXPECT_TRUE(s.shows(3, 1, " 1    ONE"));
    EXPECT_TRUE(s.shows(4, 1, " 3    THREE"));
    s.keys.type("1").line("FOUR").enter();
    s.run();
    EXPECT_EQ(s.file(), pad({"ONE", "", "THREE", "FOUR"}));
}

TEST(NotePad, ChangingALineShowsItsNeighboursAndStoresTheNewText) {
    struct Case {
        const char* line;
        std::vector<int> shown;
    };
    // The lines shown run from five before the chosen one to four after it, without the blank
    // ones. For 10 that is 5 to 14 without 7. For 3 it starts at 1 and ends at 7, and since 3 and
    // 7 are blank, 1, 2, 4, 5 and 6 remain.
    const Case cases[] = {{"3", {1, 2, 4, 5, 6}}, {"10", {5, 6, 8, 9, 10, 11, 12, 13, 14}}};
    for (const Case& c : cases) {
        std::vector<std::string> lines = numbered(20);
        lines[2] = "";  // line 3
        lines[6] = "";  // line 7
        AccountPad s(pad(lines));
        s.keys.press(Key::ordinary(' '));  // the pause after 14 lines
        s.keys.type("2").line(c.line);
        s.run();
        int row = 2;
        for (const int n : c.shown) {
            const std::string number = " " + std::to_string(n) + " ";
            // The number takes six columns with its padding, so the text starts at column 7 for
            // one digit and for two.
            EXPECT_TRUE(
                s.shows(row, 1, number + std::string(6 - number.size(), ' ') + "NOTE " + std::to_string(n)))
                << c.line << " row " << row;
            ++row;
        }
        // The row after the last expected line must be blank, or a window that is too long would
        // go unnoticed.
        EXPECT_EQ(s.text(row, 1, 10), std::string(10, ' ')) << c.line;
        s.keys.line("CHANGED");
        s.run();
        lines[static_cast<std::size_t>(std::stoi(c.line) - 1)] = "CHANGED";
        EXPECT_EQ(s.file(), pad(lines)) << c.line;
    }
}

TEST(NotePad, ALineNumberBelow1IsAskedAgain) {
    AccountPad s(pad({"ONE"}));
    // Counted after the pad has opened, so that only bells from the refused numbers are measured.
    const unsigned bells = s.screen.bellCount();
    // Zero, a negative number, an empty entry and a fraction are each refused with one bell, which
    // makes the four expected below.
    s.keys.type("2").line("0").line("-3").enter().line("2.5");
    s.run();
    EXPECT_EQ(s.screen.bellCount(), bells + 4);
    EXPECT_TRUE(s.shows(25, 5, "ENTER THE LINE NUMBER TO CHANGE OR DELETE - (F6 & ENTER TO ESCAPE)? "));
    s.keys.line("1").line("UNO");
    s.run();
    EXPECT_EQ(s.file(), pad({"UNO"}));
}

// Lines stored past the end leave records never written: empty lines,
// neither shown nor printed.
TEST(NotePad, ALineChangedPastTheEndLeavesEmptyLinesBetween) {
    AccountPad s(pad({"ONE"}));
    s.keys.type("2").line("4").line("FOUR");
    s.run();
    EXPECT_EQ(s.file().size(), 4 * NoteLineLength);
    EXPECT_TRUE(s.shows(3, 1, " 1    ONE"));
    EXPECT_TRUE(s.shows(4, 1, " 4    FOUR"));
    // Picks printing, confirms that the printer is ready and answers 2 for a printer that is not a
    // laser. The output then ends without the form feed that answer 1 adds.
    s.keys.type("4").enter().type("2");
    s.run();
    EXPECT_EQ(s.printer.bytes(), std::string(14, ' ') +
                                     "NOTEPAD FOR ACCOUNT -- SMITH FAMILY                 \r\n\r\n"
                                     "  ONE\r\n  FOUR\r\n");
    EXPECT_EQ(s.printer.jobsEnded(), 1);
}

TEST(NotePad, TheDisplayPausesAfterEvery14Lines) {
    AccountPad s(pad(numbered(20)));
    EXPECT_TRUE(s.shows(16, 1, "PRESS ANY KEY TO CONTINUE"));
    // The fourteenth line stands directly above the prompt, and the menu must wait until a key has
    // been pressed.
    EXPECT_TRUE(s.shows(15, 1, " 14   NOTE 14"));
    EXPECT_FALSE(s.onMenu());
    s.keys.press(Key::ordinary(' '));
    s.run();
    EXPECT_TRUE(s.onMenu());
}

TEST(NotePad, ErasingAsksFirst) {
    AccountPad s(pad({"ONE"}));
    s.keys.type("3").line("N");
    s.run();
    EXPECT_EQ(s.file(), pad({"ONE"}));
    // A small y is accepted as well, and the file is removed, not just emptied.
    s.keys.type("3").line("y");
    s.run();
    EXPECT_FALSE(s.fileExists("FOLIO/ACNT1/NOTEPAD.DAT"));
    EXPECT_TRUE(s.onMenu());
}

// The printer gets the heading, an empty line and every line that is not
// empty; control bytes of the file go out as blanks.
TEST(NotePad, PrintsTheGeneralPadWithOnlyItsOwnControlBytes) {
    // The first text is split because E is a hexadecimal digit and would otherwise become part of
    // the escape before it. The third is given its length of 6 because it contains a zero byte. In
    // the output each control byte has become one blank, so the columns are kept.
    GeneralPad s(
        pad({"BUY \x1b"
             "E LOW",
             "", std::string("SELL\x00\x0c", 6) + "HIGH"}));
    s.keys.type("4");
    s.run();
    EXPECT_TRUE(s.shows(8, 28, "PUT PRINTER ON LINE"));
    EXPECT_TRUE(s.shows(10, 25, "PRESS ANY KEY WHEN READY? "));
    s.keys.enter();
    s.run();
    EXPECT_TRUE(s.shows(10, 20, "IF USING A LASER PRINTER PRESS 1, ELSE 2"));
    s.keys.type("1");
    s.run();
    EXPECT_EQ(s.printer.bytes(),
              std::string(19, ' ') + "GENERAL NOTEPAD\r\n\r\n  BUY  E LOW\r\n  SELL  HIGH\r\n\f");
    EXPECT_TRUE(s.screen.dump().find("NOTE PAD MENU") != std::string::npos);
}

TEST(NotePad, AFailingPrinterShowsItsMessageAndGoesToTheIntroductoryMenu) {
    GeneralPad s(pad({"ONE"}));
    // The fault is set before printing is chosen, so it strikes when the key at the ready prompt
    // starts the output.
    s.printer.setFault(true);
    s.keys.type("4").enter();
    s.run();
    EXPECT_TRUE(s.showedDuringPause(10, 29, "PRINTER NOT ON LINE"));
    EXPECT_TRUE(s.shows(4, 32, "INTRODUCTORY MENU"));
}

TEST(NotePad, DamagedFilesShowOnlyPrintableCharacters) {
    std::mt19937 random(44);
    std::string randomBytes(20 * NoteLineLength + 30, ' ');
    for (char& c : randomBytes) c = static_cast<char>(random() % 256);
    // Covers an empty file, two short ones and 20 records of random bytes with 30 more after them.
    // The fixed seed keeps a failure repeatable.
    const std::string cases[] = {"", std::string(30, 'X'), std::string(40, 'X'), randomBytes};
    for (const std::string& bytes : cases) {
        AccountPad s(bytes, true);
        // More blanks than the pauses need; those left over reach the menu, which must still be
        // standing.
        for (int i = 0; i < 3; ++i) s.keys.press(Key::ordinary(' '));
        s.run();
        EXPECT_TRUE(s.onMenu()) << bytes.size();
        for (int row = 2; row <= 16; ++row)
            for (int column = 1; column <= 80; ++column)
                EXPECT_GE(s.at(row, column).ch, 32) << bytes.size() << " at " << row << "," << column;
    }
}

TEST(NotePad, A999LinePadIsShownPageByPage) {
    AccountPad s(pad(numbered(999)));
    // 999 / 14 gives 71 pauses, and the last 5 lines are followed by the menu without another one.
    for (int page = 0; page < 999 / 14; ++page) {
        ASSERT_TRUE(s.shows(16, 1, "PRESS ANY KEY TO CONTINUE")) << page;
        s.keys.press(Key::ordinary(' '));
        s.run();
    }
    EXPECT_TRUE(s.onMenu());
    s.keys.type("1").line("ONE THOUSAND").enter();
    // After the addition the pad is shown from the start again. 1000 / 14 is still 71, so the same
    // number of keys is needed.
    for (int page = 0; page < 1000 / 14; ++page) s.keys.press(Key::ordinary(' '));
    s.run();
    // Taking everything after the first 999 records shows that exactly one record was added, at
    // the end.
    EXPECT_EQ(s.file().substr(999 * NoteLineLength), record("ONE THOUSAND"));
}

TEST(NotePad, LeavesForTheMenuItWasOpenedFrom) {
    AccountPad account;
    account.keys.type("M");
    account.run();
    EXPECT_TRUE(account.screen.dump().find("ACCOUNT MASTER MENU") != std::string::npos);
    GeneralPad general;
    // Choice 5 needs a portfolio, which the general pad does not have, so a message appears and
    // the menu stays. Leaving then works with a small m too.
    general.keys.type("5");
    general.run();
    EXPECT_TRUE(general.showedDuringPause(10, 10, "YOU ARE IN THE GENERAL NOTE PAD - NO PORTFOLIO EXISTS"));
    EXPECT_TRUE(general.screen.dump().find("NOTE PAD MENU") != std::string::npos);
    general.keys.type("m");
    general.run();
    EXPECT_TRUE(general.shows(4, 32, "INTRODUCTORY MENU"));
}

TEST(NotePad, F6StartsItAgain) {
    AccountPad s(pad({"ONE"}));
    // F6 comes in the middle of an entry, with Enter after it as the screen's own hint asks. The
    // half-typed text must not reach the file.
    s.keys.type("1").type("HALF TYPED").fkey(6).enter();
    s.run();
    EXPECT_TRUE(s.onMenu());
    EXPECT_EQ(s.file(), pad({"ONE"}));
    EXPECT_TRUE(s.shows(3, 1, " 1    ONE"));
}

}  // namespace
}  // namespace quorbit
