/*
 * Compares whole pictures of the subportfolio menu and its dialogues with the expected ones. The
 * keys of a case are queued before the menu starts, so the run stops where they are used up and
 * the program waits again. That screen is then matched with the picture that bears the name of the
 * case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "investments/data/subportfolio_list.h"
#include "investments/subportfolio_menu.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_picture.h"

namespace quorbit {
namespace {

using testing::FolioFiles;
using testing::Scenario;

// Account 1 open with subportfolios 1, 4 and 2, and a priced stock held in 4.
void familyTrust(Scenario& s) {
    const std::string limited =
        testing::limitedOf({{"RETIREMENT", "41G"}, {"COLLEGE FUND FOR THE TWINS", "34B"}, {"HOUSE", "22M"}});
    // Held in 4, so the keys 34 end in the refusal, while 32 removes HOUSE, which holds nothing.
    PortfolioRecord stock = FolioFiles::held("S1", "MJ CO.", 10, 5);
    stock.riskCode = "44G";
    s.folio().accounts({"FAMILY TRUST"}).portfolio(1, {stock}).write("FOLIO/ACNT1/LIMITED", limited);
    s.drive.changeDirectory("\\FOLIO\\ACNT1");
}

// The subportfolio menu and its dialogues, each where it waits for a key.
TEST(SubportfolioScreens, AsTheUserSeesThem) {
    const struct {
        const char* name;
        const char* keys;
    } cases[] = {
        {"subportfolio_menu", ""},          {"subportfolio_list", "1"},
        {"subportfolio_rename_which", "2"}, {"subportfolio_new_name", "24"},
        {"subportfolio_remove_which", "3"}, {"subportfolio_removed", "32"},
        {"subportfolio_in_use", "34"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        familyTrust(s);
        s.keys.type(c.keys);
        s.runFrom(subportfolioMenuScreen);
        EXPECT_SCREEN(s.screen, std::string("investments/screens/") + c.name);
    }
}

}  // namespace
}  // namespace quorbit
