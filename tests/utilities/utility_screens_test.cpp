/*
 * Drives the investment lists and the portfolio kind menu with scripted input and compares the
 * final screen with a named picture. The first test is a table: a case gives a portfolio, the keys
 * to press and a name, which serves as trace label and as the last part of the picture's path. The
 * second test skips the menus and calls the dialogue directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/return_dispatcher.h"
#include "tests/support/screen_picture.h"
#include "tests/utilities/investment_list_fixture.h"
#include "utilities/choose_portfolio_kind.h"

namespace quorbit {
namespace {

using testing::FolioFiles;
using testing::InvestmentScenario;

// Gives S1 to S17 and then B1: enough stocks for the cases below to picture the list both before
// and after a further Enter, and one bond for a list of another kind.
std::vector<PortfolioRecord> seventeenStocksAndABond() {
    std::vector<PortfolioRecord> records;
    for (int n = 1; n <= 17; ++n)
        records.push_back(FolioFiles::held("S" + std::to_string(n), "STOCK " + std::to_string(n)));
    records.push_back(FolioFiles::held("B1", "CITY BONDS"));
    return records;
}

// The investment lists and the choices made from them, reached from the
// account master menu as the user reaches them.
TEST(UtilityScreens, AsTheUserSeesThem) {
    const struct {
        const char* name;
        std::vector<PortfolioRecord> portfolio;
        std::function<void(ScriptedKeyboard&)> keys;
    } cases[] = {
        {"investment_list_menu", seventeenStocksAndABond(), [](ScriptedKeyboard& k) { k.fkey(4); }},
        {"investment_list_first_page", seventeenStocksAndABond(),
         [](ScriptedKeyboard& k) { k.fkey(4).type("0"); }},
        {"investment_list_last_page", seventeenStocksAndABond(),
         [](ScriptedKeyboard& k) { k.fkey(4).type("0").enter(); }},
        {"investment_list_of_bonds", seventeenStocksAndABond(),
         [](ScriptedKeyboard& k) { k.fkey(4).type("2"); }},
        {"investment_file_does_not_exist", {}, [](ScriptedKeyboard& k) { k.type("3").type("1").line("S4"); }},
        {"investment_list_for_a_choice", seventeenStocksAndABond(),
         [](ScriptedKeyboard& k) { k.type("3").type("1").line("").type("2"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scenario for each case, so no account, key or screen state carries over from the
        // one before.
        InvestmentScenario t;
        t.portfolio(c.portfolio);
        // The keys are scripted before start, because the screen is compared as soon as start
        // returns.
        c.keys(t.s.keys);
        t.s.app.state.modeCode = 20;
        t.start(returnDispatcher);
        EXPECT_SCREEN(t.s.screen, std::string("utilities/screens/") + c.name);
    }
}

TEST(UtilityScreens, ThePortfolioKindMenu) {
    InvestmentScenario t;
    t.s.app.state.accountName = "SMITH FAMILY TRUST           ";
    t.startDialogue([](App& app) { choosePortfolioKind(app); });
    EXPECT_SCREEN(t.s.screen, "utilities/screens/portfolio_kind_menu");
}

}  // namespace
}  // namespace quorbit
