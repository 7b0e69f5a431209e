/*
 * Compares the account dialogues with stored screen pictures, one table row for each picture. A
 * row prepares the disk, queues keys and names the flow to start; the flow then runs until it
 * wants a key that is not there, and the screen at that point is compared. Rows for messages that
 * vanish by themselves use the copy kept during the pause instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "accounts/create_account.h"
#include "accounts/delete_account.h"
#include "accounts/open_account.h"
#include "accounts/rename_or_repassword_account.h"
#include "tests/accounts/accounts_fixture.h"
#include "tests/support/screen_picture.h"

namespace quorbit {
namespace {

using Accounts = testing::AccountScenario;

// One live account with a password, for the rows that must get past the password question. Typing
// abc matches the stored ABC, while abd is refused.
void smithFamilyWithPassword(Accounts& a) { a.accounts({"SMITH FAMILY"}, {"ABC"}); }

// The dialogues on accounts as the user sees them, each where it waits for
// the next key (or, marked so, as a message stood during its pause).
TEST(AccountScreens, AsTheUserSeesThem) {
    // The row's name is also the file name of its expected picture, so the two have to be changed
    // together. Rows that leave out the last field compare the live screen.
    const struct {
        const char* name;
        std::function<void(Accounts&)> data;
        ScreenFn flow;
        std::function<void(ScriptedKeyboard&)> keys;
        bool duringPause = false;
    } cases[] = {
        {"create_account_name", [](Accounts&) {}, createAccount, [](ScriptedKeyboard&) {}},
        {"create_account_protect_question", [](Accounts&) {}, createAccount,
         [](ScriptedKeyboard& k) { k.line("SMITH FAMILY"); }},
        {"create_account_password", [](Accounts&) {}, createAccount,
         [](ScriptedKeyboard& k) { k.line("SMITH FAMILY").type("Y"); }},
        {"create_account_password_set", [](Accounts&) {}, createAccount,
         [](ScriptedKeyboard& k) { k.line("SMITH FAMILY").type("Y").type("abc").enter(); }},
        {"account_list_first_page",
         [](Accounts& a) {
             // With 3 and 7 deleted among the twenty, the picture also fixes how the list treats
             // deleted numbers.
             a.numberedAccounts(20, {3, 7});
         },
         workWithAccount, [](ScriptedKeyboard&) {}},
        {"account_list_last_page",
         [](Accounts& a) {
             a.numberedAccounts(20, {3, 7});
         },
         workWithAccount, [](ScriptedKeyboard& k) { k.enter(); }},
        {"account_list_no_more", [](Accounts& a) { a.numberedAccounts(14); }, workWithAccount,
         [](ScriptedKeyboard& k) { k.enter(); }},
        {"account_list_empty", [](Accounts&) {}, workWithAccount, [](ScriptedKeyboard&) {}},
        {"account_does_not_exist", [](Accounts& a) { a.numberedAccounts(3); }, workWithAccount,
         [](ScriptedKeyboard& k) { k.line("9"); }},
        {"password_entry", smithFamilyWithPassword, workWithAccount,
         [](ScriptedKeyboard& k) { k.line("1").type("ab"); }},
        {"illegal_password", smithFamilyWithPassword, workWithAccount,
         [](ScriptedKeyboard& k) { k.line("1").type("abd").enter(); }, true},
        {"account_is_deleted", [](Accounts& a) { a.numberedAccounts(3, {2}); }, workWithAccount,
         [](ScriptedKeyboard& k) { k.line("2"); }, true},
        {"create_account_empty_name", [](Accounts&) {}, createAccount,
         [](ScriptedKeyboard& k) { k.line(""); }},
        {"no_such_account_to_rename", [](Accounts& a) { a.numberedAccounts(2); }, renameOrRepasswordAccount,
         [](ScriptedKeyboard& k) { k.line("9"); }, true},
        {"choose_account_to_rename", smithFamilyWithPassword, renameOrRepasswordAccount,
         [](ScriptedKeyboard&) {}},
        {"rename_or_repassword", smithFamilyWithPassword, renameOrRepasswordAccount,
         [](ScriptedKeyboard& k) { k.line("1"); }},
        {"renaming", smithFamilyWithPassword, renameOrRepasswordAccount,
         [](ScriptedKeyboard& k) { k.line("1").type("1").type("abc").enter(); }},
        {"renaming_name_too_long", smithFamilyWithPassword, renameOrRepasswordAccount,
         [](ScriptedKeyboard& k) { k.line("1").type("1").type("abc").enter().line(std::string(30, 'J')); }},
        {"repassword_notice", smithFamilyWithPassword, renameOrRepasswordAccount,
         [](ScriptedKeyboard& k) { k.line("1").type("2"); }},
        {"choose_account_to_delete", [](Accounts& a) { a.numberedAccounts(2); }, deleteAccount,
         [](ScriptedKeyboard&) {}},
        {"delete_account_question", [](Accounts& a) { a.numberedAccounts(2); }, deleteAccount,
         [](ScriptedKeyboard& k) { k.line("1"); }},
    };
    // Each row has a scenario of its own, so no file, key or saved pause reaches the next one. The
    // data and the keys must be in place before start, which runs the flow at once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Accounts a;
        c.data(a);
        c.keys(a.s.keys);
        a.start(c.flow);
        if (c.duringPause) {
            // lastPause gives a blank screen when nothing paused, so this reports the real cause
            // and not a puzzling picture difference. A failure here ends the whole test, and the
            // rows after it are not run.
            ASSERT_FALSE(a.paused.empty());
        }
        EXPECT_SCREEN(c.duringPause ? a.lastPause() : a.s.screen, std::string("accounts/screens/") + c.name);
    }
}

}  // namespace
}  // namespace quorbit
