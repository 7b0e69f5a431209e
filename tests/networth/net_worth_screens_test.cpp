/*
 * Compares whole screens of the net worth menu and its dialogues with stored pictures. Each case
 * starts a fresh scenario, goes in through the return dispatcher and the account master menu, and
 * types its own keys until the program waits for one that is not there. What stands on the screen
 * at that moment is compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/return_dispatcher.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_picture.h"

namespace quorbit {
namespace {

using testing::Scenario;

// The net worth menu and its dialogues, each where it waits for the next
// key, reached by choice "7" of the account master menu.
TEST(NetWorthScreens, AsTheUserSeesThem) {
    // The name is also that of the stored picture under networth/screens/, so changing one means
    // changing the other.
    const struct {
        const char* name;
        std::function<void(ScriptedKeyboard&)> keys;
    } cases[] = {
        {"net_worth_menu", [](ScriptedKeyboard&) {}},
        {"asset_item_question", [](ScriptedKeyboard& k) { k.type("2"); }},
        {"asset_error_question",
         [](ScriptedKeyboard& k) { k.type("2").line("HOUSE").line("100000").line("150000"); }},
        {"asset_more_entries",
         [](ScriptedKeyboard& k) { k.type("2").line("HOUSE").line("100000").line("150000").enter(); }},
        {"liability_item_question", [](ScriptedKeyboard& k) { k.type("6"); }},
        {"financial_statement",
         [](ScriptedKeyboard& k) {
             // N ends the entries and returns to the menu, where 0 chooses the financial
             // statement.
             k.type("2").line("HOUSE").line("100000").line("150000").enter().type("n0");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.folio().accounts({"SMITH FAMILY"}).settings('1', '1');
        // This key has to be queued before those of the case, since the account master menu reads
        // first.
        s.keys.type("7");
        c.keys(s.keys);
        s.drive.changeDirectory("\\FOLIO\\ACNT1");
        s.app.state.modeCode = 20;
        s.runFrom(returnDispatcher);
        EXPECT_SCREEN(s.screen, std::string("networth/screens/") + c.name);
    }
}

}  // namespace
}  // namespace quorbit
