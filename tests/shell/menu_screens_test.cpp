#include <gtest/gtest.h>

#include <string>

#include "shell/menu_entries.h"
#include "tests/shell/menu_fixture.h"
#include "tests/support/screen_picture.h"

namespace quorbit {
namespace {

using Entry = void (*)(App&, std::string&);

// Each menu of the catalogue as its entry point shows it on an empty screen,
// waiting for the first key, before anything else has built the catalogue.
// The screens that show a menu within their own surroundings have their own
// expected screens beside their tests.
TEST(MenuScreens, EachEntryShowsItsMenu) {
    const struct {
        const char* name;
        Entry entry;
    } cases[] = {
        {"introductory", showIntroductoryMenu},
        {"account_master", showAccountMasterMenu},
        {"editing", showEditingMenu},
        {"investment_type", showInvestmentTypeMenu},
        {"transaction_classification", showTransactionClassificationMenu},
        {"stock_price_update", showStockPriceUpdateMenu},
        {"printing", showPrintingMenu},
        {"screening", showScreeningMenu},
        {"net_worth", showNetWorthMenu},
        {"yearly_investment_income", showYearlyInvestmentIncomeMenu},
        {"viewing_list_of_investments", showViewingListOfInvestmentsMenu},
        {"note_pad", showNotePadMenu},
        {"portfolio", showPortfolioMenu},
        {"portfolio_exclusion", showPortfolioExclusionMenu},
        {"ticker_selection", showTickerSelectionMenu},
        {"portfolio_breakdown", showPortfolioBreakdownMenu},
        {"invested_income_for_year", showInvestedIncomeForYearMenu},
        {"allocation_table", showAllocationTableMenu},
        {"sub_portfolio", showSubPortfolioMenu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::MenuBench b;
        b.app.menus = MenuCatalogue{};
        std::string choice;
        EXPECT_THROW(c.entry(b.app, choice), ScriptEnded);
        EXPECT_SCREEN(b.screen, std::string("shell/screens/menus/") + c.name);
    }
}

}  // namespace
}  // namespace quorbit
