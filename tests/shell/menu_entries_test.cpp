/*
 * Calls every entry point in its table on a fresh bench with an empty choice and a single Enter,
 * and checks that the menu on the screen and the key returned belong to the expected catalogue
 * entry. The expected values come from a catalogue built separately in the test, not from the one
 * the entry point uses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/menu_entries.h"
#include "tests/shell/menu_fixture.h"

namespace quorbit {
namespace {

using Entry = void (*)(App&, std::string&);

// An entry point and the menu it must show; the string passed to the entry point is both the
// starting choice and the result.
struct EntryCase {
    Entry entry;
    MenuId menu;
};

// Each entry point shows its own menu, even before anything has built the
// catalogue.
TEST(MenuEntries, EachShowsItsOwnMenu) {
    const std::vector<EntryCase> cases{
        {showIntroductoryMenu, MenuId::Introductory},
        {showAccountMasterMenu, MenuId::AccountMaster},
        {showEditingMenu, MenuId::Editing},
        {showInvestmentTypeMenu, MenuId::InvestmentType},
        {showTransactionClassificationMenu, MenuId::TransactionClassification},
        {showStockPriceUpdateMenu, MenuId::StockPriceUpdate},
        {showPrintingMenu, MenuId::Printing},
        {showScreeningMenu, MenuId::Screening},
        {showNetWorthMenu, MenuId::NetWorth},
        {showYearlyInvestmentIncomeMenu, MenuId::YearlyInvestmentIncome},
        {showViewingListOfInvestmentsMenu, MenuId::ViewingListOfInvestments},
        {showNotePadMenu, MenuId::NotePad},
        {showPortfolioMenu, MenuId::Portfolio},
        {showPortfolioExclusionMenu, MenuId::PortfolioExclusion},
        {showTickerSelectionMenu, MenuId::TickerSelection},
        {showPortfolioBreakdownMenu, MenuId::PortfolioBreakdown},
        {showInvestedIncomeForYearMenu, MenuId::InvestedIncomeForYear},
        {showAllocationTableMenu, MenuId::AllocationTable},
        {showSubPortfolioMenu, MenuId::SubPortfolio},
    };
    MenuCatalogue catalogue;
    catalogue.build();
    for (const EntryCase& c : cases) {
        const Menu& want = catalogue.menu(c.menu);
        SCOPED_TRACE(std::string(want.header.title));
        testing::MenuBench b;
        // The bench has already built its catalogue, so an empty one is put in its place; the
        // entry point then has to build it before it can show anything.
        b.app.menus = MenuCatalogue{};
        b.keys.press(Key::ordinary(keycode::Enter));
        std::string choice;
        c.entry(b.app, choice);
        // An empty choice puts the bar on the last line, so Enter must return that line's key.
        EXPECT_EQ(choice, std::string(1, want.lines.back().key));
        const int length = static_cast<int>(want.header.title.size());
        // The same integer division centres the title when the menu is drawn, so the text must
        // match at exactly this column.
        const int column = (want.header.leftColumn + want.header.rightColumn - length) / 2;
        EXPECT_EQ(b.screen.text(want.header.topRow + 1, column, length), want.header.title);
        EXPECT_EQ(b.screen.at(want.header.topRow, want.header.leftColumn).ch, 218);
    }
}

}  // namespace
}  // namespace quorbit
