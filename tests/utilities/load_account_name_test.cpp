/*
 * Checks how an account's number is taken from its directory name and how that number finds the
 * name in the account list. The loading tests run loadAccountName as a dialogue in a scenario with
 * account 7 open, then look at the shared state and the current directory, which must be unchanged
 * after a normal return.
 */
#include <gtest/gtest.h>

#include <string>

#include "accounts/data/account_directory.h"
#include "shell/load_account_name.h"
#include "tests/utilities/investment_list_fixture.h"

namespace quorbit {
namespace {

using testing::InvestmentScenario;

// At most three digits count, so ACNT1234 gives 123. Reading stops at the first other character,
// and without a digit right after the prefix the number is 0.
TEST(AccountNumberOf, TakesTheDigitsAfterAcnt) {
    const struct {
        const char* directory;
        int number;
    } cases[] = {{"ACNT7", 7},    {"ACNT12", 12}, {"ACNT123", 123}, {"ACNT1234", 123},
                 {"ACNT12X", 12}, {"ACNT", 0},    {"", 0},          {"ACNTX1", 0}};
    for (const auto& c : cases) EXPECT_EQ(accountNumberOf(c.directory), c.number) << c.directory;
}

TEST(LoadAccountName, ReadsAll29CharactersAndStaysInTheAccountDirectory) {
    InvestmentScenario t;
    t.startDialogue(loadAccountName);
    ASSERT_TRUE(t.returned);
    std::string expected(InvestmentScenario::AccountName);
    expected.resize(29, ' ');
    EXPECT_EQ(t.s.app.state.accountName, expected);
    EXPECT_EQ(t.s.drive.currentDirectory(), "C:\\FOLIO\\ACNT7");
}

TEST(LoadAccountName, AnAccountListCutShortGivesNoCrashAndKeepsTheDirectory) {
    InvestmentScenario t;
    // Keeps six whole records of 32 bytes and 10 bytes of the seventh, the one wanted here. The
    // name must still be 29 characters long.
    t.s.writeFile("FOLIO/STORE", t.s.readFile("FOLIO/STORE").substr(0, 6 * 32 + 10));
    t.startDialogue(loadAccountName);
    ASSERT_TRUE(t.returned);
    EXPECT_EQ(t.s.app.state.accountName.size(), 29u);
    EXPECT_EQ(t.s.drive.currentDirectory(), "C:\\FOLIO\\ACNT7");
}

TEST(LoadAccountName, WithoutAnOpenAccountTheDriveIsNotTouched) {
    InvestmentScenario t;
    t.s.app.state.accountDirectoryName.clear();
    t.startDialogue(loadAccountName);
    ASSERT_TRUE(t.returned);
    EXPECT_EQ(t.s.app.state.accountName, std::string(29, ' '));
    EXPECT_EQ(t.s.drive.currentDirectory(), "C:\\FOLIO\\ACNT7");
}

TEST(LoadAccountName, AFailureEndsAtTheIntroductoryMenu) {
    InvestmentScenario t;
    t.s.drive.failAt(1);
    // A normal return would clear the screen, so the menu appears only if the failure left this
    // lambda.
    t.start([](App& app) {
        loadAccountName(app);
        app.screen().clear();
    });
    EXPECT_TRUE(t.pausedShowing(1, 1, "UNKNOWN ERROR"));
    EXPECT_TRUE(t.onIntroductoryMenu());
}

}  // namespace
}  // namespace quorbit
