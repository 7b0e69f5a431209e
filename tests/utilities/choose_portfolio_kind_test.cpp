/*
 * Runs choosePortfolioKind inside an InvestmentScenario and checks its screen, the kind and title
 * it returns, and the way out to the Account Master Menu. The first two tests use startDialogue,
 * whose returned flag tells whether a choice was made; the last uses start with a screen that
 * shows if the chooser wrongly returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/console.h"
#include "tests/utilities/investment_list_fixture.h"
#include "utilities/choose_portfolio_kind.h"

namespace quorbit {
namespace {

using testing::InvestmentScenario;

TEST(ChoosePortfolioKind, ShowsTheAccountAndTheNotePadHintOverThePortfolioMenu) {
    InvestmentScenario t;
    t.s.app.state.accountName = "SMITH FAMILY TRUST           ";
    t.startDialogue([](App& app) { choosePortfolioKind(app); });
    EXPECT_TRUE(t.s.shows(20, 17, "YOU ARE IN THE ACCOUNT OF -- SMITH FAMILY TRUST"));
    EXPECT_EQ(t.s.at(20, 17), (Cell{'Y', 14, 9}));
    EXPECT_TRUE(t.s.shows(22, 17, " TO RETURN TO ACCOUNT NOTEPAD - F3 & ENTER "));
    EXPECT_EQ(t.s.at(22, 17), (Cell{' ', 15, 3}));
    EXPECT_NE(t.s.screen.dump().find("PORTFOLIO MENU"), std::string::npos);
    EXPECT_EQ(t.s.screen.border(), 7);
}

TEST(ChoosePortfolioKind, GivesTheKindAndTheReportTitle) {
    const struct {
        char key;
        const char* title;
    } cases[] = {
        {'0', "    INVESTMENT PORTFOLIO"},       {'1', "      STOCK PORTFOLIO"},
        {'2', "       BOND PORTFOLIO"},          {'3', "  FIXED CURRENCY PORTFOLIO"},
        {'4', "APPRECIABLE CURRENCY PORTFOLIO"},
    };
    for (const auto& c : cases) {
        InvestmentScenario t;
        PortfolioKind kind{};
        t.s.keys.type(std::string(1, c.key));
        t.startDialogue([&kind](App& app) { kind = choosePortfolioKind(app); });
        // The kind is filled only when the dialogue returns, so the checks below would mean
        // nothing without this.
        ASSERT_TRUE(t.returned) << c.key;
        EXPECT_EQ(kind.kind, c.key);
        EXPECT_EQ(kind.title, c.title);
    }
}

TEST(ChoosePortfolioKind, MLeavesForTheAccountMasterMenuAndF1IsNoWayOut) {
    InvestmentScenario t;
    t.s.app.hotKeys.arm(1, HotKeyAction::escape([](App& app) { writeAt(app, 1, 1, "F1 ACTED"); }));
    // F1 is armed with an escape but must not act here; the Enter after it then takes the way out.
    t.s.keys.fkey(1).enter();  // the bar starts on the way out
    t.start([](App& app) {
        choosePortfolioKind(app);
        // Reached only if the chooser returns. The wait would hold this text on the screen, and
        // the Account Master Menu would not appear.
        writeAt(app, 1, 1, "KIND CHOSEN");
        waitForAnyKey(app);
    });
    EXPECT_TRUE(t.onAccountMasterMenu());
    EXPECT_EQ(t.bells(), 1u);
}

}  // namespace
}  // namespace quorbit
