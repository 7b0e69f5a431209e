/*
 * Checks how a portfolio record is worked out anew from the full list of an investment's
 * transactions. totalTransactions adds them up by the rules of the investment type,
 * needsMarketPrice decides from those totals whether a price has to be asked for, and
 * recomputedPortfolioRecord joins the totals with the answers in the Valuation and with the
 * earlier record, if there is one. The table runs its cases through these three steps in that
 * order; the later tests take a closed position that still counts units, and results too large for
 * a float.
 */
#include "investments/data/portfolio_recompute.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorbit {
namespace {

// A portfolio record as an earlier recording left it.
PortfolioRecord recordWithPrices(float entered, float current) {
    // The old holdings are deliberately not zero: the sold-out case expects 0, so it would fail if
    // they were carried over along with the prices.
    PortfolioRecord record;
    record.holdings = 100;
    record.enteredPrice = entered;
    record.currentPrice = current;
    return record;
}

TEST(PortfolioRecomputeTest, RecordsFollowTheTransactionsAndTheValuation) {
    const Valuation price11{11, false, 0, 0};
    const Valuation noAnswers{};
    const struct {
        const char* what;
        const InvestmentType& type;
        // Says whether earnings stay in the investment. If so, 30 earned with 2 new units turns
        // 100 units and 1000 invested into 102 and 1030, and interest of 200 raises 5000 of fixed
        // currency to 5200. If not, earnings change neither figure.
        bool reinvested;
        // Each entry is date, quantity, price, expense and earnings. Buying 100 at 10 and 50 at 12
        // invests 1000 + 600 = 1600, with the commissions left out. Sales count as negative: 10
        // bonds bought at 95 and sold at 99 leave 950 - 990 = -40.
        std::vector<Transaction> transactions;
        // Holds the price, whether there is a mortgage, its amount, and the estimate. In the
        // mortgaged case 20000 of 100000 is paid, so 80000 is owed, and (120000 - 80000) / 20000
        // gives a price of 2. Without a mortgage it is 30000 / 20000 = 1.5. With nothing invested
        // the division is impossible, so the record holds 1 unit priced at the full 7000.
        Valuation valuation;
        // Matters when a stock or bond is sold out and no price is asked for: its prices 12.5 and
        // 13 stay, and without an earlier record both are 0.
        std::optional<PortfolioRecord> previous;
        // True only for stocks and bonds with units above zero. A closed or short position needs
        // no price, and the two currency types never ask for one here.
        bool asksPrice;
        // Fixed currency is priced at 1, so holdings and amount invested agree: 5000 less 200 of
        // returned capital is 4800 in both. All expected values are exact as floats, which allows
        // comparing them with EXPECT_EQ.
        float holdings, netInvested, enteredPrice, currentPrice;
    } cases[] = {
        {"one purchase; the commission is no part of the cost",
         StockType,
         false,
         {{"01/15/93", 100, 10, 15, 0}},
         {10, false, 0, 0},
         std::nullopt,
         true,
         100,
         1000,
         10,
         10},
        {"two purchases with commissions",
         StockType,
         false,
         {{"01/15/93", 100, 10, 15, 0}, {"02/01/93", 50, 12, 10, 0}},
         price11,
         std::nullopt,
         true,
         150,
         1600,
         11,
         11},
        {"reinvested income adds its units and its amount",
         StockType,
         true,
         {{"01/15/93", 100, 10, 15, 0}, {"03/01/93", 2, 0, 0, 30}},
         price11,
         std::nullopt,
         true,
         102,
         1030,
         11,
         11},
        {"cash dividend, paid out, changes nothing",
         StockType,
         false,
         {{"01/15/93", 100, 10, 15, 0}, {"03/01/93", 0, 0, 0, 120}},
         price11,
         std::nullopt,
         true,
         100,
         1000,
         11,
         11},
        {"a paid-out record of no units has no price, whatever is stored",
         BondType,
         false,
         {{"01/15/93", 10, 95, 0, 0}, {"03/01/93", 0, 7, 0, 40}},
         price11,
         std::nullopt,
         true,
         10,
         950,
         11,
         11},
        {"an expense alone adds nothing, reinvesting or not",
         StockType,
         true,
         {{"01/15/93", 100, 10, 15, 0}, {"03/01/93", 0, 0, 5, 0}},
         price11,
         std::nullopt,
         true,
         100,
         1000,
         11,
         11},
        {"sold out: no price, the old prices stay",
         StockType,
         false,
         {{"01/15/93", 100, 10, 15, 0}, {"06/01/93", -100, 12, 15, 0}},
         noAnswers,
         recordWithPrices(12.5f, 13),
         false,
         0,
         -200,
         12.5f,
         13},
        {"sold out without an earlier record: no prices",
         BondType,
         false,
         {{"01/15/93", 10, 95, 0, 0}, {"06/01/93", -10, 99, 0, 0}},
         noAnswers,
         std::nullopt,
         false,
         0,
         -40,
         0,
         0},
        {"a short sale first holds nothing",
         StockType,
         false,
         {{"01/15/93", -100, 10, 15, 0}},
         noAnswers,
         std::nullopt,
         false,
         -100,
         -1000,
         0,
         0},
        {"fixed currency with income paid out",
         FixedCurrencyType,
         false,
         {{"01/15/93", 5000, 0, 0, 0}, {"12/31/93", 0, 0, 0, 200}},
         noAnswers,
         std::nullopt,
         false,
         5000,
         5000,
         1,
         1},
        {"fixed currency with a return of capital in its income",
         FixedCurrencyType,
         false,
         {{"01/15/93", 5000, 0, 0, 0}, {"12/31/93", -200, 0, 0, 300}},
         noAnswers,
         std::nullopt,
         false,
         4800,
         4800,
         1,
         1},
        {"fixed currency reinvesting its interest",
         FixedCurrencyType,
         true,
         {{"01/15/93", 5000, 0, 0, 0}, {"12/31/93", 0, 0, 0, 200}},
         noAnswers,
         std::nullopt,
         false,
         5200,
         5200,
         1,
         1},
        {"mortgaged property: the estimate less what is still owed",
         AppreciableCurrencyType,
         false,
         {{"01/15/93", 20000, 0, 1500, 0}},
         {0, true, 100000, 120000},
         std::nullopt,
         false,
         20000,
         20000,
         2,
         2},
        {"property not mortgaged: the estimate",
         AppreciableCurrencyType,
         false,
         {{"01/15/93", 20000, 0, 0, 0}},
         {0, false, 0, 30000},
         std::nullopt,
         false,
         20000,
         20000,
         1.5f,
         1.5f},
        {"property with nothing invested holds 1",
         AppreciableCurrencyType,
         false,
         {{"01/15/93", 20000, 0, 0, 0}, {"06/01/93", -20000, 0, 0, 0}},
         {0, false, 0, 7000},
         std::nullopt,
         false,
         1,
         0,
         7000,
         7000},
    };
    for (const auto& c : cases) {
        const TransactionTotals totals = totalTransactions(c.transactions, c.type, c.reinvested);
        EXPECT_EQ(needsMarketPrice(totals, c.type), c.asksPrice) << c.what;
        // The file name is built from the type's letter, so a stock gets S1 and a bond B1; the
        // four texts must reach the record unchanged.
        const PortfolioIdentity identity{"MJ CO.", std::string(1, c.type.letter) + "1", "4/G", "MJC"};
        const PortfolioRecord record =
            recomputedPortfolioRecord(totals, c.type, identity, c.valuation, c.previous);
        EXPECT_EQ(record.holdings, c.holdings) << c.what;
        EXPECT_EQ(record.netInvested, c.netInvested) << c.what;
        EXPECT_EQ(record.enteredPrice, c.enteredPrice) << c.what;
        EXPECT_EQ(record.currentPrice, c.currentPrice) << c.what;
        EXPECT_EQ(record.typeCode, static_cast<float>(c.type.typeCode)) << c.what;
        EXPECT_EQ(record.investmentName, "MJ CO.") << c.what;
        EXPECT_EQ(record.fileName, identity.fileName) << c.what;
        EXPECT_EQ(record.riskCode, "4/G") << c.what;
        EXPECT_EQ(record.ticker, "MJC") << c.what;
        // No case has an empty list, so back() is valid here.
        EXPECT_EQ(totals.lastDate, c.transactions.back().date) << c.what;
    }
}

TEST(PortfolioRecomputeTest, TheSoldOutTestTakesTheQuantitiesAsStored) {
    // Reinvested earnings recorded without units count units for the
    // holdings, yet the stored quantities say the position is closed.
    const std::vector<Transaction> transactions{
        {"01/15/93", 100, 10, 0, 0}, {"02/01/93", 0, 10, 0, 50}, {"03/01/93", -100, 11, 0, 0}};
    // The 50 reinvested at a price of 10 without units counts as 5 units, so the units are 100 + 5
    // - 100 = 5. The stored quantities add up to 100 + 0 - 100 = 0, and that sum decides: the
    // position is sold out and no price is asked for. An empty list sums to zero as well.
    const TransactionTotals totals = totalTransactions(transactions, StockType, true);
    EXPECT_TRUE(totals.soldOut);
    EXPECT_EQ(totals.units, 5);
    EXPECT_FALSE(needsMarketPrice(totals, StockType));
    EXPECT_TRUE(totalTransactions({}, StockType, false).soldOut);
}

TEST(PortfolioRecomputeTest, ValuesBeyondSinglePrecisionAreNotFinite) {
    // With 1e9 units, a price of 1e29 gives a market value of 1e38, below the float limit of about
    // 3.4e38. At 1e30 the value is 1e39, so the record is refused although units and price each
    // fit.
    const TransactionTotals totals = totalTransactions({{"01/15/93", 1e9, 10, 0, 0}}, StockType, false);
    const PortfolioIdentity identity{"BIG", "S1", "4", "BIG"};
    EXPECT_TRUE(
        hasFiniteValues(recomputedPortfolioRecord(totals, StockType, identity, {1e29f}, std::nullopt)));
    EXPECT_FALSE(
        hasFiniteValues(recomputedPortfolioRecord(totals, StockType, identity, {1e30f}, std::nullopt)));

    EXPECT_TRUE(fitsSinglePrecision(totals));
    // Quantity and price fit a float, but their product 1e40 does not. In the next check each
    // amount fits and the sum, 6e38, does not.
    EXPECT_FALSE(fitsSinglePrecision(totalTransactions({{"01/15/93", 1e20, 1e20, 0, 0}}, StockType, false)));
    EXPECT_FALSE(fitsSinglePrecision(totalTransactions(
        {{"01/15/93", 3e38, 0, 0, 0}, {"02/01/93", 3e38, 0, 0, 0}}, FixedCurrencyType, false)));

    // Here the division overflows: an estimate of 1e30 spread over 1e-30 invested would be a price
    // of 1e60.
    const TransactionTotals tiny =
        totalTransactions({{"01/15/93", 1e-30, 0, 0, 0}}, AppreciableCurrencyType, false);
    EXPECT_FALSE(hasFiniteValues(recomputedPortfolioRecord(tiny, AppreciableCurrencyType, identity,
                                                           {0, false, 0, 1e30f}, std::nullopt)));
    EXPECT_FALSE(hasFiniteValues(recomputedPortfolioRecord(
        totals, StockType, identity, {std::numeric_limits<float>::quiet_NaN()}, std::nullopt)));
}

}  // namespace
}  // namespace quorbit
