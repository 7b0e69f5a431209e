#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/introductory_menu.h"
#include "shell/return_dispatcher.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_picture.h"

namespace quorbit {
namespace {

using testing::Scenario;

// The calculator and the note pads, each where it waits for the next key,
// reached by their keys from the menus.
TEST(PadAndCalculatorScreens, AsTheUserSeesThem) {
    const struct {
        const char* name;
        bool inAccount;  // from the account master menu, else the introductory menu
        std::function<void(ScriptedKeyboard&)> keys;
    } cases[] = {
        {"calculator", true, [](ScriptedKeyboard& k) { k.fkey(7); }},
        {"calculator_working", true, [](ScriptedKeyboard& k) { k.fkey(7).type("2+3*4"); }},
        {"note_pad_menu", true, [](ScriptedKeyboard& k) { k.fkey(3); }},
        {"note_pad_entry", true, [](ScriptedKeyboard& k) { k.fkey(3).type("1"); }},
        {"note_pad_with_lines", true,
         [](ScriptedKeyboard& k) {
             k.fkey(3).type("1").line("CALL THE BROKER").line("SELL MJ CO.").enter();
         }},
        {"general_note_pad_menu", false, [](ScriptedKeyboard& k) { k.fkey(3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.folio().accounts({"SMITH FAMILY"}).settings('1', '1');
        c.keys(s.keys);
        if (c.inAccount) {
            s.drive.changeDirectory("\\FOLIO\\ACNT1");
            s.app.state.modeCode = 20;
            s.runFrom(returnDispatcher);
        } else {
            s.runFrom(introductoryMenu);
        }
        EXPECT_SCREEN(s.screen, std::string("utilities/screens/") + c.name);
    }
}

}  // namespace
}  // namespace quorbit
