/*
 * Checks the arithmetic of the financial statement without screen or printer. Single records go
 * through valueAsset and valueInvestment, which decide whether an entry is listed and give its two
 * values; whole lists go through computeFinancialStatement, which adds them up to section totals
 * and net worth. The tables fix the rules at their edges: which records are left out, when a
 * market value counts as zero, and that an entry left out of assets or investments adds nothing
 * while a liability still counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "networth/data/financial_statement.h"

namespace quorbit {
namespace {

// The item is padded with spaces to its full length, and a longer one would be cut. Liabilities
// are built with it too, with their amount as the first figure.
NetWorthRecord asset(std::string item, float cost, float market) {
    item.resize(NetWorthItemLength, ' ');
    return NetWorthRecord{item, {cost, market}};
}

// The entered price defaults to 1, so a case is left out for lack of it only when it passes 0
// itself.
PortfolioRecord investment(float type, float holdings, float netInvested, float currentPrice,
                           float enteredPrice = 1) {
    PortfolioRecord record;
    record.investmentName = "FUND";
    record.typeCode = type;
    record.holdings = holdings;
    record.netInvested = netInvested;
    record.currentPrice = currentPrice;
    record.enteredPrice = enteredPrice;
    return record;
}

// The lower value is the smaller number, also below zero: of -10 and -20 it is -20. A blank item
// or one starting with a space is not listed and gets zeros. The zero flag follows the market
// value in the record, so " OLD" with 200 is unlisted yet not flagged, while CAR with 0 is flagged
// and still listed.
TEST(FinancialStatement, AssetsAtTheLowerOfCostOrMarket) {
    const struct {
        NetWorthRecord record;
        bool listed;
        double lower, market;
        bool zeroMarket;
    } cases[] = {
        {asset("HOUSE", 100000, 150000), true, 100000, 150000, false},
        {asset("HOUSE", 150000, 100000), true, 100000, 100000, false},
        {asset("CAR", 5000, 0), true, 0, 0, true},
        {asset("DEBT", -10, -20), true, -20, -20, false},
        {asset(" ", 0, 0), false, 0, 0, true},
        {asset(" OLD", 100, 200), false, 0, 0, false},
    };
    for (const auto& c : cases) {
        const StatementEntry entry = valueAsset(3, c.record);
        EXPECT_EQ(entry.listed, c.listed) << c.record.item;
        EXPECT_EQ(entry.lower, c.lower) << c.record.item;
        EXPECT_EQ(entry.market, c.market) << c.record.item;
        EXPECT_EQ(entry.zeroMarketValue, c.zeroMarket) << c.record.item;
        EXPECT_EQ(entry.recordNumber, 3u);
    }
}

// Market is holdings times current price, and lower is the smaller of that and the net invested:
// 100 x 60 = 6,000 against 5,000 gives 5,000. Types 83 and 66 need an entered price, 68 and 80 are
// listed without one. Holdings of 0.00099 are too small to list and 0.0011 are enough. A product
// of zero sets the flag, while the other reasons for leaving a record out do not.
TEST(FinancialStatement, InvestmentsValuedInTheirOrder) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        PortfolioRecord record;
        bool listed;
        double lower, market;
        bool zeroMarket;
    } cases[] = {
        {"market below invested", investment(83, 100, 5000, 40), true, 4000, 4000, false},
        {"market above invested", investment(83, 100, 5000, 60), true, 5000, 6000, false},
        {"bond", investment(66, 10, 900, 95), true, 900, 950, false},
        {"fixed currency", investment(68, 2500, 2500, 1, 0), true, 2500, 2500, false},
        {"appreciable currency", investment(80, 1, 80000, 120000, 0), true, 80000, 120000, false},
        {"no current price", investment(83, 100, 5000, 0), false, 0, 0, true},
        {"sold out", investment(83, 0, 5000, 40), false, 0, 0, true},
        {"stock without an entered price", investment(83, 100, 5000, 40, 0), false, 0, 0, false},
        {"bond without an entered price", investment(66, 100, 5000, 40, 0), false, 0, 0, false},
        {"a crumb of a share", investment(83, 0.00099f, 5000, 40), false, 0, 0, false},
        {"just over the crumb", investment(83, 0.0011f, 5000, 40), true, 0.0011f * 40, 0.0011f * 40, false},
        {"negative holdings", investment(83, -5, 5000, 40), false, 0, 0, false},
        {"deleted record", investment(0, 0, 0, 0, 0), false, 0, 0, true},
    };
    for (const auto& c : cases) {
        const StatementEntry entry = valueInvestment(1, c.record);
        EXPECT_EQ(entry.listed, c.listed) << c.what;
        // Compared in single precision with a small tolerance, because an expected value such as
        // 0.0011f * 40 is itself rounded.
        EXPECT_FLOAT_EQ(static_cast<float>(entry.lower), static_cast<float>(c.lower)) << c.what;
        EXPECT_FLOAT_EQ(static_cast<float>(entry.market), static_cast<float>(c.market)) << c.what;
        EXPECT_EQ(entry.zeroMarketValue, c.zeroMarket) << c.what;
    }
    // NaN is not equal even to itself, so this case can't stand in the table. It has to come
    // through as NaN and not as 0.
    EXPECT_TRUE(std::isnan(valueInvestment(1, investment(83, nan, 5000, 40)).market))
        << "no crash on a bad file";
}

// Personal assets are 100,000 + 8,000 and 150,000 + 8,000. Investments are 4,000 + 1,000, as the
// one without a price adds nothing. Net worth is 113,000 - 60,500 and 163,000 - 60,500.
TEST(FinancialStatement, TotalsAndNetWorthInBothColumns) {
    const std::vector<NetWorthRecord> assets = {asset("HOUSE", 100000, 150000), asset(" ", 0, 0),
                                                asset("CAR", 20000, 8000)};
    const std::vector<PortfolioRecord> portfolio = {
        investment(83, 100, 5000, 40), investment(83, 100, 5000, 0), investment(68, 1000, 1000, 1)};
    const std::vector<NetWorthRecord> liabilities = {asset("MORTGAGE", 60000, 0), asset(" ", 0, 0),
                                                     asset(" ODD", 500, 0)};
    const FinancialStatement s = computeFinancialStatement(assets, portfolio, liabilities);
    EXPECT_EQ(s.personal.lower, 108000);
    EXPECT_EQ(s.personal.market, 158000);
    EXPECT_EQ(s.investments.lower, 5000);
    EXPECT_EQ(s.investments.market, 5000);
    EXPECT_EQ(s.totalAssetsLower(), 113000);
    EXPECT_EQ(s.totalAssetsMarket(), 163000);
    // A liability counts before its item is looked at.
    EXPECT_EQ(s.liabilities.lower, 60500);
    // The amount counts in both columns; the second figure of these records, 0, is not used.
    EXPECT_EQ(s.liabilities.market, 60500);
    EXPECT_EQ(s.netWorthLower(), 52500);
    EXPECT_EQ(s.netWorthMarket(), 102500);
    // Unlisted records keep their entry, so an entry's index still matches its record.
    EXPECT_EQ(s.liabilities.entries.size(), 3u);
    EXPECT_FALSE(s.liabilities.entries[2].listed);

    const FinancialStatement none = computeFinancialStatement(assets, portfolio, {});
    EXPECT_EQ(none.netWorthLower(), none.totalAssetsLower());
    EXPECT_EQ(none.netWorthMarket(), none.totalAssetsMarket());
    // Sums are kept in double precision: 1e8 + 1 in single would lose the 1.
    const FinancialStatement fine =
        computeFinancialStatement({asset("A", 1e8f, 1e8f), asset("B", 1, 1)}, {}, {});
    EXPECT_EQ(fine.personal.market, 100000001.0);
}

}  // namespace
}  // namespace quorbit
