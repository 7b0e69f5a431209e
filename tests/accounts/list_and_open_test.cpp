/*
 * Feeds queued keys to the account list flow and checks what it leaves on the screen, on the disk
 * and in the program state. Each test first writes the account files, then starts workWithAccount,
 * which draws its first screen before any key is needed. Keys are queued next, and a run uses them
 * up, so a test that looks at a screen in between runs once for each screen. Tests using start and
 * a.run follow the program on to the next menu, while those using startAlone and a.s.run look at
 * the flow by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "accounts/open_account.h"
#include "platform/host_drive.h"
#include "tests/accounts/accounts_fixture.h"
#include "utilities/data/master_password.h"

namespace quorbit {
namespace {

using namespace std::string_literals;
using testing::padded;
using Accounts = testing::AccountScenario;

// The single vertical line of code page 437, which closes the rows of the list on both sides.
const std::string Edge = "\xB3";
// Both prompts are compared with their blanks, so the leading blank and the two trailing ones of
// the last prompt are part of what is expected.
const std::string MorePrompt = "ENTER THE ACCOUNT NUMBER-OR PRESS ENTER FOR MORE ACCOUNTS? ";
const std::string LastPrompt = " ENTER THE ACCOUNT NUMBER - (OR PRESS ENTER FOR INTRODUCTORY MENU)  ";

// The row of the list that shows an account: its number from column 22,
// its name at column 31 and the right edge at column 62.
void expectAccountRow(const Accounts& a, int row, const std::string& number, const std::string& name) {
    // The two blanks after the edge belong to the check, and the name is padded to its full 29
    // columns, so text left over from a longer row would be noticed. The number comes with its own
    // blanks: " 1 " has one in the place of the sign and one behind, and "-5 " has the minus there
    // instead.
    EXPECT_EQ(a.s.text(row, 19, 3), Edge + "  ") << row;
    EXPECT_EQ(a.s.text(row, 22, static_cast<int>(number.size())), number) << row;
    EXPECT_EQ(a.s.text(row, 31, 29), padded(name, 29)) << row;
    EXPECT_EQ(a.s.text(row, 62, 1), Edge) << row;
}

// With its two corners the rule is 44 characters long, so one that starts at column 19 ends at
// column 62, under the right edge of the rows.
std::string rule(char left, char fill, char right) { return left + std::string(42, fill) + right; }

// The two pages of such a list are in their expected screens.
TEST(ListAccounts, EnterOnTheLastPageOfTwoLeavesForTheIntroductoryMenu) {
    // Of 20 accounts two are deleted, which leaves 18. The first page takes 14 of them and the
    // last page 4, in rows 9 to 12. The bottom rule follows in row 13 and the prompt in row 15, so
    // deleted accounts take up no room on a page.
    Accounts a;
    a.numberedAccounts(20, {3, 7});
    a.start(workWithAccount);
    a.s.keys.enter();
    a.run();
    EXPECT_TRUE(a.s.shows(15, 5, LastPrompt));
    a.s.keys.enter();
    a.run();
    EXPECT_TRUE(a.atIntroductoryMenu());
}

TEST(ListAccounts, ListsWithNothingMoreToShowSayNoMoreAccounts) {
    struct Case {
        int count;
        std::vector<int> deleted;
        int entersBefore;  // pages of 14 to page through first
    };
    // In the first case all accounts are deleted, so the message comes at once. In the second the
    // page is exactly full and still offers more, though nothing follows. In the third the only
    // record after the full page is a deleted one, which must not be listed.
    const Case cases[] = {{3, {1, 2, 3}, 0}, {14, {}, 1}, {15, {15}, 1}};
    for (const Case& c : cases) {
        Accounts a;
        a.numberedAccounts(c.count, c.deleted);
        a.start(workWithAccount);
        for (int i = 0; i < c.entersBefore; ++i) {
            EXPECT_TRUE(a.s.shows(24, 1, MorePrompt)) << c.count;
            a.s.keys.enter();
            a.run();
        }
        EXPECT_TRUE(a.s.shows(8, 32, "NO MORE ACCOUNTS")) << c.count;
        EXPECT_TRUE(a.s.shows(9, 25, "PRESS ENTER FOR INTRODUCTORY MENU"));
        a.s.keys.enter();
        a.run();
        EXPECT_TRUE(a.atIntroductoryMenu()) << c.count;
    }
}

// A list without records has a message of its own, different from the one for a list whose
// accounts are all deleted. The list file is there after the start although the test wrote no
// account.
TEST(ListAccounts, AnEmptyOrMissingListSaysNoAccountsExist) {
    Accounts a;
    a.start(workWithAccount);
    EXPECT_TRUE(a.s.shows(10, 22, "NO ACCOUNTS EXIST - PRESS ENTER."));
    EXPECT_TRUE(a.s.fileExists("FOLIO/STORE"));
    a.s.keys.enter();
    a.run();
    EXPECT_TRUE(a.atIntroductoryMenu());
}

TEST(ListAccounts, TheFirstCharacterDecidesWhetherANumberIsLookedUp) {
    struct Case {
        const char* typed;
        bool lookedUp;
    };
    // The characters looked up run from "0" to ";" in ASCII, and "/" and "<" are the neighbours
    // just outside. A colon therefore counts as a number that no account has, while " 1" is turned
    // away for its leading blank although a number follows.
    const Case cases[] = {{":", true},   {";", true},  {"0", true}, {"A", false},
                          {" 1", false}, {"/", false}, {"<", false}};
    for (const Case& c : cases) {
        Accounts a;
        a.numberedAccounts(2);
        a.start(workWithAccount);
        a.s.keys.line(c.typed);
        a.run();
        EXPECT_EQ(a.bells(), 1u) << c.typed;
        // Text that is not looked up leads to the menu within the same run, so only the other
        // cases have a message waiting for Enter. The bell rings once either way.
        if (c.lookedUp) {
            EXPECT_TRUE(a.s.shows(1, 1, "ACCOUNT DOES NOT EXIST - PRESS ENTER? ")) << c.typed;
            EXPECT_EQ(a.s.at(1, 1), (Cell{'A', 15, 14}));
            a.s.keys.enter();
            a.run();
        }
        EXPECT_TRUE(a.atIntroductoryMenu()) << c.typed;
    }
}

TEST(ListAccounts, GarbageInTheListIsShownAsItStands) {
    Accounts a;
    // Control characters and bytes of every kind in a name, a number field
    // that disagrees with its place, and a partial record at the end.
    const std::string oddName = "\x01\x0a\x0d\x1b\x00\xff"s + std::string(23, '\x07');
    // The odd name fills its 29 bytes exactly, 6 listed and 23 repeated, and the s suffix keeps
    // the zero bytes from ending the literals. The number field holds 7, low byte first, in the
    // second record. The list must show that 7 and not the place, and the 7 bytes at the end are
    // too few for a record of 32, so the box closes after three rows.
    a.s.writeFile("FOLIO/STORE", encodeAccountRecord("FIRST", 1) + oddName + "\x07\x00 "s +
                                     encodeAccountRecord("THIRD", -5) + "PARTIAL");
    a.start(workWithAccount);
    expectAccountRow(a, 9, " 1 ", "FIRST");
    expectAccountRow(a, 10, " 7 ", oddName);
    expectAccountRow(a, 11, "-5 ", "THIRD");
    EXPECT_TRUE(a.s.shows(12, 19, rule('\xC0', '\xC4', '\xD9')));
    EXPECT_TRUE(a.s.shows(14, 5, LastPrompt));
}

TEST(OpenAccount, SmithFamilyAsksForItsPasswordAndOpensWithItInAnyCase) {
    Accounts a;
    a.accounts({"SMITH FAMILY"}, {"ABC"});
    a.startAlone(workWithAccount);
    expectAccountRow(a, 9, " 1 ", "SMITH FAMILY");
    a.s.keys.line("1");
    a.s.run();
    EXPECT_TRUE(a.s.shows(4, 31, " ENTER THE PASSWORD "));
    EXPECT_EQ(a.s.at(4, 31), (Cell{' ', 4, 0}));
    // The first and the last cell of the entry field, which is eight columns wide, from 36 to 43.
    EXPECT_EQ(a.s.at(10, 36), (Cell{' ', 15, 3}));
    EXPECT_EQ(a.s.at(10, 43), (Cell{' ', 15, 3}));
    // The password is typed in two parts so that the mask can be seen halfway: two stars, then six
    // blanks up to the end of the field.
    a.s.keys.type("ab");
    a.s.run();
    EXPECT_TRUE(a.s.shows(10, 36, "**      ")) << "masked";
    a.s.keys.type("c").enter();
    a.s.run();
    EXPECT_TRUE(a.s.transferred());
    EXPECT_EQ(a.s.app.state.modeCode, 20);
    EXPECT_EQ(a.s.app.state.accountDirectoryName, "ACNT1");
    EXPECT_EQ(a.s.drive.currentDirectory(), "C:\\FOLIO\\ACNT1");
}

TEST(OpenAccount, AWrongPasswordIsIllegalAndChangesNothing) {
    Accounts a;
    a.accounts({"SMITH FAMILY"}, {"ABC"});
    a.start(workWithAccount);
    a.s.keys.line("1").type("abd").enter();
    a.run();
    // The message is looked up among the screens held at a pause, because by the end of the run
    // the menu has replaced it.
    EXPECT_TRUE(a.pausedShowing(17, 32, "ILLEGAL PASSWORD"));
    EXPECT_TRUE(a.pausedShowing(10, 36, "***"));
    EXPECT_EQ(a.bells(), 1u);
    EXPECT_TRUE(a.atIntroductoryMenu());
    EXPECT_EQ(a.s.drive.currentDirectory(), "C:\\FOLIO");
}

TEST(OpenAccount, ThroughTheShellItReachesTheAccountMasterMenu) {
    Accounts a;
    a.accounts({"SMITH FAMILY"}, {"ABCDEFGH"});
    a.start(workWithAccount);
    // The eighth character ends the entry without Enter.
    a.s.keys.line("1").type("abcdefgh");
    a.run();
    EXPECT_EQ(a.s.drive.currentDirectory(), "C:\\FOLIO\\ACNT1");
    EXPECT_TRUE(a.s.shows(22, 12, "YOU ARE IN THE ACCOUNT OF -- SMITH FAMILY"));
}

TEST(OpenAccount, TheMasterPasswordOpensEveryAccount) {
    for (const char* typed : {"master", "abc", "wrong"}) {
        Accounts a;
        a.accounts({"SMITH FAMILY"}, {"ABC"});
        // The master password is written through a separate drive on the same root, before the
        // flow starts. Typed in small letters it must still match, and the account's own password
        // must go on working beside it.
        HostDrive setupDrive(a.s.root_.string());
        writeMasterPasswordFile(setupDrive, "MASTER");
        a.startAlone(workWithAccount);
        a.s.keys.line("1").line(typed);
        a.s.run();
        const bool opened = a.s.app.state.modeCode == 20;
        EXPECT_EQ(opened, std::string(typed) != "wrong") << typed;
    }
}

TEST(OpenAccount, TheNumberIsWhatTheTextStartsWith) {
    Accounts a;
    // Twelve accounts are needed so that reading only the first digit would show: it would open
    // ACNT1 instead of ACNT12.
    a.numberedAccounts(12);
    a.startAlone(workWithAccount);
    a.s.keys.line("12AB");
    a.s.run();
    EXPECT_TRUE(a.s.transferred());
    EXPECT_EQ(a.s.drive.currentDirectory(), "C:\\FOLIO\\ACNT12");
}

TEST(OpenAccount, NumbersOutsideTheListDoNotExist) {
    // With two accounts, 0 lies below the list and 3 just above it. Cut down to 2, the entry 2.6
    // would open an account, so it must not be truncated. The last entry is too large for a 32-bit
    // integer and must not wrap round to a valid number.
    for (const char* typed : {"0", "3", "2.6", "99999999999"}) {
        Accounts a;
        a.numberedAccounts(2);
        a.start(workWithAccount);
        a.s.keys.line(typed);
        a.run();
        EXPECT_TRUE(a.s.shows(1, 1, "ACCOUNT DOES NOT EXIST - PRESS ENTER? ")) << typed;
        a.s.keys.enter();
        a.run();
        EXPECT_TRUE(a.atIntroductoryMenu());
    }
}

// A number whose record is marked deleted gets its own message here, unlike a number beyond the
// list. The flows that ask for a number without showing the list make no such difference.
TEST(OpenAccount, ADeletedAccountTypedOnTheListIsDeleted) {
    Accounts a;
    a.numberedAccounts(3, {2});
    a.start(workWithAccount);
    a.s.keys.line("2");
    a.run();
    EXPECT_TRUE(a.pausedShowing(3, 1, "ACCOUNT IS DELETED"));
    EXPECT_EQ(a.bells(), 1u);
    EXPECT_TRUE(a.atIntroductoryMenu());
}

TEST(OpenAccount, AnAccountWithoutAPasswordRecordOpensAtOnce) {
    Accounts a;
    a.numberedAccounts(2);
    // The password file is replaced by one record of 8 bytes, so the record of account 2 would
    // begin just past its end. That counts as having no password, and no entry is asked for.
    a.s.writeFile("FOLIO/PASSWORD", encodePassword("ONE"));
    a.startAlone(workWithAccount);
    a.s.keys.line("2");
    a.s.run();
    EXPECT_TRUE(a.s.transferred());
    EXPECT_EQ(a.s.drive.currentDirectory(), "C:\\FOLIO\\ACNT2");
}

// A creation stopped after the name and before the directory: the account
// opens, with an empty directory made for it.
TEST(OpenAccount, AMissingAccountDirectoryIsMadeWhenTheAccountOpens) {
    Accounts a;
    a.s.writeFile("FOLIO/STORE", encodeAccountRecord("LOST", 1));
    a.start(workWithAccount);
    a.s.keys.line("1");
    a.run();
    EXPECT_FALSE(a.pausedShowing(1, 1, "UNKNOWN ERROR"));
    EXPECT_EQ(a.s.drive.currentDirectory(), "C:\\FOLIO\\ACNT1");
    EXPECT_TRUE(std::filesystem::is_empty(a.s.hostPath("FOLIO/ACNT1")));
}

}  // namespace
}  // namespace quorbit
