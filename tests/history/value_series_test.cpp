/*
 * Checks the monthly series that computeValueSeries makes from investments, their transactions and
 * a PriceHistory: value, net invested, and the money-weighted and time-weighted returns in percent
 * a year. The expected figures come from three sources: sums worked by hand, computeRateOfReturn
 * run on the same transactions, and a second request that must come out equal. Requests are built
 * with stock and prices with pricesOf, and most tests share the Acme history. A transaction lists
 * its typed date, quantity, price, expense and income, in that order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "history/data/value_series.h"
#include "irr/data/rate_of_return.h"

namespace quorbit::testing {
namespace {

SeriesInvestment stock(const std::string& file, const std::string& ticker,
                       std::vector<Transaction> transactions) {
    return {file, &StockType, false, ticker, std::move(transactions)};
}

PriceHistory pricesOf(const std::string& ticker,
                      std::initializer_list<std::pair<CalendarDate, float>> prices) {
    PriceHistory history;
    for (const auto& [date, price] : prices) history.record(ticker, date, price);
    return history;
}

// March has no price, which makes it the month where February's 11 has to be carried forward.
const PriceHistory Acme =
    pricesOf("ACME", {{{2020, 1, 31}, 10}, {{2020, 2, 28}, 11}, {{2020, 4, 30}, 12}, {{2020, 6, 15}, 12}});

TEST(ValueSeries, EachMonthIsValuedAtItsLastPriceOrAtCostAndSaysSo) {
    SeriesRequest request;
    // The ticker is in small letters while the prices are recorded under ACME. February's value
    // counts on the two matching: at cost the shares would be 1000, not 1100.
    request.investments = {stock("S1", "acme", {{"01/15/20", 100, 10, 0, 0}}),
                           stock("S2", "NONE", {{"03/10/20", 10, 50, 0, 0}}),
                           {"D1", &FixedCurrencyType, false, "", {{"02/01/20", 300, 0, 0, 0}}}};
    request.from = {2019, 6};
    request.to = {2020, 4};
    const ValueSeries series = computeValueSeries(request, Acme);
    // February is 100 x 11 + 300 = 1400. March adds S2's 10 x 50 at cost: 1100 + 500 + 300 = 1900,
    // with 1000 + 300 + 500 = 1800 invested. The fixed-currency holding counts its quantity of 300
    // as its value without setting atCost, as February shows.
    const struct {
        YearMonth month;
        double value, netInvested;
        bool carried, atCost;
    } expected[] = {
        {{2020, 1}, 1000, 1000, false, false},
        {{2020, 2}, 1400, 1300, false, false},
        {{2020, 3}, 1900, 1800, true, true},  // ACME's February price; S2 at cost
        {{2020, 4}, 2000, 1800, false, true},
    };
    ASSERT_EQ(series.months.size(), std::size(expected))
        << "the months before the first transaction are left out";
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const SeriesMonth& m = series.months[i];
        EXPECT_EQ(m.month, expected[i].month) << i;
        EXPECT_NEAR(m.value, expected[i].value, 1e-6) << i;
        EXPECT_NEAR(m.netInvested, expected[i].netInvested, 1e-6) << i;
        EXPECT_EQ(m.priceCarried, expected[i].carried) << i;
        EXPECT_EQ(m.atCost, expected[i].atCost) << i;
    }
}

TEST(ValueSeries, TheMoneyWeightedReturnOfOneInvestmentIsTheRateOfReturnOfThatDate) {
    const std::vector<Transaction> transactions{
        {"01/15/20", 100, 10, 5, 0}, {"03/02/20", 0, 0, 0, 20}, {"05/20/20", -50, 12, 5, 0}};
    SeriesRequest request;
    request.investments = {stock("S1", "ACME", transactions)};
    request.from = {2020, 1};
    request.to = {2020, 6};
    const ValueSeries series = computeValueSeries(request, Acme);
    ASSERT_EQ(series.months.size(), 6u);
    EXPECT_FALSE(series.months[0].moneyWeighted) << "no rate within the first month";
    for (std::size_t i = 1; i < 6; ++i) {
        const SeriesMonth& m = series.months[i];
        // Transactions dated up to the month's end: one in February, two from 2 March, three from
        // 20 May. The rate of a month must not see later ones.
        const std::size_t held = i < 4 ? (i < 2 ? 1 : 2) : 3;
        RateOfReturnRun run;
        // The span borrows from the local vector, which outlives each run.
        run.transactions = std::span(transactions).first(held);
        run.finalValue = static_cast<float>(m.value);
        char typed[16];
        // A month's end is typed as the 30th even where it has 31 days, so March is 03/30/20;
        // February 2020 gives 02/29/20.
        std::snprintf(typed, sizeof typed, "%02d/%02d/20", m.month.month, m.month.month == 2 ? 29 : 30);
        run.typedDate = typed;
        const RateOutcome rate = computeRateOfReturn(run);
        ASSERT_FALSE(rate.failure) << i;
        ASSERT_TRUE(m.moneyWeighted) << i;
        // The reference rate is a float, so the series' double is narrowed before the two are
        // compared.
        EXPECT_FLOAT_EQ(static_cast<float>(*m.moneyWeighted), rate.result.ratePercent) << i;
    }
}

TEST(ValueSeries, TheTimeWeightedReturnIsTheSameWhateverIsPutInOnTheWay) {
    // 10 to 12 over three months, once with a second purchase at 11.
    const std::vector<std::vector<Transaction>> cases{
        {{"01/15/20", 100, 10, 0, 0}},
        {{"01/15/20", 100, 10, 0, 0}, {"03/10/20", 100, 11, 0, 0}},
    };
    // March is priced at 11, the price of the second purchase, so that money gains nothing in its
    // first month. The monthly factors 11/10, 11/11 and 12/11 multiply to 1.2 in both cases.
    const PriceHistory prices = pricesOf(
        "ACME", {{{2020, 1, 31}, 10}, {{2020, 2, 28}, 11}, {{2020, 3, 31}, 11}, {{2020, 4, 30}, 12}});
    std::vector<double> moneyWeighted;
    for (const auto& transactions : cases) {
        SeriesRequest request;
        request.investments = {stock("S1", "ACME", transactions)};
        request.from = {2020, 1};
        request.to = {2020, 4};
        const ValueSeries series = computeValueSeries(request, prices);
        ASSERT_TRUE(series.months.back().timeWeighted);
        // Three months make a quarter of a year, so the growth of 1.2 is raised to the fourth
        // power: 2.0736, or 107.36 percent a year.
        EXPECT_NEAR(*series.months.back().timeWeighted, (std::pow(1.2, 4.0) - 1) * 100, 1e-9);
        moneyWeighted.push_back(*series.months.back().moneyWeighted);
    }
    // The two agree because the purchase of 15 January counts from the end of its month, three
    // monthly steps before April.
    EXPECT_NEAR(moneyWeighted[0], (std::pow(1.2, 4.0) - 1) * 100, 0.1) << "one flow: both agree";
    // On monthly steps, 1000 x^3 + 1100 x = 2400 gives x of about 1.07, roughly 124 percent a year
    // against 107.
    EXPECT_GT(moneyWeighted[1], moneyWeighted[0] + 5) << "money put in just before the last rise weighs more";
}

TEST(ValueSeries, AGroupsMoneyWeightedReturnWeighsItsInvestments) {
    SeriesRequest one, both;
    one.investments = {stock("S1", "ACME", {{"01/15/20", 100, 10, 0, 0}})};
    both.investments = {one.investments[0], stock("S2", "FLAT", {{"02/03/20", 10, 100, 0, 0}})};
    one.from = both.from = {2020, 1};
    one.to = both.to = {2020, 4};
    // A copy, since Acme is const and shared by the other tests.
    PriceHistory prices = Acme;
    prices.record("FLAT", {2020, 2, 1}, 100);
    const ValueSeries alone = computeValueSeries(one, prices), group = computeValueSeries(both, prices);
    ASSERT_TRUE(alone.months.back().moneyWeighted && group.months.back().moneyWeighted);
    EXPECT_GT(*group.months.back().moneyWeighted, 0);
    // The flat 1000 put in during February dilutes the gain: 1000 x^3 + 1000 x^2 = 2200 gives
    // about 58 percent a year, below three quarters of 107.
    EXPECT_LT(*group.months.back().moneyWeighted, *alone.months.back().moneyWeighted * 0.75);
    EXPECT_NEAR(group.months.back().value, 2200, 1e-6);
}

TEST(ValueSeries, AGroupOfTwoInvestmentsReturnsAsOneHoldingBothTheirTransactions) {
    // The same stock bought in January and in March (with an expense and an
    // income) in one file, or in two files: the flows on one grid are the same.
    const Transaction first{"01/15/20", 100, 10, 5, 0}, second{"03/10/20", 100, 11, 0, 0},
        income{"05/20/20", 0, 0, 0, 40};
    SeriesRequest one, two;
    one.investments = {stock("S1", "ACME", {first, second, income})};
    // The income goes to the file without the January purchase, so averaging the rates of the two
    // files would not give the rate of the one.
    two.investments = {stock("S1", "ACME", {first}), stock("S2", "ACME", {second, income})};
    one.from = two.from = {2020, 1};
    one.to = two.to = {2020, 6};
    const PriceHistory prices = pricesOf("ACME", {{{2020, 1, 31}, 10},
                                                  {{2020, 2, 28}, 11},
                                                  {{2020, 3, 31}, 10.5f},
                                                  {{2020, 4, 30}, 12},
                                                  {{2020, 5, 29}, 11.5f},
                                                  {{2020, 6, 30}, 12.5f}});
    const ValueSeries alone = computeValueSeries(one, prices), group = computeValueSeries(two, prices);
    ASSERT_EQ(alone.months.size(), group.months.size());
    // Starts at the second month, because the first has no money-weighted return and the assertion
    // on it would fail.
    for (std::size_t m = 1; m < alone.months.size(); ++m) {
        const SeriesMonth &a = alone.months[m], &g = group.months[m];
        EXPECT_NEAR(g.value, a.value, 1e-6) << m;
        EXPECT_NEAR(g.netInvested, a.netInvested, 1e-6) << m;
        ASSERT_TRUE(a.moneyWeighted && g.moneyWeighted) << m;
        EXPECT_NEAR(*g.moneyWeighted, *a.moneyWeighted, 0.01) << m;
        ASSERT_TRUE(a.timeWeighted && g.timeWeighted) << m;
        EXPECT_NEAR(*g.timeWeighted, *a.timeWeighted, 1e-6) << m;
    }
}

TEST(ValueSeries, RecordsThatCannotBeCountedAreNotedNotCrashedOn) {
    SeriesRequest request;
    request.investments = {stock("S1", "ACME", {{"01/15/20", 100, 10, 0, 0}, {"xx/yy/zz", 5, 1, 0, 0}}),
                           stock("S2", "ACME", {})};
    request.from = {2020, 1};
    request.to = {2020, 2};
    const ValueSeries series = computeValueSeries(request, Acme);
    EXPECT_EQ(series.months.size(), 2u);
    // Comparing the whole list also shows that S2, which has no transactions, adds no note. The
    // bad date costs one transaction, not the investment or the series.
    EXPECT_EQ(series.notes, (std::vector<std::string>{"S1: a transaction date that is no date is left out"}));
    EXPECT_TRUE(computeValueSeries({}, Acme).months.empty());
}

}  // namespace
}  // namespace quorbit::testing
