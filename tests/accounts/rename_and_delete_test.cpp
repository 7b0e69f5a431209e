/*
 * Runs the rename, password and delete flows from the choice of an account to the records and
 * directories they leave behind. Both flows ask for a number first, then for the account's
 * password if it has one, and only then change anything. Refusals therefore have to leave the list
 * file, the password file and the directories as they were. Messages that wait at a pause are
 * looked up with pausedShowing, since the run goes on to the introductory menu before the test can
 * look at the screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "accounts/delete_account.h"
#include "accounts/rename_or_repassword_account.h"
#include "tests/accounts/accounts_fixture.h"

namespace quorbit {
namespace {

using namespace std::string_literals;
using testing::padded;
using Accounts = testing::AccountScenario;

// The count leaves out the corners: 44 inside makes a line of 46, the width of the menu rows with
// their two edges.
std::string singleRule(char left, int inside, char right) {
    return left + std::string(inside, '\xC4') + right;
}

TEST(ChooseAccount, AsksForTheNumberUnderTheFlowsPrompt) {
    const std::pair<ScreenFn, const char*> flows[] = {
        {renameOrRepasswordAccount, " ENTER THE ACCOUNT NUMBER "},
        {deleteAccount, "DELETE WHAT ACCOUNT NUMBER "}};
    // No account exists in these runs, so the question comes before the list is consulted. The
    // field is three cells wide, columns 38 to 40, with the cursor in the first, and column 41 has
    // the background of the screen again.
    for (const auto& [flow, prompt] : flows) {
        Accounts a;
        a.start(flow);
        EXPECT_TRUE(a.s.shows(10, 26, prompt));
        EXPECT_EQ(a.s.at(10, 26).bg, 9);
        EXPECT_EQ(a.s.screen.border(), 1);
        EXPECT_EQ(a.s.at(12, 38), (Cell{' ', 15, 3}));
        EXPECT_EQ(a.s.at(12, 40), (Cell{' ', 15, 3}));
        EXPECT_EQ(a.s.at(12, 41).bg, 9);
        EXPECT_EQ(a.s.screen.cursorRow(), 12);
        EXPECT_EQ(a.s.screen.cursorColumn(), 38);
    }
}

TEST(ChooseAccount, NumbersOfNoLiveAccountDoNotExist) {
    // Accounts 1 and 3 are live and 2 is deleted. Fractions are the delicate entries: 1.6 must not
    // fall to account 1, nor 2.4 rise to 3, and rounding takes both to the deleted 2. A deleted
    // number is answered like one that never existed.
    for (const char* typed : {"0", "4", "2", "-1", "0.4", "2.4", "1.6"}) {
        Accounts a;
        a.numberedAccounts(3, {2});
        a.start(deleteAccount);
        a.s.keys.line(typed);
        a.run();
        EXPECT_TRUE(a.pausedShowing(3, 10, "ACCOUNT DOES NOT EXIST.")) << typed;
        EXPECT_EQ(a.bells(), 1u);
        EXPECT_TRUE(a.atIntroductoryMenu());
        // Both live accounts must keep their directories, since a misread number would delete the
        // wrong one.
        EXPECT_TRUE(a.directoryExists(1));
        EXPECT_TRUE(a.directoryExists(3));
    }
}

TEST(ChooseAccount, TextThatIsNoNumberIsAskedAgain) {
    Accounts a;
    a.numberedAccounts(2);
    a.start(renameOrRepasswordAccount);
    // The whole text has to be a number here, while the list accepts "12AB" as 12. The flow asks
    // again by itself, so the second entry needs no new start.
    a.s.keys.line("1X");
    a.run();
    EXPECT_TRUE(a.s.shows(13, 1, "?Redo from start"));
    a.s.keys.line("2");
    a.run();
    EXPECT_TRUE(a.s.shows(11, 20, "\xB3 TO RENAME THE ACCOUNT ------------ PRESS 1 \xB3"));
}

TEST(RenameAccount, GivesTheAccountANewNameAfterItsPassword) {
    Accounts a;
    a.accounts({"SMITH FAMILY"}, {"ABC"});
    a.start(renameOrRepasswordAccount);
    a.s.keys.line("1");
    a.run();
    EXPECT_TRUE(a.s.shows(10, 20, singleRule('\xDA', 44, '\xBF')));
    EXPECT_TRUE(a.s.shows(11, 20, "\xB3 TO RENAME THE ACCOUNT ------------ PRESS 1 \xB3"));
    EXPECT_TRUE(a.s.shows(12, 20, "\xB3 TO CHANGE OR DELETE THE PASSWORD - PRESS 2 \xB3"));
    EXPECT_TRUE(a.s.shows(13, 20, singleRule('\xC0', 44, '\xD9')));

    // The choice is a single key and takes no Enter. The password is asked for after the choice
    // and before the old name is shown.
    a.s.keys.type("1");
    a.run();
    EXPECT_TRUE(a.s.shows(4, 31, " ENTER THE PASSWORD "));
    a.s.keys.type("abc").enter();
    a.run();
    EXPECT_TRUE(a.s.shows(5, 24, "RENAMING ACCOUNT NUMBER  1 "));
    EXPECT_TRUE(a.s.shows(6, 24, "OLD NAME - " + padded("SMITH FAMILY", 29)));
    EXPECT_TRUE(a.s.shows(10, 23, " ENTER THE NEW ACCOUNT NAME  "));

    // A name too long is refused under the same prompt.
    a.s.keys.line(std::string(30, 'J'));
    a.run();
    EXPECT_TRUE(a.s.shows(2, 1, "LIMIT IS 29 CHARACTERS."));
    EXPECT_TRUE(a.s.shows(5, 24, "RENAMING ACCOUNT NUMBER  1 "));
    EXPECT_TRUE(a.s.shows(10, 23, " ENTER THE NEW ACCOUNT NAME  "));

    // The password is not asked for again after the refused name. The new name goes into the same
    // record, with number 1 kept, and the password record stays untouched.
    a.s.keys.line("JONES FAMILY");
    a.run();
    EXPECT_EQ(a.store(), padded("JONES FAMILY", 29) + "\x01\x00 "s);
    EXPECT_EQ(a.passwords(), "ABC     ");
    EXPECT_TRUE(a.atIntroductoryMenu());
}

TEST(ChangePassword, AnyKeyButOneChangesThePasswordAfterTheOldOne) {
    struct Case {
        Key key;
        const char* prompt;
    };
    // Only 1 means renaming, so a letter and even an arrow key lead to the password change. The
    // key still matters for the wording: 2 asks for the revised password, the others for the
    // password.
    const Case cases[] = {{Key::ordinary('2'), " ENTER THE REVISED PASSWORD  "},
                          {Key::ordinary('x'), "     ENTER THE PASSWORD      "},
                          {Key::extended(scan::Down), "     ENTER THE PASSWORD      "}};
    for (const Case& c : cases) {
        Accounts a;
        a.accounts({"SMITH FAMILY"}, {"ABC"});
        a.start(renameOrRepasswordAccount);
        a.s.keys.line("1").press(c.key);
        a.run();
        EXPECT_TRUE(a.s.shows(8, 15, singleRule('\xDA', 52, '\xBF'))) << c.prompt;
        EXPECT_TRUE(a.s.shows(9, 15, "\xB3  IF THE ACCOUNT WAS PREVIOUSLY PASSWORD PROTECTED  \xB3"));
        EXPECT_TRUE(a.s.shows(12, 15, "\xB3        PRESS ENTER TO SET FOR 'NO PASSWORD'.       \xB3"));
        EXPECT_TRUE(a.s.shows(13, 15, singleRule('\xC0', 52, '\xD9')));
        EXPECT_EQ(a.s.at(9, 16), (Cell{' ', 4, 15}));
        EXPECT_TRUE(a.s.shows(16, 29, " PRESS ENTER TO CONTINUE "));

        // The notice waits for Enter, and the old password has to be given before a new one can be
        // typed.
        a.s.keys.enter();
        a.run();
        EXPECT_TRUE(a.s.shows(4, 31, " ENTER THE PASSWORD ")) << "the old one first";
        a.s.keys.type("abc").enter();
        a.run();
        EXPECT_TRUE(a.s.shows(8, 26, c.prompt));
        a.s.keys.type("new").enter();
        a.run();
        // The new password is shown in capitals and waits for one more Enter. In the file it is
        // filled with blanks to 8 characters.
        EXPECT_TRUE(a.s.shows(12, 24, "\xBA     ACCOUNT # 1 AS - NEW      \xBA"));
        a.s.keys.enter();
        a.run();
        EXPECT_EQ(a.passwords(), "NEW     ");
        EXPECT_TRUE(a.atIntroductoryMenu());
    }
}

TEST(CheckAccountPassword, AnArmedFunctionKeyActsAtOnceAndAnyOtherEndsTheEntry) {
    Accounts escaped;
    escaped.accounts({"SMITH FAMILY"}, {"ABC"});
    // The armed key leaves in the middle of the entry, so the unfinished "ab" is never compared
    // and no message appears. The account must still be in the list.
    escaped.s.app.hotKeys.arm(1, HotKeyAction::escape(introductoryMenu));
    escaped.start(deleteAccount);
    escaped.s.keys.line("1").type("ab").fkey(1);
    escaped.run();
    EXPECT_TRUE(escaped.atIntroductoryMenu());
    EXPECT_TRUE(escaped.paused.empty()) << "no ILLEGAL PASSWORD";
    EXPECT_EQ(escaped.store(), encodeAccountRecord("SMITH FAMILY", 1));

    Accounts ended;
    ended.accounts({"SMITH FAMILY"}, {"ABC"});
    ended.start(deleteAccount);
    // An arrow key that is not armed ends the entry as Enter would. Since "abc" is right, the flow
    // goes on to the question.
    ended.s.keys.line("1").type("abc").press(Key::extended(scan::Left));
    ended.run();
    EXPECT_TRUE(ended.s.shows(8, 21, "ARE YOU SURE YOU WANT TO ERASE ACCOUNT"));
}

TEST(ChangePassword, EnterAloneRemovesThePasswordAndAWrongOldOneChangesNothing) {
    Accounts removed;
    removed.accounts({"SMITH FAMILY"}, {"ABC"});
    removed.start(renameOrRepasswordAccount);
    // The keys choose the account, press 2, pass the notice, give the old password and then press
    // Enter on an empty new one. No further key is needed, so the removal does not stop to show a
    // result as a change does.
    removed.s.keys.line("1").type("2").enter().line("ABC").enter();
    removed.run();
    EXPECT_EQ(removed.passwords(), "NONE    ");
    EXPECT_TRUE(removed.atIntroductoryMenu());

    Accounts refused;
    refused.accounts({"SMITH FAMILY"}, {"ABC"});
    refused.start(renameOrRepasswordAccount);
    refused.s.keys.line("1").type("2").enter().line("ABD");
    refused.run();
    EXPECT_TRUE(refused.pausedShowing(17, 32, "ILLEGAL PASSWORD"));
    EXPECT_EQ(refused.passwords(), "ABC     ");
    EXPECT_TRUE(refused.atIntroductoryMenu());
}

TEST(DeleteAccount, RemovesTheAccountAndItsNumberIsHandedOutAgain) {
    Accounts a;
    a.numberedAccounts(2);
    // The directory is given files of several kinds, because it can be removed only after all of
    // them are gone.
    a.s.writeFile("FOLIO/ACNT1/S1", "an investment");
    a.s.writeFile("FOLIO/ACNT1/PTF", "a portfolio");
    a.s.writeFile("FOLIO/ACNT1/NOTEPAD.DAT", "notes");
    a.start(deleteAccount);
    a.s.keys.line("1");
    a.run();
    EXPECT_TRUE(a.s.shows(8, 21, "ARE YOU SURE YOU WANT TO ERASE ACCOUNT"));
    EXPECT_TRUE(a.s.shows(10, 32, " 1  ACCOUNT 1")) << "37 - 9/2 = 32.5, the half to the even 32";
    EXPECT_TRUE(a.s.shows(13, 37, "Y OR N"));

    // Enter and Escape are no answer to the question: each rings the bell and leaves it standing.
    a.s.keys.enter().press(Key::ordinary(keycode::Escape));
    a.run();
    EXPECT_EQ(a.bells(), 2u);
    EXPECT_TRUE(a.s.shows(13, 37, "Y OR N"));

    a.s.keys.type("y");
    a.run();
    EXPECT_TRUE(a.atIntroductoryMenu());
    // Deleting overwrites the name with "!" and keeps the number in the record. Nothing moves up,
    // so account 2 stays at byte 32 and keeps its number and directory.
    EXPECT_EQ(a.store().substr(0, 32), padded("!", 29) + "\x01\x00 "s);
    EXPECT_EQ(a.store().substr(32), encodeAccountRecord("ACCOUNT 2", 2));
    EXPECT_EQ(a.passwords(), "NONE    NONE    ");
    EXPECT_FALSE(std::filesystem::exists(a.s.hostPath("FOLIO/ACNT1")));
    EXPECT_TRUE(a.directoryExists(2));

    // The list no longer shows it, and the next account takes its number.
    a.s.keys.type("C").line("NEW ONE").type("n");
    a.run();
    // The new account fills the marked record instead of adding a third. Its directory must be
    // empty, so that nothing of the deleted account turns up in the new one.
    EXPECT_EQ(a.store().substr(0, 32), padded("NEW ONE", 29) + "\x01\x00 "s);
    EXPECT_TRUE(a.directoryExists(1));
    EXPECT_TRUE(std::filesystem::is_empty(a.s.hostPath("FOLIO/ACNT1")));
}

TEST(DeleteAccount, TheQuestionIsCentredOnTheName) {
    // The column 37 - L/2 is rounded as a whole, halves to the even column.
    const std::pair<std::string, int> cases[] = {
        {"AB", 36}, {"ALPHA", 34}, {"ABCDEFGHIJK", 32}, {std::string(29, 'Z'), 22}};
    for (const auto& [name, column] : cases) {
        Accounts a;
        a.accounts({name});
        a.start(deleteAccount);
        a.s.keys.line("1");
        a.run();
        EXPECT_TRUE(a.s.shows(10, column, " 1  " + name)) << name;
    }
}

TEST(DeleteAccount, NoOrAWrongPasswordChangesNothing) {
    Accounts no;
    no.accounts({"SMITH FAMILY"}, {"ABC"});
    no.start(deleteAccount);
    // The right password alone deletes nothing, as the answer to the question still decides.
    no.s.keys.line("1").line("abc").type("n");
    no.run();
    EXPECT_TRUE(no.atIntroductoryMenu());
    EXPECT_EQ(no.store(), encodeAccountRecord("SMITH FAMILY", 1));
    EXPECT_TRUE(no.directoryExists(1));

    Accounts wrong;
    wrong.accounts({"SMITH FAMILY"}, {"ABC"});
    wrong.start(deleteAccount);
    wrong.s.keys.line("1").line("xyz");
    wrong.run();
    EXPECT_TRUE(wrong.pausedShowing(17, 32, "ILLEGAL PASSWORD"));
    EXPECT_EQ(wrong.store(), encodeAccountRecord("SMITH FAMILY", 1));
    EXPECT_EQ(wrong.passwords(), "ABC     ");
    EXPECT_TRUE(wrong.directoryExists(1));
}

// What a creation stopped before the directory leaves can be deleted.
TEST(DeleteAccount, AMissingDirectoryIsNoErrorOnceTheRecordsAreMarked) {
    Accounts a;
    a.numberedAccounts(1);
    // This call removes a directory only if it is empty, so the account must not have been given
    // files before.
    std::filesystem::remove(a.s.hostPath("FOLIO/ACNT1"));
    a.start(deleteAccount);
    a.s.keys.line("1").type("Y");
    a.run();
    EXPECT_FALSE(a.pausedShowing(1, 1, "UNKNOWN ERROR"));
    EXPECT_TRUE(a.atIntroductoryMenu());
    EXPECT_EQ(a.store(), padded("!", 29) + "\x01\x00 "s);
    EXPECT_EQ(a.passwords(), "NONE    ");
}

TEST(DeleteAccount, ADirectoryThatCannotBeRemovedIsAnUnknownErrorAndKeepsWhatWasDone) {
    Accounts a;
    a.numberedAccounts(1);
    a.s.writeFile("FOLIO/ACNT1/S1", "an investment");
    // A subdirectory keeps ACNT1 from being removed, while the file beside it can still be erased.
    std::filesystem::create_directory(a.s.hostPath("FOLIO/ACNT1/KEPT"));
    a.start(deleteAccount);
    a.s.keys.line("1").type("Y");
    a.run();
    EXPECT_TRUE(a.pausedShowing(1, 1, "UNKNOWN ERROR"));
    EXPECT_TRUE(a.atIntroductoryMenu());
    // Nothing is rolled back after the error: the record stays marked and the investment file
    // stays gone, though the directory is still there. The flow also has to reach the menu instead
    // of stopping at the error.
    EXPECT_EQ(a.store(), padded("!", 29) + "\x01\x00 "s);
    EXPECT_FALSE(a.s.fileExists("FOLIO/ACNT1/S1"));
    EXPECT_TRUE(a.directoryExists(1));
}

}  // namespace
}  // namespace quorbit
