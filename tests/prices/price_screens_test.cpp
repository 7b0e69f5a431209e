/*
 * Compares the screens of the price register with stored pictures, each taken where the program
 * waits for a key. A case names its picture and gives the register bytes, the keys to type from
 * the menu and, where needed, a line to enter after them.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/prices/register_scenario.h"
#include "tests/support/screen_picture.h"

namespace quorbit {
namespace {

using testing::Scenario;
using testing::tikRecord;

// One priced record, one that counts as empty because its ticker starts with a blank, and one with
// a negative price.
const std::string Register = tikRecord("IBM", "INTL MACHINES", 125.5f) +
                             tikRecord(" GM", "AN EMPTY RECORD", 3) + tikRecord("XON", "EXXON", -3.25f);

std::string nineteenTickers() {
    std::string many;
    // Nineteen is one more than the eighteen lines the listing shows before it pauses.
    for (int n = 1; n <= 19; ++n) many += tikRecord("T" + std::to_string(n), "NAME " + std::to_string(n), 1);
    return many;
}

// The screens of the master price register, each where it waits for a key.
TEST(PriceScreens, AsTheUserSeesThem) {
    // The keys are menu choices in turn: "11" takes 1 at the register menu and then 1 at the
    // ticker selection menu.
    const struct {
        const char* name;
        std::string tik;
        const char* keys;
        const char* line = nullptr;  // a line typed after the keys
    } cases[] = {
        {"price_register_menu", Register, ""},
        {"ticker_by_hand", Register, "0"},
        {"ticker_by_hand_name", Register, "0", "ibm"},
        {"ticker_selection_menu", Register, "1"},
        {"price_entry", Register, "11"},
        {"price_entry_next_record", Register, "11", "125.5"},
        {"price_entry_update_question", tikRecord("IBM", "INTL MACHINES"), "11", "125.5"},
        {"price_entry_one_ticker", Register, "12"},
        {"register_listing", Register, "3"},
        {"register_listing_full_page", nineteenTickers(), "3"},
        {"update_all_accounts", Register, "2"},
        {"delete_ticker_question", Register, "4"},
        {"delete_register_question", Register, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.keys.type(c.keys);
        if (c.line != nullptr) s.keys.line(c.line);
        testing::startAtRegisterMenu(s, c.tik);
        EXPECT_SCREEN(s.screen, std::string("prices/screens/") + c.name);
    }
}

}  // namespace
}  // namespace quorbit
