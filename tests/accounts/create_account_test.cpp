#include "accounts/create_account.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/transfer.h"
#include "tests/accounts/accounts_fixture.h"
#include "tests/platform/temp_dir.h"

namespace quorbit {
namespace {

using namespace std::string_literals;
using testing::padded;

using Accounts = testing::AccountScenario;

// Each of its screens is in an expected screen of its own; this is what it
// writes, and when.
TEST(CreateAccount, SmithFamilyWithAPassword) {
    Accounts a;
    a.start(createAccount);
    a.s.keys.line("SMITH FAMILY");
    a.run();
    EXPECT_TRUE(a.s.shows(10, 14, "DO YOU WANT THIS ACCOUNT PASSWORD PROTECTED (Y or N)"));
    EXPECT_EQ(a.store(), padded("SMITH FAMILY", 29) + "\x01\x00 "s);
    EXPECT_TRUE(a.directoryExists(1));
    EXPECT_EQ(testing::hostMode(a.s.hostPath("FOLIO/ACNT1")) & 077u, 0u) << "private to the user";

    a.s.keys.type("Y").type("abc").enter();
    a.run();
    // The box to record the password in; the password file is written before it.
    EXPECT_TRUE(a.s.shows(12, 24, "\xBA     ACCOUNT # 1 AS - ABC      \xBA"));
    EXPECT_EQ(a.passwords(), "ABC     ");

    a.s.keys.enter();
    a.run();
    a.s.crashDrive.crash();  // the power goes off at the menu: the account is there
    EXPECT_EQ(a.store(), padded("SMITH FAMILY", 29) + "\x01\x00 "s);
    EXPECT_EQ(a.passwords(), "ABC     ");
    EXPECT_EQ(testing::hostMode(a.s.hostPath("FOLIO/PASSWORD")) & 077u, 0u);
    EXPECT_TRUE(a.atIntroductoryMenu());
}

// F1 noted at the confirmation box leaves as soon as Enter ends the entry:
// the password the box announced must be in the file by then.
TEST(CreateAccount, ThePasswordTheBoxAnnouncesIsWrittenBeforeF1CanLeave) {
    Accounts a;
    a.start([](App&) { goTo(introductoryMenu); });
    a.s.keys.type("C").line("SMITH FAMILY").type("Y").line("abc");
    a.run();
    ASSERT_TRUE(a.s.shows(10, 24, "\xBA YOUR HAVE SET A PASSWORD FOR  \xBA"));
    a.s.keys.press(functionKey(1)).enter();
    a.run();
    EXPECT_TRUE(a.atIntroductoryMenu());
    EXPECT_EQ(a.passwords(), "ABC     ");
}

TEST(CreateAccount, PasswordQuestionTakesEitherCaseAndRingsAtAnythingElse) {
    Accounts a;
    a.start(createAccount);
    a.s.keys.line("A").type("x");
    a.run();
    EXPECT_EQ(a.bells(), 1u);
    EXPECT_TRUE(a.s.shows(10, 14, "DO YOU WANT THIS ACCOUNT PASSWORD PROTECTED (Y or N)"));
    a.s.keys.press(Key::extended(scan::Up)).type("n");
    a.run();
    EXPECT_EQ(a.bells(), 2u);
    EXPECT_EQ(a.passwords(), "NONE    ");
    EXPECT_TRUE(a.atIntroductoryMenu());
}

TEST(CreateAccount, PasswordsThatLeaveTheAccountUnprotectedShowNoBox) {
    // Enter at once, blanks only (lost in the padding), and the word that
    // marks an account without a password.
    for (const char* typed : {"", "   ", "none"}) {
        Accounts a;
        a.start(createAccount);
        a.s.keys.line("A").type("y").type(typed).enter();
        a.run();
        EXPECT_EQ(a.passwords(), "NONE    ") << '"' << typed << '"';
        EXPECT_TRUE(a.atIntroductoryMenu()) << typed;
    }
}

TEST(CreateAccount, AnEightCharacterPasswordEndsByItself) {
    Accounts a;
    a.start(createAccount);
    a.s.keys.line("A").type("y").type("abcdefgh");
    a.run();
    EXPECT_TRUE(a.s.shows(12, 24, "\xBA   ACCOUNT # 1 AS - ABCDEFGH   \xBA"));
    a.s.keys.enter();
    a.run();
    EXPECT_EQ(a.passwords(), "ABCDEFGH");
}

TEST(CreateAccount, ThePasswordIsEchoedAsTypedAndEndsAtAControlKey) {
    Accounts a;
    a.start(createAccount);
    a.s.keys.line("A").type("y").type("aB");
    a.run();
    EXPECT_TRUE(a.s.shows(13, 36, "aB      "));
    EXPECT_EQ(a.s.at(13, 36), (Cell{'a', 15, 3}));
    a.s.keys.press(Key::ordinary(keycode::Tab)).enter();
    a.run();
    EXPECT_EQ(a.passwords(), "AB      ");
}

TEST(CreateAccount, NamesAreTakenAsTypedUpTo29Characters) {
    const std::string names[] = {std::string(29, 'N'), "DOE, JOHN \"JR\"", "M\x81LLER \xE1 \xFF"};
    for (const std::string& name : names) {
        Accounts a;
        a.start(createAccount);
        a.s.keys.line(name).type("n");
        a.run();
        EXPECT_EQ(a.store(), padded(name, 29) + "\x01\x00 "s) << name;
        EXPECT_TRUE(a.atIntroductoryMenu());
    }
}

TEST(CreateAccount, RefusedNamesAreAskedForAgainUnderTheirMessage) {
    struct Case {
        std::string name;
        int row;
        const char* message;
    };
    const Case cases[] = {
        {std::string(30, 'N'), 2, "LIMIT IS 29 CHARACTERS."},
        {"", 1, "INPUT ERROR"},
        {"!SECRET", 1, "INPUT ERROR"},  // would read as a deleted account
    };
    for (const Case& c : cases) {
        Accounts a;
        a.start(createAccount);
        a.s.keys.line(c.name);
        a.run();
        EXPECT_EQ(a.bells(), 1u) << c.message;
        EXPECT_TRUE(a.s.shows(c.row, 1, c.message));
        EXPECT_TRUE(a.s.shows(10, 23, "ENTER THE NAME OF THE ACCOUNT"));
        EXPECT_EQ(a.s.at(12, 23), (Cell{' ', 15, 3}));
        EXPECT_FALSE(a.s.shows(5, 20, "** ESTABLISHING")) << "the screen was cleared";
        EXPECT_EQ(a.store(), "") << "nothing written yet";

        a.s.keys.line("GOOD").type("n");
        a.run();
        EXPECT_EQ(a.store(), padded("GOOD", 29) + "\x01\x00 "s);
        EXPECT_TRUE(a.atIntroductoryMenu());
    }
}

TEST(CreateAccount, TheLowestDeletedNumberIsUsedAgain) {
    Accounts a;
    a.accounts({"ONE", "!", "THREE", "FOUR"});
    a.start(createAccount);
    a.s.keys.line("TWO").type("n");
    a.run();
    EXPECT_EQ(a.store().substr(32, 32), padded("TWO", 29) + "\x02\x00 "s);
    EXPECT_EQ(a.store().size(), 128u);
    EXPECT_TRUE(a.directoryExists(2));
    EXPECT_EQ(a.passwords().substr(8, 8), "NONE    ");
}

TEST(CreateAccount, A1000thAccountIsRefusedAndNothingIsWritten) {
    Accounts a;
    a.numberedAccounts(999);
    const std::string before = a.store();
    a.start(createAccount);
    EXPECT_TRUE(a.pausedShowing(10, 18, "NO MORE ACCOUNTS CAN BE CREATED - LIMIT IS 999"));
    EXPECT_EQ(a.bells(), 1u);
    EXPECT_TRUE(a.atIntroductoryMenu());
    EXPECT_EQ(a.store(), before);
    EXPECT_FALSE(a.s.fileExists("FOLIO/ACNT1000"));
}

// What a deletion cut short left behind (the records marked, the directory
// and its files still there, even the old password) is cleared before the
// number is used again: the new account inherits nothing.
TEST(CreateAccount, ANumberFreedByADeletionCutShortIsClearedFirst) {
    Accounts a;
    a.accounts({"!", "TWO"});
    a.s.writeFile("FOLIO/PASSWORD", "OLDPW   NONE    ");
    std::filesystem::create_directory(a.s.hostPath("FOLIO/ACNT1"));
    for (const char* name : {"PTF", "S1", "SNM", "S99"}) a.s.writeFile("FOLIO/ACNT1/"s + name, "old");
    a.start(createAccount);
    a.s.keys.line("NEW ONE");
    a.run();
    EXPECT_TRUE(a.s.shows(10, 14, "DO YOU WANT THIS ACCOUNT PASSWORD PROTECTED (Y or N)"));
    EXPECT_EQ(a.store().substr(0, 32), encodeAccountRecord("NEW ONE", 1));
    EXPECT_EQ(a.passwords().substr(0, 8), "NONE    ") << "the old password went before the name was written";
    EXPECT_TRUE(std::filesystem::is_empty(a.s.hostPath("FOLIO/ACNT1")));
    a.s.keys.type("n");
    a.run();
    EXPECT_TRUE(a.atIntroductoryMenu());
    EXPECT_EQ(a.passwords(), "NONE    NONE    ");
}

// What cannot be cleared is left alone and the number passed over; a
// directory beyond the end of the list (its record lost when the list was
// cut short) is some account's: it is listed again, kept, and passed over.
TEST(CreateAccount, WhatCannotBeClearedOrBelongsToALostRecordIsPassedOver) {
    {
        Accounts a;
        a.accounts({"!", "TWO"});
        std::filesystem::create_directories(a.s.hostPath("FOLIO/ACNT1/KEPT"));
        a.start(createAccount);
        a.s.keys.line("NEW ONE").type("n");
        a.run();
        EXPECT_TRUE(a.atIntroductoryMenu());
        EXPECT_EQ(a.store().substr(0, 32), encodeAccountRecord("!", 1));
        EXPECT_EQ(a.store().substr(64), encodeAccountRecord("NEW ONE", 3));
        EXPECT_TRUE(a.directoryExists(3));
        EXPECT_TRUE(std::filesystem::is_directory(a.s.hostPath("FOLIO/ACNT1/KEPT")));
    }
    {
        Accounts a;
        a.accounts({"ONE"});
        a.s.writeFile("FOLIO/PASSWORD", "NONE    SECRET  ");
        std::filesystem::create_directory(a.s.hostPath("FOLIO/ACNT2"));
        a.s.writeFile("FOLIO/ACNT2/PTF", "a lost account's portfolio");
        a.start(createAccount);
        a.s.keys.line("NEW ONE").type("n");
        a.run();
        EXPECT_TRUE(a.atIntroductoryMenu());
        EXPECT_EQ(a.store().substr(32, 32), encodeAccountRecord("RECOVERED ACCOUNT", 2));
        EXPECT_EQ(a.store().substr(64), encodeAccountRecord("NEW ONE", 3));
        EXPECT_EQ(a.passwords(), "NONE    SECRET  NONE    ");
        EXPECT_EQ(a.s.readFile("FOLIO/ACNT2/PTF"), "a lost account's portfolio");
        EXPECT_TRUE(std::filesystem::is_empty(a.s.hostPath("FOLIO/ACNT3")));
    }
}

TEST(CreateAccount, AFullDiskWhenTheNameIsWrittenLeavesTheListAsItWas) {
    Accounts a;
    a.accounts({"ONE"});
    a.start(createAccount);
    a.s.drive.failAt(1);
    a.s.keys.line("TWO");
    a.run();
    EXPECT_TRUE(a.pausedShowing(1, 1, "UNKNOWN ERROR"));
    EXPECT_TRUE(a.atIntroductoryMenu());
    EXPECT_EQ(a.store(), encodeAccountRecord("ONE", 1));
    EXPECT_FALSE(a.directoryExists(2));
}

}  // namespace
}  // namespace quorbit
