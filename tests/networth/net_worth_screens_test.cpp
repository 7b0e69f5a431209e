/*
 * Compares whole screens with stored pictures, each found by the name of its case. The first test
 * enters through the return dispatcher and the account master menu, the second starts directly at
 * the net worth menu. Both queue all keys beforehand and let the program run until it has used
 * them up, so a case is defined by its keys and the files it finds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/return_dispatcher.h"
#include "tests/networth/net_worth_scenario.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_picture.h"

namespace quorbit {
namespace {

using testing::assetBytes;
using testing::liabilityBytes;
using testing::NetWorthScenario;
using testing::Scenario;

// The net worth menu and its dialogues, each where it waits for the next
// key, reached by choice "7" of the account master menu.
TEST(NetWorthScreens, AsTheUserSeesThem) {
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
             // The "n" ends the entries and returns to the menu, where "0" opens the financial
             // statement.
             k.type("2").line("HOUSE").line("100000").line("150000").enter().type("n0");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.folio().accounts({"SMITH FAMILY"}).settings('1', '1');
        // This key has to come before those of the case: it leads from the account master menu to
        // the net worth menu, which reads the rest.
        s.keys.type("7");
        c.keys(s.keys);
        s.drive.changeDirectory("\\FOLIO\\ACNT1");
        s.app.state.modeCode = 20;
        s.runFrom(returnDispatcher);
        EXPECT_SCREEN(s.screen, std::string("networth/screens/") + c.name);
    }
}

// The rest of the dialogues of the net worth menu, each where it waits; a
// message shown for a pause as it stood during the pause.
TEST(NetWorthScreens, EveryDialogueOfTheMenu) {
    // ForPause compares the screen kept during the last pause, because the message is gone once
    // the program waits for a key.
    enum Wait { ForKeys, ForPause };
    // Some stands for two assets and one liability, FullAssets for 40 assets, and PrinterFault for
    // the files of Some with a failing printer. Cases that create a file through "2" or "6" need
    // None, since an existing file with records is refused.
    enum Files { Some, None, FullAssets, PrinterFault };
    // In the keys, \r is Enter: "49\r" is choice 4 and record number 9, which two assets do not
    // reach. A case that names no wait or files gets ForKeys and Some.
    const struct {
        const char* name;
        const char* keys;
        Wait wait = ForKeys;
        Files files = Some;
    } cases[] = {
        {"asset_file_exists", "2", ForPause},
        {"item_too_long", "2AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\r", ForPause, None},
        {"more_entries_input_error", "2HOUSE\r1\r2\r\rx", ForKeys, None},
        {"liability_amount_question", "6MORTGAGE\r", ForKeys, None},
        {"liability_error_question", "6MORTGAGE\r60000\r", ForKeys, None},
        {"maximum_asset_records", "3", ForPause, FullAssets},
        {"record_number_question", "4"},
        {"record_does_not_exist", "49\r", ForPause},
        {"change_asset_record", "41\r"},
        {"change_liability_record", "81\r"},
        {"delete_record_question", "51\r"},
        {"record_deleted", "51\r1\r"},
        {"record_not_deleted", "51\r\r"},
        {"statement_put_printer_on_line", "1"},
        {"statement_printer_not_on_line", "1 ", ForPause, PrinterFault},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NetWorthScenario s;
        if (c.files == Some || c.files == PrinterFault) {
            s.putInAccount("ASSETS", assetBytes("HOUSE", 100000, 150000) + assetBytes("CAR", 9000, 6000));
            s.putInAccount("LIABIL", liabilityBytes("MORTGAGE", 60000));
        }
        if (c.files == FullAssets) {
            std::string assets;
            for (int i = 1; i <= 40; ++i) assets += assetBytes("ITEM " + std::to_string(i), 1, 1);
            s.putInAccount("ASSETS", assets);
        }
        // The fault is set before start(), which runs straight through to the printer message.
        if (c.files == PrinterFault) s.printer.setFault(true);
        s.keys.type(c.keys);
        s.start();
        // Calling back() on an empty list is undefined, so a missing pause has to end the test
        // here.
        ASSERT_TRUE(c.wait == ForKeys || !s.pausedScreens.empty());
        EXPECT_SCREEN(c.wait == ForPause ? s.pausedScreens.back() : s.screen,
                      std::string("networth/screens/") + c.name);
    }
}

}  // namespace
}  // namespace quorbit
