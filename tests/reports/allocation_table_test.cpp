/*
 * Checks how holdings are summed into asset classes and how the resulting table looks on screen
 * and on paper. The first tests pass records straight to the calculation. The screen tests store a
 * portfolio and queue the keys before they start the table, then read the screen rows or the
 * printer's bytes and make sure that the dialogue ends at the account master menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/allocation_table.h"
#include "reports/data/allocation.h"
#include "tests/utilities/investment_list_fixture.h"

namespace quorbit {
namespace {

using testing::InvestmentScenario;

// A record counts with holdings times price, so the two numbers are chosen to give round amounts.
// The ticker matters only where the table is limited to mutual funds.
PortfolioRecord coded(std::string riskCode, float holdings, float price, std::string ticker = "") {
    PortfolioRecord record = InvestmentScenario::held("S1", "FUND", holdings, price);
    record.riskCode = std::move(riskCode);
    record.ticker = std::move(ticker);
    return record;
}

// An unknown symbol gives the size of the table, one past its last class, so the result may be
// used as an index only for symbols that are in the table.
std::size_t classOf(char symbol) {
    for (std::size_t i = 0; i < AssetClasses.size(); ++i)
        if (AssetClasses[i].symbol == symbol) return i;
    return AssetClasses.size();
}

TEST(Allocation, TheThirdCharacterOfTheRiskCodeNamesTheClass) {
    // G gets 10 x 10 from 4/G and 5 x 10 from 41G, so the second character plays no part; M gets
    // -2 x 10. The codes that are too short and the unknown X stand for 1000 each, which would
    // show at once in the total of 130.
    const Allocation allocation =
        allocate({coded("4/G", 10, 10), coded("41G", 5, 10), coded("4", 1, 1000), coded("4/", 1, 1000),
                  coded("4/X", 1, 1000), coded("2/M", -2, 10)},
                 false);
    EXPECT_EQ(allocation.sums[classOf('G')], 150);
    EXPECT_EQ(allocation.sums[classOf('M')], -20);
    EXPECT_EQ(allocation.total, 130);
}

TEST(Allocation, MutualFundsOnlyKeepsTickersEndingInX) {
    // Each record is worth 100, so a total of 100 means that just one was kept. ABCX ends in X too
    // but has only four characters, so the last letter alone is not enough.
    const Allocation allocation = allocate(
        {coded("4/G", 10, 10, "ABCDX"), coded("4/G", 10, 10, "ABCD"), coded("4/G", 10, 10, "ABCX")}, true);
    EXPECT_EQ(allocation.total, 100);
}

TEST(Allocation, NoTotalGivesNoPercentage) {
    // The sums 100 and -100 cancel out. A share of that total would be a division by zero, so even
    // the classes with a sum of their own must report 0.
    const Allocation allocation = allocate({coded("4/G", 10, 10), coded("4/M", -10, 10)}, false);
    EXPECT_EQ(allocation.total, 0);
    for (std::size_t i = 0; i < AssetClasses.size(); ++i) EXPECT_EQ(allocation.percentage(i), 0);
}

TEST(Allocation, TheModelsAddUpToAHundred) {
    int defensive = 0, balanced = 0, aggressive = 0;
    for (const AssetClass& c : AssetClasses) {
        // The model percentages are stored as text. std::stoi skips leading blanks and stops at
        // the first character that is no digit.
        defensive += std::stoi(std::string(c.defensive));
        balanced += std::stoi(std::string(c.balanced));
        aggressive += std::stoi(std::string(c.aggressive));
    }
    EXPECT_EQ(defensive, 100);
    EXPECT_EQ(balanced, 100);
    EXPECT_EQ(aggressive, 100);
}

class AllocationTableScreen : public ::testing::Test {
protected:
    InvestmentScenario t;
};

TEST_F(AllocationTableScreen, ShowsTheClassesBesideTheModels) {
    // G is 100 x 12.345 = 1,234.5, shown as 1,235, and M is 300 x 10 = 3,000. Of the total of
    // 4,234.5 they make 29.2 and 70.8 percent. The bare code 4 would add 25 and is left out.
    t.portfolio({coded("4/G", 100, 12.345f), coded("2/M", 300, 10, "MMKTX"), coded("4", 5, 5)});
    t.s.keys.type("11");
    t.start(allocationTable);
    const std::vector<std::string> expected{
        "",
        "                             ASSET ALLOCATION TABLE",
        "",
        "                    FOR ALL INVESTMENTS CODED FOR ALLOCATION",
        "                    ==========================================",
        "",
        "                                  ALLOCATION     TYPICAL ALLOCATION PERCENTAGES",
        "                               ----------------  ------------------------------",
        " ASSET CLASSIFICATION   CODE     AMOUNT     %    DEFENSIVE BALANCED  AGGRESSIVE",
        " ---------------------  ----   ---------  -----  --------- --------- ---------",
        " MONEY FUNDS OR EQUIV.    M        3,000   70.8     45%       15%        5%",
        " BONDS & BOND FUNDS       B            0    0.0     25%       15%       10%",
        " GOLD OR STOCKS, FUNDS    D            0    0.0      0%       10%        0%",
        " INCOME INVESTMENTS       I            0    0.0     10%       10%        0%",
        " L/T GROWTH INVESTMENTS   L            0    0.0      0%       15%       25%",
        " GROWTH/INC.INVESTMENTS   G        1,235   29.2     10%       15%        0%",
        " INTERN'TL INVESTMENTS    T            0    0.0     10%       10%       30%",
        " SECTOR FUNDS & EQUIV.    S            0    0.0      0%       10%       30%",
        "                               ---------  -----  --------- --------- ---------",
        " TOTALS                            4,235  100.0    100%      100%      100%",
        "",
        "                 FOR HARD COPY PRESS 1: FOR MASTER MENU PRESS 2",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        std::string row = t.s.screen.rowText(static_cast<int>(i + 1));
        // On a blank row the search finds nothing and returns npos; adding 1 wraps it to 0, so the
        // whole row is erased and compares equal to an empty string.
        row.erase(row.find_last_not_of(' ') + 1);
        EXPECT_EQ(row, expected[i]) << "row " << i + 1;
    }
    t.s.keys.type("2");
    t.s.run();
    EXPECT_TRUE(t.onAccountMasterMenu());
}

TEST_F(AllocationTableScreen, NothingCodedSaysSoForThreeSeconds) {
    t.portfolio({coded("4", 100, 10), coded("4/G", 100, 10, "ABCD")});
    // The second key is 2 where the table of all investments takes 1, and limits the table to
    // mutual funds. The 4/G holding would count otherwise, but ABCD is no fund ticker, so nothing
    // is left.
    t.s.keys.type("12");
    t.start(allocationTable);
    EXPECT_TRUE(t.pausedShowing(10, 22, "NO FILES WERE CODED FOR ALLOCATION"));
    EXPECT_TRUE(t.onAccountMasterMenu());
}

TEST_F(AllocationTableScreen, TheScreenCopyKeySendsTheScreenAsText) {
    t.portfolio({coded("4/G", 100, 10)});
    t.s.keys.type("2 11");
    t.s.keys.fkey(9);
    t.s.keys.type("\r");
    t.start(allocationTable);
    const std::string bytes = t.s.printer.bytes();
    // Skips the first line sent to the printer. The copy itself begins with the blank top row,
    // which is why another line end follows at once.
    const std::string copy = bytes.substr(bytes.find("\r\n") + 2);
    EXPECT_EQ(copy.substr(0, 2), "\r\n");
    EXPECT_NE(copy.find("\r\n                             ASSET ALLOCATION TABLE\r\n"), std::string::npos);
    EXPECT_NE(copy.find("\r\n                     PRESS 'PRINT SCREEN' THEN PRESS ENTER\r\n"),
              std::string::npos);
    // One line end for each of the 25 screen rows, so nothing else may be printed after the copy.
    EXPECT_EQ(std::count(copy.begin(), copy.end(), '\n'), 25);
    EXPECT_TRUE(t.onAccountMasterMenu());
}

}  // namespace
}  // namespace quorbit
