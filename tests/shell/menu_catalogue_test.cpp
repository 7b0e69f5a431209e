#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"
#include "shell/menu_catalogue.h"

namespace quorbit {
namespace {

// What each menu must hold, written out independently of the catalogue's
// own tables. An empty text is a blank line.
struct ExpectedMenu {
    MenuId id;
    std::string_view title;
    int lineCount;
    int topRow;
    int leftColumn;
    int rightColumn;
    int textColour;
    int backgroundColour;
    int highlightTextColour;
    int highlightBackgroundColour;
    std::vector<std::string_view> texts;
};

const std::vector<ExpectedMenu>& expectedMenus() {
    static const std::vector<ExpectedMenu> menus{
    {MenuId::Introductory, "INTRODUCTORY MENU", 10, 3, 14, 67, 0, 15, 15, 1,
     {"TO CREATE A NEW ACCOUNT ---------------- PRESS C",
      "TO WORK WITH AN ACCOUNT (ACCT. LIST) --- PRESS W",
      "",
      "TO RENAME AN ACCOUNT OR EDIT PASSWORD -- PRESS R",
      "TO DELETE AN ACCOUNT ------------------- PRESS D",
      "TO UPDATE PRICES IN ALL ACCOUNTS ------- PRESS U",
      "",
      "SUPPLEMENTARY PROGRAMS ----------------- PRESS P",
      "",
      "TO RETURN TO SYSTEM -------------------- PRESS S"}},
    {MenuId::AccountMaster, "ACCOUNT MASTER MENU", 12, 4, 9, 73, 0, 15, 15, 6,
     {"TO CREATE AN INVESTMENT FILE IN THE ACCOUNT ------- PRESS 1",
      "",
      "TO UPDATE AN INVESTMENT PRICE TO THE PORTFOLIO ---- PRESS 2",
      "TO EDIT FILES (ADD TO, CHANGE, ERASE ETC.) -------- PRESS 3",
      "",
      "TO SCREEN INVESTMENTS, PORTFOLIO & OTHER REPORTS -- PRESS 4",
      "TO PRINT INVESTMENTS, PORTFOLIO & OTHER REPORTS --- PRESS 5",
      "",
      "TO COMPUTE THE INTERNAL RATE OF RETURN ------------ PRESS 6",
      "FOR NET WORTH MENU (CREATE, EDIT, PRINT ETC.) ----- PRESS 7",
      "",
      "TO RETURN TO THE INTRODUCTORY MENU ---------------- PRESS M"}},
    {MenuId::Editing, "EDITING MENU", 7, 5, 10, 72, 14, 6, 15, 3,
     {"TO ADD RECORDS TO AN INVESTMENT ----------------- PRESS 1",
      "TO CHANGE AN INVESTMENT DATA RECORD ------------- PRESS 2",
      "TO CHANGE AN INVESTMENT HEADER RECORD ----------- PRESS 3",
      "TO DELETE A DATA RECORD FROM AN INVESTMENT ------ PRESS 4",
      "TO ERASE AN INVESTMENT & REMOVE FROM PORTFOLIO -- PRESS 5",
      "TO ERASE AN INVESTMENT FROM THE PORTFOLIO ONLY -- PRESS 6",
      "TO RETURN TO MASTER MENU ------------------------ PRESS M"}},
    {MenuId::InvestmentType, "What type of investment file do you want to open?", 6, 5, 8, 72, 0, 15, 15, 1,
     {"STOCK (DENOMINATED IN SHARES) --------------------- PRESS 1",
      "BOND (DENOMINATED IN BONDS SHARES) ---------------- PRESS 2",
      "FIXED INVESTMENT (DENOMINATED IN CURRENCY) -------- PRESS 3",
      "APPRECIABLE INVESTMENT (DENOMINATED IN CURRENCY) -- PRESS 4",
      "",
      "RETURN TO MASTER MENU ----------------------------- PRESS M"}},
    {MenuId::TransactionClassification, "TRANSACTION CLASSIFICATION MENU", 6, 7, 10, 70, 0, 15, 15, 6,
     {"IF INVESTING (A BUYING ACTION) ---------------- PRESS 1",
      "IF SELLING (OR RECEIVING RETURN OF CAPITAL) --- PRESS 2",
      "IF RECORDING INCOME ( IN CASH OR REINVESTED) -- PRESS 3",
      "IF RECORDING AN EXPENSE ONLY ------------------ PRESS 4",
      "",
      "TO RETURN TO MASTER MENU ---------------------- PRESS M"}},
    {MenuId::StockPriceUpdate, "STOCK PRICE UPDATE MENU - FOR ALL ACCOUNTS", 8, 5, 10, 71, 0, 7, 14, 1,
     {"TO ENTER A TICKER TO THE REGISTER (UNPRICED) --- PRESS 0",
      "TO ENTER PRICES TO THE MASTER PRICE REGISTER --- PRESS 1",
      "TO UPDATE ALL ACCOUNTS FOR STOCK & FUND PRICES - PRESS 2",
      "TO SCREEN THE MASTER PRICE REGISTER ------------ PRESS 3",
      "TO DELETE A TICKER FROM THE REGISTER ----------- PRESS 4",
      "TO DELETE THE ENTIRE TICKER REGISTER ----------- PRESS 5",
      "",
      "TO RETURN TO INTRODUCTORY MENU ----------------- PRESS M"}},
    {MenuId::Printing, "PRINTING MENU", 3, 8, 16, 64, 0, 15, 15, 1,
     {"TO HARD PRINT AN INVESTMENT FILE -- PRESS 1",
      "TO HARD PRINT THE PORTFOLIO ------- PRESS 2",
      "TO RETURN TO THE MASTER MENU ------ PRESS M"}},
    {MenuId::Screening, "SCREENING MENU", 6, 6, 16, 64, 0, 15, 15, 4,
     {"TO SCREEN AN INVESTMENT FILE ------ PRESS 1",
      "TO SCREEN THE PORTFOLIO ----------- PRESS 2",
      "FOR ONE YEAR'S INVESTMENT INCOME -- PRESS 3",
      "TO SCREEN ASSET ALLOCATION -------- PRESS 4",
      "",
      "TO RETURN TO THE MASTER MENU ------ PRESS M"}},
    {MenuId::NetWorth, "NET WORTH MENU", 14, 2, 12, 69, 14, 1, 15, 3,
     {"TO SCREEN THE FINANCIAL STATEMENT ---------- PRESS 0",
      "TO HARD PRINT THE FINANCIAL STATEMENT ------ PRESS 1",
      "",
      "TO CREATE THE PERSONAL ASSET FILE ---------- PRESS 2",
      "TO ADD RECORDS TO THE PERSONAL ASSET FILE -- PRESS 3",
      "TO CHANGE A PERSONAL ASSET RECORD ---------- PRESS 4",
      "TO DELETE A PERSONAL ASSET RECORD ---------- PRESS 5",
      "",
      "TO CREATE THE LIABILITY FILE --------------- PRESS 6",
      "TO ADD RECORDS TO THE LIABILITY FILE ------- PRESS 7",
      "TO CHANGE A LIABILITY RECORD --------------- PRESS 8",
      "TO DELETE A LIABILITY RECORD --------------- PRESS 9",
      "",
      "TO RETURN TO MASTER MENU ------------------- PRESS M"}},
    {MenuId::YearlyInvestmentIncome, "YEARLY INVESTMENT INCOME MENU", 7, 5, 14, 66, 0, 15, 4, 15,
     {"FOR ALL INVESTMENTS ------------------- PRESS 0",
      "FOR STOCK ONLY ------------------------ PRESS 1",
      "FOR BOND ONLY ------------------------- PRESS 2",
      "FOR FIXED CURRENCY INVESTMENTS -------- PRESS 3",
      "FOR APPRECIABLE CURRENCY INVESTMENTS -- PRESS 4",
      "",
      "TO RETURN TO MASTER MENU -------------- PRESS M"}},
    {MenuId::ViewingListOfInvestments, "MENU FOR VIEWING LIST OF INVESTMENTS", 7, 5, 16, 65, 0, 7, 15, 3,
     {"FOR ALL FILES NAMES ---------------- PRESS 0",
      "FOR STOCK FILES ONLY --------------- PRESS 1",
      "FOR BOND NAMES ONLY ---------------- PRESS 2",
      "FOR FIXED DOLLAR FILE NAMES ONLY --- PRESS 3",
      "FOR APPRECIABLE DOLLAR FILES ONLY -- PRESS 4",
      "",
      "TO RETURN TO MASTER MENU ----------- PRESS M"}},
    {MenuId::NotePad, "NOTE PAD MENU", 6, 15, 19, 61, 0, 15, 15, 6,
     {"ENTER NOTE PAD TEXT --------- PRESS 1",
      "CHANGE OR ERASE A LINE ------ PRESS 2",
      "ERASE THE NOTE PAD ---------- PRESS 3",
      "HARD PRINT THE NOTE PAD ----- PRESS 4",
      "VIEW THE ACCOUNT PORTFOLIO -- PRESS 5",
      "RETURN TO PERTINENT MENU ---- PRESS M"}},
    {MenuId::Portfolio, "PORTFOLIO MENU", 7, 5, 14, 68, 0, 7, 15, 3,
     {"FOR ALL INVESTMENT CLASSIFICATIONS ------ PRESS 0",
      "FOR STOCK PORTFOLIO ONLY ---------------- PRESS 1",
      "FOR BOND PORTFOLIO ONLY ----------------- PRESS 2",
      "FOR FIXED CURRENCY PORTFOLIO ONLY ------- PRESS 3",
      "FOR APPRECIABLE CURRENCY PORTFOLIO ONLY - PRESS 4",
      "",
      "TO RETURN TO MASTER --------------------- PRESS M"}},
    {MenuId::PortfolioExclusion, "PORTFOLIO EXCLUSION MENU", 5, 5, 15, 65, 0, 7, 15, 3,
     {"DO NOT EXCLUDE ANY SUBPORTFOLIOS ---- PRESS 1",
      "TO EXLUDE ALL SUBPORTFOLIOS --------- PRESS 2",
      "TO SELECT A SPECIFIC SUBPORTFOLIO --- PRESS 3",
      "",
      "TO RETURN TO MASTER MENU ------------ PRESS M"}},
    {MenuId::TickerSelection, "TICKER SELECTION MENU", 3, 7, 14, 65, 0, 7, 14, 1,
     {"TO UPDATE PRICES OF ALL TICKERS ------ PRESS 1",
      "TO UPDATE PRICES OF ONE TICKER ONLY -- PRESS 2",
      "TO RETURN TO THE STOCK UPDATE MENU --- PRESS M"}},
    {MenuId::PortfolioBreakdown, "PORTFOLIO BREAKDOWN MENU", 3, 8, 19, 60, 15, 1, 15, 6,
     {"FOR BREAKDOWN BY CLASS ----- PRESS 1",
      "FOR CHART OF RISKS --------- PRESS 2",
      "RETURN TO THE MASTER MENU -- PRESS M"}},
    {MenuId::InvestedIncomeForYear, "INVESTED INCOME FOR A SELECTED YEAR", 4, 7, 14, 65, 0, 7, 14, 1,
     {"IF ONLY SCREENING THE REPORT --------- PRESS 1",
      "FOR HARD COPY ALSO ------------------- PRESS 2",
      "",
      "TO RETURN TO THE MASTER MENU --------- PRESS M"}},
    {MenuId::AllocationTable, "FOR ALLOCATION TABLE OF", 4, 7, 9, 72, 0, 7, 14, 1,
     {"ALL INVESTMENTS THAT ARE CODED FOR ALLOCATION ---- PRESS 1",
      "MUTUAL FUNDS ONLY THAT ARE CODED FOR ALLOCATION -- PRESS 2",
      "",
      "TO RETURN TO THE MASTER MENU --------------------- PRESS M"}},
    {MenuId::SubPortfolio, "SUB PORTFOLIO MENU", 5, 6, 15, 66, 0, 15, 15, 1,
     {"FOR LIST OF SUB PORTFOLIOS ----------- PRESS 1",
      "RENAME A SUB PORTFOLIO --------------- PRESS 2",
      "TO REMOVE A SUB PORTFOLIO FROM LIST -- PRESS 3",
      "",
      "TO RETURN TO MASTER MENU ------------- PRESS M"}},
    };
    return menus;
}

class CatalogueMenu : public ::testing::TestWithParam<ExpectedMenu> {
protected:
    // Built twice, as after a restart of the shell: the content must not change.
    CatalogueMenu() {
        catalogue.build();
        catalogue.build();
    }
    MenuCatalogue catalogue;
};

TEST_P(CatalogueMenu, HoldsItsTitleBoxColoursAndLines) {
    const ExpectedMenu& want = GetParam();
    ASSERT_TRUE(catalogue.built());
    const Menu& menu = catalogue.menu(want.id);
    const MenuHeader& h = menu.header;

    EXPECT_EQ(h.title, want.title);
    EXPECT_EQ(h.lineCount, want.lineCount);
    EXPECT_EQ(h.topRow, want.topRow);
    EXPECT_EQ(h.leftColumn, want.leftColumn);
    EXPECT_EQ(h.rightColumn, want.rightColumn);
    EXPECT_EQ(h.textColour, want.textColour);
    EXPECT_EQ(h.backgroundColour, want.backgroundColour);
    EXPECT_EQ(h.highlightTextColour, want.highlightTextColour);
    EXPECT_EQ(h.highlightBackgroundColour, want.highlightBackgroundColour);
    ASSERT_EQ(menu.lines.size(), want.texts.size());

    for (std::size_t i = 0; i < want.texts.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        const MenuLine& line = menu.lines[i];
        if (want.texts[i].empty()) {
            EXPECT_TRUE(line.blank());
            EXPECT_EQ(line.key, ' ');
            EXPECT_FALSE(line.text.empty());
            EXPECT_EQ(line.text.find_first_not_of(' '), std::string_view::npos);
        } else {
            EXPECT_EQ(line.text, want.texts[i]);
            EXPECT_EQ(line.key, want.texts[i].back());
            EXPECT_EQ(line.keyPosition, static_cast<int>(want.texts[i].size()));
        }
    }
}

TEST_P(CatalogueMenu, DrawsInsideTheScreenAndCanBeChosenFrom) {
    const Menu& menu = catalogue.menu(GetParam().id);
    const MenuHeader& h = menu.header;
    const int count = static_cast<int>(menu.lines.size());

    EXPECT_GE(h.topRow, 1);
    EXPECT_LE(h.topRow + count + 3, Screen::Rows) << "bottom border";
    EXPECT_GE(h.leftColumn, 1);
    EXPECT_LE(h.rightColumn, Screen::Columns);
    const int titleColumn = (h.leftColumn + h.rightColumn - static_cast<int>(h.title.size())) / 2;
    EXPECT_GT(titleColumn, h.leftColumn);
    EXPECT_LT(titleColumn + static_cast<int>(h.title.size()) - 1, h.rightColumn);

    ASSERT_GE(count, 3);
    EXPECT_FALSE(menu.lines.front().blank());
    EXPECT_FALSE(menu.lines.back().blank());
    std::set<char> keys;
    for (const MenuLine& line : menu.lines) {
        if (line.blank()) continue;
        SCOPED_TRACE(std::string(line.text));
        EXPECT_TRUE(keys.insert(line.key).second) << "key used twice";
        EXPECT_NE(line.text.front(), ' ');
        EXPECT_TRUE(line.text.ends_with(std::string("PRESS ") + line.key));
        EXPECT_EQ(line.keyPosition, static_cast<int>(line.text.size()));
        EXPECT_LT(h.leftColumn + 2 + line.keyPosition, h.rightColumn) << "runs into the right border";
    }
}

// The title's letters and digits, so a failure names its menu.
std::string menuName(const ::testing::TestParamInfo<ExpectedMenu>& info) {
    std::string name;
    for (const char c : info.param.title)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(AllNineteen, CatalogueMenu, ::testing::ValuesIn(expectedMenus()), menuName);

}  // namespace
}  // namespace quorbit
