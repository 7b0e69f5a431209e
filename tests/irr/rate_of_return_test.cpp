/*
 * Checks the rate of return computation from stored transactions to yearly percentage, with
 * hand-made investments and with randomly built ones. The tests describe an investment as a small
 * editable value, turn it into a run, and pass that to the first-record check, the monthly flow
 * builder or the whole computation. Failures are compared by fault and record number, successes by
 * rate, holding months and sometimes the number of search steps. Other tests demand equal rates
 * from files that describe the same money in different ways. The last one uses the monthly flows a
 * second time, finding their root by bisection to measure how far the stepped search may stray.
 */
#include "irr/data/rate_of_return.h"
#include "tests/irr/monthly_dates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/number_layout.h"

namespace quorbit {
namespace {

constexpr QuantityKind Units = QuantityKind::Units;
constexpr QuantityKind Currency = QuantityKind::Currency;

// The braces fill date, quantity, unit price, commission and income in that order. Income stays 0
// here because a purchase pays nothing out.
Transaction buy(const char* date, double shares, double price, double commission = 0) {
    return {date, shares, price, commission, 0};
}
// A sale is stored as a purchase with a negative quantity, so callers pass the number of shares
// sold as a positive number.
Transaction sell(const char* date, double shares, double price, double commission = 0) {
    return {date, -shares, price, commission, 0};
}
// Quantity 0 with an income makes the record a pure payment: no shares change hands.
Transaction dividend(const char* date, double income) { return {date, 0, 0, 0, income}; }

// An editable description of one run. The tests copy one, change a field or a record, and call
// run() afterwards, so a variant differs from its base just where the test says so.
struct Investment {
    Investment(std::vector<Transaction> records, QuantityKind k = Units, bool reinvest = false,
               float value = 0, std::optional<std::string> typed = std::nullopt, std::size_t from = 1,
               std::optional<float> valueAtStart = std::nullopt)
        : transactions(std::move(records)),
          kind(k),
          reinvested(reinvest),
          finalValue(value),
          typedDate(std::move(typed)),
          start(from),
          startValue(valueAtStart) {}

    std::vector<Transaction> transactions;
    QuantityKind kind = Units;
    bool reinvested = false;
    float finalValue = 0;
    // Without a typed date the run ends at the last transaction's date, which is how the dividend
    // example comes to 11 months, January to December.
    std::optional<std::string> typedDate;
    // Counted from 1, not 0; 1 means the complete file. A later start goes together with
    // startValue, the worth of the holding at that point.
    std::size_t start = 1;
    std::optional<float> startValue;
    // The order of the date parts: '1' month first, '2' day first, '3' year first.
    char dateStyle = '1';
    // The name matters to the result: with a tutorial account the stored dates are read month
    // first whatever dateStyle says.
    std::string account = "SMITH FAMILY";

    RateOfReturnRun run() const {
        RateOfReturnRun r;
        r.transactions = transactions;
        r.kind = kind;
        r.reinvested = reinvested;
        r.finalValue = finalValue;
        r.typedDate = typedDate;
        r.startTransaction = start;
        r.startValue = startValue;
        r.dateStyle = dateStyle;
        r.accountName = account;
        return r;
    }
};

// 100 shares at 10 with 20 commission, two cash dividends of 50, worth
// 1100 at the last transaction.
Investment dividendExample() {
    // The initial investment is 100 x 10 + 20 = 1020, since the commission is money paid in too.
    // Back come 50 in month 5, and 50 and the 1100 in month 11.
    return {{buy("01/15/90", 100, 10, 20), dividend("06/30/90", 50), dividend("12/31/90", 50)},
            Units,
            false,
            1100};
}

// Days do not count towards the holding time: from January 15 to January 10 of the next year is
// still 12 months. 1000 growing to 1100 makes the true rate 10 percent.
Investment oneYear() { return {{buy("01/15/90", 1000, 1)}, Units, false, 1100, "01/10/91"}; }

TEST(RateOfReturn, EdgeCases) {
    struct Case {
        const char* what;
        Investment investment;
        std::optional<RateFault> fault;
        // The search's step count is compared exactly, so a change in how it approaches the root
        // shows even when the rate stays within tolerance.
        int steps = 0;   // 0: not checked
        float rate = 0;  // checked to 0.001 when steps are
        int months = 0;
        // Unlike steps and months, these are compared for each expected fault, so 0 states that
        // the failure must name no record.
        std::size_t record = 0, previous = 0;
    };
    // April is followed by March, so record 3 is refused against record 2.
    Investment outOfSequence{
        {buy("01/15/92", 10, 10), dividend("04/01/92", 5), dividend("03/30/92", 5)}, Units, false, 110};
    // Day 15 stands before day 2 of the same month. Sequence is judged by month, so this must
    // pass.
    Investment sameMonthPair{
        {buy("01/15/92", 10, 10), dividend("03/15/92", 5), dividend("03/02/92", 5)}, Units, false, 110};
    Investment totalLoss{{buy("01/15/92", 100, 10), sell("06/15/92", 100, 0)}, Units, false, 0};
    // Two-digit years wrap: from 99 to 05 is 6 years, 72 months, not a step back in time.
    Investment year2005{{buy("01/15/99", 1000, 1)}, Units, false, 2000, "01/20/05"};
    // The period opens at record 5, January 91, and closes with record 6 in June: 5 months. The
    // four records before it lie outside the period.
    Investment limited{{buy("01/15/90", 1000, 1), sell("02/15/90", 10, 1), dividend("03/15/90", 7),
                        buy("04/15/90", 100, 1), dividend("01/15/91", 100), dividend("06/15/91", 100)},
                       Units,
                       false,
                       2000,
                       std::nullopt,
                       5,
                       2000};
    // Everything falls in the first month, so no time passes over which a rate could be formed,
    // although 1200 came back for 1000.
    Investment sameStartMonth{{buy("02/01/92", 1000, 1), sell("02/20/92", 1200, 1)}, Units, false, 0};
    // The first month nets to 1000 - 1200 = -200 invested, while month 3 brings 15. Discounting 15
    // by any positive factor leaves it positive, so it can never equal -200.
    Investment neverBalanced{
        {buy("02/01/92", 1000, 1), sell("02/20/92", 1200, 1), dividend("05/15/92", 15)}, Units, false, 0};
    Investment expenseWhileReinvesting{
        {buy("01/15/90", 100, 10), {"03/15/90", 0, 0, 5, 0}}, Units, true, 1100};
    Investment badMonth{{buy("01/15/90", 100, 10), dividend("13/15/90", 5)}, Units, false, 1100};
    Investment badYear{{buy("01/15/90", 100, 10), dividend("02/15/9A", 5)}, Units, false, 1100};
    // The product 1e60 fits double precision but not single, whose largest number is about 3.4e38,
    // so the amount itself is refused at record 1.
    Investment hugeAmount{{buy("01/15/90", 1e30, 1e30), dividend("02/15/90", 5)}, Units, false, 1100};
    // Each amount is 3e38 and still fits single precision. The two February sales together make
    // 6e38, which does not, so the fault belongs to the sums and names no record.
    Investment sumsOverflow{
        {buy("01/15/90", 1e19, 3e19), sell("02/15/90", 1e19, 3e19), sell("02/20/90", 1e19, 3e19)},
        Units,
        false,
        0};
    Investment negativeValue{{buy("01/15/90", 100, 10)}, Units, false, -500, "01/15/91"};
    Investment hugeButFinite{{buy("01/15/90", 1e15, 1e15), sell("01/20/91", 1e15, 1.1e15)}, Units, false, 0};
    Investment notNumber{{buy("01/15/90", 100, 10), dividend("02/15/90", std::nan(""))}, Units, false, 1100};
    // January 90 to February 20 is 30 years and a month, 361 months, one more than allowed.
    Investment tooLong{{buy("01/15/90", 100, 10)}, Units, false, 1100, "02/15/20"};
    Investment typedEarlier{
        {buy("01/15/90", 100, 10), dividend("06/15/90", 5)}, Units, false, 1100, "05/30/90"};
    Investment typedMonth13{{buy("01/15/90", 100, 10)}, Units, false, 1100, "13/30/90"};
    // This one and the next go to checkFirstRecord after the table, not through the table itself.
    Investment notAPurchase{{sell("01/15/90", 100, 10)}, Units, false, 1100};
    Investment nothingInvested{{buy("01/15/90", 100, 0)}, Units, false, 1100};
    // The price is 0, yet the deposit must count as 1000 x 1 and give the same steps and rate as
    // the one-year purchase.
    Investment currencyDeposit{{buy("01/15/90", 1000, 0)}, Currency, false, 1100, "01/10/91"};
    Investment tooMany{{}, Units, false, 1100};
    // One record more than the 353 allowed. All share one month as well, so the expected fault
    // also requires the count to be tested before the holding time.
    for (int i = 0; i < 354; ++i) tooMany.transactions.push_back(buy("01/15/90", 1, 10));

    const Case cases[] = {
        {"1000 to 1100 in twelve months", oneYear(), std::nullopt, 13, 9.998f, 12},
        {"the dividend example", dividendExample(), std::nullopt, 16, 19.932f, 11},
        {"a currency deposit counts at unit value 1", currencyDeposit, std::nullopt, 13, 9.998f, 12},
        {"out of sequence", outOfSequence, RateFault::OutOfSequence, 0, 0, 0, 3, 2},
        {"two records in one month in either order", sameMonthPair, std::nullopt},
        {"sold for nothing", totalLoss, RateFault::TotalLoss},
        {"05 follows 99", year2005, std::nullopt, 0, 0, 72},
        {"limited period from transaction 5", limited, std::nullopt, 0, 0, 5},
        {"a sale in the start month is money back", sameStartMonth, RateFault::SameMonth},
        {"no factor balances the flows", neverBalanced, RateFault::NoRateFound},
        {"an expense while reinvesting", expenseWhileReinvesting, std::nullopt},
        {"month 13", badMonth, RateFault::RecordDateNotValid, 0, 0, 0, 2},
        {"year 9A", badYear, RateFault::RecordDateNotValid, 0, 0, 0, 2},
        {"1e30 x 1e30", hugeAmount, RateFault::AmountNotNumber, 0, 0, 0, 1},
        {"sums past the largest single-precision number", sumsOverflow, RateFault::AmountsTooLarge},
        {"a negative final value and nothing else back", negativeValue, RateFault::TotalLoss},
        {"amounts of 1e30 are still numbers", hugeButFinite, std::nullopt, 0, 0, 12},
        {"income not a number", notNumber, RateFault::AmountNotNumber, 0, 0, 0, 2},
        {"past 360 months", tooLong, RateFault::TooManyMonths},
        {"typed date before the last record", typedEarlier, RateFault::DateBeforeLastRecord},
        {"typed month 13", typedMonth13, RateFault::TypedDateNotValid},
        {"more than 353 transactions", tooMany, RateFault::TooManyTransactions},
    };
    for (const Case& c : cases) {
        const RateOutcome outcome = computeRateOfReturn(c.investment.run());
        // Must stop the test on a mismatch: the lines below read the failure whenever a fault is
        // expected, and there would be none to read.
        ASSERT_EQ(outcome.failure.has_value(), c.fault.has_value()) << c.what;
        if (c.fault) {
            EXPECT_EQ(outcome.failure->fault, *c.fault) << c.what;
            EXPECT_EQ(outcome.failure->record, c.record) << c.what;
            EXPECT_EQ(outcome.failure->previousRecord, c.previous) << c.what;
            continue;
        }
        EXPECT_TRUE(std::isfinite(outcome.result.ratePercent)) << c.what;
        if (c.steps) {
            EXPECT_EQ(outcome.result.steps, c.steps) << c.what;
            EXPECT_NEAR(outcome.result.ratePercent, c.rate, 0.001) << c.what;
        }
        if (c.months) {
            EXPECT_EQ(outcome.result.holdingMonths, c.months) << c.what;
        }
    }
    // The first-record checks come before the period is chosen.
    EXPECT_EQ(checkFirstRecord(notAPurchase.run())->fault, RateFault::FirstRecordNotInvestment);
    EXPECT_EQ(checkFirstRecord(nothingInvested.run())->fault, RateFault::NoGrossInvested);
    // A price of 0 is no fault for a currency, where the 1000-style deposit of 100 units counts as
    // 100.
    EXPECT_EQ(checkFirstRecord(Investment{{buy("01/15/90", 100, 0)}, Currency}.run()), std::nullopt);
    // The stepped search gives 9.998 and 19.932; rounded to the mask's one decimal they show as
    // 10.0 and 19.9.
    EXPECT_EQ(formatWithMask(computeRateOfReturn(oneYear().run()).result.ratePercent, "####.#"), "  10.0");
    EXPECT_EQ(formatWithMask(computeRateOfReturn(dividendExample().run()).result.ratePercent, "####.#"),
              "  19.9");
}

// A later purchase counts as money put in only when it is more than 1.
TEST(RateOfReturn, APurchaseOfOneOrLessIsNotMoneyPutIn) {
    // The product decides, not the shares or the price alone: 2 x 0.5 is exactly 1 and is ignored,
    // 101 x 0.01 is 1.01 and counts. Money put in has a negative flow.
    const struct {
        double shares;
        double price;
        float flow;  // of the purchase's month
    } cases[] = {{1, 0.5, 0}, {1, 1, 0}, {2, 0.5, 0}, {1, 1.25, -1.25f}, {101, 0.01f, -1.01f}};
    for (const auto& c : cases) {
        Investment investment = dividendExample();
        // Placed between January and June to keep the records in month order; appended at the end
        // it would be out of sequence.
        investment.transactions.insert(investment.transactions.begin() + 1,
                                       buy("03/15/90", c.shares, c.price));
        const FlowsOutcome outcome = buildMonthlyFlows(investment.run());
        ASSERT_FALSE(outcome.failure) << c.shares << " x " << c.price;
        // Flows are indexed by months since the start, so January is 0 and March is 2.
        EXPECT_FLOAT_EQ(outcome.flows.cashFlow[2], c.flow) << c.shares << " x " << c.price;
    }
}

// Runs that must come out alike: the rates of each group are equal.
TEST(RateOfReturn, WhatCountsAndWhatDoesNot) {
    Investment base = dividendExample();
    Investment withSmallPurchase = base;
    withSmallPurchase.transactions.insert(withSmallPurchase.transactions.begin() + 1,
                                          buy("03/15/90", 1, 0.5));
    // A purchase and a sale in the first month go into the initial
    // investment: 1200 bought and 200 sold is the same as 1000 bought.
    Investment startMonthSale = base;
    // 120 x 10 + 20 - 200 = 1020, the same initial investment as the base.
    startMonthSale.transactions[0] = buy("01/15/90", 120, 10, 20);
    startMonthSale.transactions.insert(startMonthSale.transactions.begin() + 1, sell("01/20/90", 20, 10));
    Investment dayMonthYear = base;
    // Rebuilds each date from its positions, "01/15/90" becoming "15.01.90". The changed
    // separators must make no difference either.
    for (Transaction& t : dayMonthYear.transactions)
        t.date = t.date.substr(3, 2) + "." + t.date.substr(0, 2) + "." + t.date.substr(6, 2);
    dayMonthYear.dateStyle = '2';
    Investment yearMonthDay = base;
    for (Transaction& t : yearMonthDay.transactions)
        t.date = t.date.substr(6, 2) + "-" + t.date.substr(0, 2) + "-" + t.date.substr(3, 2);
    yearMonthDay.dateStyle = '3';
    // The dates stay month first although the style says day first; read by that style, 06/30/90
    // would have month 30. The trailing blanks of the name must not hide the tutorial account.
    Investment tutorial = base;
    tutorial.dateStyle = '2';
    tutorial.account = "TUTORIAL                     ";
    Investment typedInStyle = oneYear();
    typedInStyle.dateStyle = '2';
    typedInStyle.transactions[0].date = "15/01/90";
    typedInStyle.typedDate = "10/01/91";
    Investment tutorialTyped = oneYear();
    tutorialTyped.dateStyle = '3';
    tutorialTyped.account = "TUTORIAL";
    tutorialTyped.typedDate = "91/01/10";  // a typed date follows the installed style, even there

    // Reinvested dividends stay in the investment: only the final value tells.
    Investment reinvested{
        {buy("01/15/90", 100, 10, 20), {"01/30/90", 5, 10, 0, 50}, {"06/30/90", 5, 10, 0, 50}},
        Units,
        true,
        1100};
    // The empty purchase in June keeps the last record in month 5, as in the reinvested file.
    // Without it the whole file would lie in one month and give no rate.
    Investment noDividends{{buy("01/15/90", 100, 10, 20), buy("06/30/90", 0, 0)}, Units, false, 1100};

    // The first entry of each group is the reference for the others.
    const std::vector<std::vector<Investment>> groups = {
        {base, withSmallPurchase, startMonthSale, dayMonthYear, yearMonthDay, tutorial},
        {oneYear(), typedInStyle, tutorialTyped},
        {reinvested, noDividends},
    };
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const RateOutcome first = computeRateOfReturn(groups[g][0].run());
        ASSERT_FALSE(first.failure) << g;
        for (std::size_t i = 1; i < groups[g].size(); ++i) {
            const RateOutcome other = computeRateOfReturn(groups[g][i].run());
            ASSERT_FALSE(other.failure) << g << ' ' << i;
            // Exact equality is meant: equivalent files should reach the search with the same
            // flows, so there is no rounding to allow for.
            EXPECT_EQ(other.result.ratePercent, first.result.ratePercent) << g << ' ' << i;
            EXPECT_EQ(other.result.holdingMonths, first.result.holdingMonths) << g << ' ' << i;
        }
    }
    // Paid out, the same dividends raise the rate.
    Investment paidOut = reinvested;
    // Dates and amounts of the dividends stay, but the 5 units bought with each are dropped, so
    // the 50s count as money received.
    paidOut.reinvested = false;
    paidOut.transactions[1] = dividend("01/30/90", 50);
    paidOut.transactions[2] = dividend("06/30/90", 50);
    EXPECT_GT(computeRateOfReturn(paidOut.run()).result.ratePercent,
              computeRateOfReturn(reinvested.run()).result.ratePercent + 5);
}

TEST(RateOfReturn, LimitedPeriodStartsWithItsStartValue) {
    // The limited run from transaction 3 equals a complete file that starts
    // there with a purchase of the start value.
    Investment limited{{buy("01/15/90", 1000, 1), dividend("03/15/90", 30), dividend("05/15/91", 7),
                        dividend("09/15/91", 100)},
                       Units,
                       false,
                       2100,
                       std::nullopt,
                       3,
                       2000};
    // The 7 paid by transaction 3 does not appear here: the start value stands in for that record,
    // and its own income is outside the period.
    Investment fresh{{buy("05/15/91", 2000, 1), dividend("09/15/91", 100)}, Units, false, 2100};
    const RateOutcome a = computeRateOfReturn(limited.run());
    const RateOutcome b = computeRateOfReturn(fresh.run());
    ASSERT_FALSE(a.failure);
    ASSERT_FALSE(b.failure);
    EXPECT_EQ(a.result.ratePercent, b.result.ratePercent);
    EXPECT_EQ(a.result.holdingMonths, 4);
}

// The present value in double precision, for the exact root.
double exactValue(const MonthlyFlows& f, double r) {
    double sum = 0;
    for (int m = 1; m <= f.lastMonth; ++m) sum += f.cashFlow[static_cast<std::size_t>(m)] / std::pow(r, m);
    // The final value is discounted from its own month, which may come after the last month with a
    // cash flow.
    if (f.endMonth) sum += f.finalValue / std::pow(r, *f.endMonth);
    // Expense and income of the first month are not discounted, as no time has passed. The caller
    // compares the result with the initial investment.
    return sum - f.startExpense + f.startIncome;
}

using testing::dateOfMonth;

TEST(RateOfReturn, SteppedSearchLiesWithinItsResolutionOfTheExactRoot) {
    // The fixed seed repeats the same files on each run with a given standard library; another
    // library's distributions may draw different ones.
    std::mt19937 random(1993);
    std::uniform_real_distribution<double> yearly(-50, 200);
    // At least 2, so that a month for dividends exists between start and end; 360 is the longest
    // span accepted.
    std::uniform_int_distribution<int> span(2, 360);
    std::uniform_real_distribution<double> unit(0, 1);
    double worst = 0;
    int compared = 0;
    for (int n = 0; compared < 200; ++n) {
        const double target = yearly(random);
        const int months = span(random);
        // The monthly growth factor: a target of 100 percent gives 2^(1/12), about 1.0595.
        const double r = std::pow(1 + target / 100, 1.0 / 12);
        // A purchase, dividends on the way, and the final value that brings
        // the whole to the target rate.
        Investment investment{{buy(dateOfMonth(0).c_str(), 100, 10 + 90 * unit(random))}, Units, false, 0};
        const double cost = investment.transactions[0].quantity * investment.transactions[0].unitPrice;
        double invested = cost;
        std::vector<int> dividendMonths(static_cast<std::size_t>(unit(random) * 6));
        // Gives 1 to months - 1, strictly between purchase and end. The same month may be drawn
        // twice, which the sequence rule permits.
        for (int& month : dividendMonths) month = 1 + static_cast<int>(unit(random) * (months - 1));
        // Needed because a record in an earlier month than the one before it is refused.
        std::sort(dividendMonths.begin(), dividendMonths.end());
        for (const int month : dividendMonths) {
            const double amount = cost * 0.01 * unit(random);
            investment.transactions.push_back(dividend(dateOfMonth(month).c_str(), amount));
            // What remains is the present value that the final value has to supply.
            invested -= amount / std::pow(r, month);
        }
        // The dividends alone already repay the cost at this rate, which happens with steep losses
        // over long spans. No positive final value would fit, so another file is drawn and not
        // counted.
        if (invested <= 0) continue;
        ++compared;
        investment.finalValue = static_cast<float>(invested * std::pow(r, months));
        investment.typedDate = dateOfMonth(months);

        const FlowsOutcome built = buildMonthlyFlows(investment.run());
        ASSERT_FALSE(built.failure) << n;
        // The root of the same single-precision flows, by bisection.
        double low = 0.5, high = 1.2;
        // Later flows are all positive here, so the present value falls as the factor rises: a
        // value above the initial investment puts the root higher and moves low up. The targets
        // span factors from about 0.944 to 1.096, well inside the bracket, and 200 halvings
        // exhaust double precision.
        for (int i = 0; i < 200; ++i) {
            const double middle = (low + high) / 2;
            (exactValue(built.flows, middle) > built.flows.initialInvestment ? low : high) = middle;
        }
        // Compared instead of target, because storing the flows in single precision shifts the
        // root slightly.
        const double exact = (std::pow(low, 12) - 1) * 100;
        const RateOutcome outcome = computeRateOfReturn(investment.run());
        ASSERT_FALSE(outcome.failure) << n;
        const double difference = std::abs(outcome.result.ratePercent - exact);
        worst = std::max(worst, difference);
        EXPECT_LT(difference, 0.1) << "rate " << exact << " over " << months << " months";
        // The last pass ends at most one step of 0.00003 above the root, less
        // the correction of 0.000007: that is the search's own resolution.
        const double resolution = 0.000023 * 12 * std::pow(low, 11) * 100;
        // A factor error grows by 12 x factor^11 when turned into a yearly rate. Near factor 1 the
        // bound is about 0.028 points; at 200 percent it is about 0.076, which with the 0.005
        // still lies under the flat limit of 0.1.
        EXPECT_LE(difference, resolution + 0.005) << "rate " << exact << " over " << months << " months";
    }
    // Fails if no difference was ever recorded, since a search in fixed steps should not hit 200
    // roots exactly.
    EXPECT_GT(worst, 0.0);
}

}  // namespace
}  // namespace quorbit
