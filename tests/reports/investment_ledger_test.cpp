/*
 * Checks the arithmetic behind the investment reports without any screen. Transactions go one at a
 * time into a ledger, which returns the row to show and keeps running totals; the order matters,
 * because a row's gross investment depends on the rows before it. The valuation functions then
 * turn the totals and a market price or estimated value into gains. Page breaks of the printed
 * report are tested on their own at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/number_layout.h"
#include "reports/data/investment_ledger.h"
#include "reports/data/printed_pages.h"

namespace quorbit {
namespace {

// The date is the same throughout, as no expected figure here depends on it.
Transaction t(double quantity, double price, double expense, double income) {
    return Transaction{"01/02/93", quantity, price, expense, income};
}

// The mask pads to its own width of 12 characters, so expected texts compared with this result
// need their leading blanks.
std::string money(float value) { return formatWithMask(value, "#,###,###.##"); }
std::string trimmed(std::string text) { return text.erase(0, text.find_first_not_of(' ')); }

struct UnitsCase {
    const char* what;
    std::string flag;
    std::vector<Transaction> stored;
    // The last row's units, price and gross invested, and the totals.
    float units, price, grossInvested;
    float totalUnits, totalCost, totalExpense, totalIncome;
};

// With the flag Y, income buys units: 50 at a price of 10 gives 5 units, and 50 for 4 units gives
// a price of 12.5. With neither known, the income is counted as income but adds no units and no
// cost. With N the row shows a price of 0 even though 7 was stored.
TEST(UnitsLedger, RowsAndTotals) {
    // Cost is the sum of units times price, so 100 x 10 - 100 x 12 gives -200. The gross adds the
    // expenses, 1000 + 15 = 1015, but shows 0 once less than a hundredth of a unit is held or the
    // sum turns negative, as with 10 - 50 = -40. The remainder 0.0078125 is 1/128, which a float
    // holds exactly.
    const std::vector<UnitsCase> cases{
        {"bought and sold out", "N", {t(100, 10, 20, 0), t(-100, 12, 20, 0)}, -100, 12, 0, 0, -200, 40, 0},
        {"reinvested with price", "Y", {t(0, 10, 0, 50)}, 5, 10, 50, 5, 50, 0, 50},
        {"reinvested with units", "Y", {t(4, 0, 0, 50)}, 4, 12.5f, 50, 4, 50, 0, 50},
        {"reinvested with neither", "Y", {t(10, 5, 0, 0), t(0, 0, 0, 50)}, 0, 0, 50, 10, 50, 0, 50},
        {"cash dividend", "N", {t(10, 5, 0, 0), t(0, 7, 0, 30)}, 0, 0, 50, 10, 50, 0, 30},
        {"expense on a position", "Y", {t(100, 10, 0, 0), t(0, 0, 15, 0)}, 0, 0, 1015, 100, 1000, 15, 0},
        {"expense after selling out",
         "N",
         {t(100, 10, 0, 0), t(-100, 10, 0, 0), t(0, 0, 15, 0)},
         0,
         0,
         0,
         0,
         0,
         15,
         0},
        {"a loss keeps nothing invested", "N", {t(1, 10, 0, 0), t(5, -10, 0, 0)}, 5, -10, 0, 6, -40, 0, 0},
        {"less than a hundredth left counts as none",
         "N",
         {t(100, 1, 0, 0), t(-99.9921875, 1, 0, 0)},
         -99.9921875f,
         1,
         0,
         0.0078125f,
         0.0078125f,
         0,
         0},
    };
    for (const UnitsCase& c : cases) {
        SCOPED_TRACE(c.what);
        UnitsLedger ledger(c.flag);
        UnitsRow last;
        // Every transaction has to pass through the ledger, but only the last row is compared; the
        // totals cover the rest.
        for (const Transaction& stored : c.stored) last = ledger.add(stored);
        EXPECT_FLOAT_EQ(last.units, c.units);
        EXPECT_FLOAT_EQ(last.price, c.price);
        // Results of subtraction get an absolute tolerance. EXPECT_FLOAT_EQ allows a few units in
        // the last place, which close to zero is next to nothing.
        EXPECT_NEAR(last.grossInvested, c.grossInvested, 1e-3);
        EXPECT_NEAR(ledger.totals().units, c.totalUnits, 1e-4);
        EXPECT_NEAR(ledger.totals().cost, c.totalCost, 1e-3);
        EXPECT_FLOAT_EQ(ledger.totals().expense, c.totalExpense);
        EXPECT_FLOAT_EQ(ledger.totals().income, c.totalIncome);
    }
}

TEST(UnitsLedger, GrossInvestedAfterEachRowOfARoundTrip) {
    UnitsLedger ledger("N");
    EXPECT_EQ(money(ledger.add(t(100, 10, 20, 0)).grossInvested), "    1,020.00");
    // Cost and expenses come to -200 + 40 = -160 here, but with no units left the row has to show
    // zero.
    EXPECT_EQ(money(ledger.add(t(-100, 12, 20, 0)).grossInvested), "        0.00");
}

struct UnitsValueCase {
    const char* what;
    UnitsTotals totals;
    float marketPrice;
    std::string marketValue, gainAfterExpense, gainAfterIncome;
    std::optional<std::string> breakEven;
};

TEST(UnitsValuation, MarketValueBreakEvenAndGains) {
    // The holding of 100 at 12 is worth 1,200; less the cost of 1000 and the expense of 20 it
    // gains 180, and 210 with the income of 30. It breaks even at 1020 / 100 = 10.2. A holding of
    // 0.01 counts as none, so its value is 0 and not 0.05. A short sale has a negative value and
    // no break-even price.
    const std::vector<UnitsValueCase> cases{
        {"sold out at a profit", {0, -200, 40, 0, 0}, 15, "0.00", "160.00", "160.00", std::nullopt},
        {"held with dividends", {100, 1000, 20, 30, 1020}, 12, "1,200.00", "180.00", "210.00", "10.200"},
        {"a hundredth is no holding", {0.01f, 1, 0, 0, 0}, 5, "0.00", "-1.00", "-1.00", std::nullopt},
        {"short sale", {-10, -100, 0, 0, 0}, 12, "-120.00", "-20.00", "-20.00", std::nullopt},
    };
    for (const UnitsValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        const UnitsValuation value = valueUnits(c.totals, c.marketPrice);
        EXPECT_EQ(trimmed(formatWithMask(value.marketValue, "#,###,###.##")), c.marketValue);
        EXPECT_EQ(trimmed(formatWithMask(value.gainAfterExpense, "##,###,###.##")), c.gainAfterExpense);
        EXPECT_EQ(trimmed(formatWithMask(value.gainAfterIncome, "##,###,###.##")), c.gainAfterIncome);
        // An ASSERT, because it leaves the test on a mismatch; otherwise an empty optional could
        // be dereferenced below.
        ASSERT_EQ(value.breakEvenPrice.has_value(), c.breakEven.has_value());
        if (c.breakEven) {
            EXPECT_EQ(trimmed(formatWithMask(*value.breakEvenPrice, "#,###.###")), *c.breakEven);
        }
    }
}

TEST(CurrencyLedger, FixedCurrencyInvestedReturnedAndIncome) {
    CurrencyLedger ledger("N");
    const std::vector<Transaction> stored{t(1000, 0, 10, 0), t(-200, 0, 0, 0), t(0, 0, 0, 35)};
    std::vector<std::string> gross;
    for (const Transaction& one : stored) gross.push_back(money(ledger.add(one).grossInvested));
    EXPECT_EQ(gross, (std::vector<std::string>{"    1,010.00", "      810.00", "      810.00"}));
    const CurrencyValuation value = valueFixedCurrency(ledger.totals());
    // The invested amount stays at 1000 after the return. The 200 is summed separately as
    // withdrawn, and the two together give the present value of 800.
    EXPECT_FLOAT_EQ(ledger.totals().investedAmount, 1000);
    EXPECT_FLOAT_EQ(value.withdrawn, -200);
    EXPECT_FLOAT_EQ(value.presentValue, 800);
    EXPECT_FLOAT_EQ(value.gainAfterCommissions, -10);
    EXPECT_FLOAT_EQ(value.gainAfterIncome, 25);
    EXPECT_FALSE(value.appreciation);
}

TEST(CurrencyLedger, ReinvestedIncomeShowsAsTheAmount) {
    CurrencyLedger ledger("Y");
    ledger.add(t(500, 0, 5, 0));
    // The stored amount is 0, so the row shows the reinvested 20 in its place. It raises the
    // investment to 520 and, with the expense of 5, the gross to 525, and still counts as income.
    const CurrencyRow row = ledger.add(t(0, 0, 0, 20));
    EXPECT_FLOAT_EQ(row.amount, 20);
    EXPECT_FLOAT_EQ(row.cumulativeInvestment, 520);
    EXPECT_FLOAT_EQ(row.grossInvested, 525);
    EXPECT_FLOAT_EQ(ledger.totals().income, 20);
}

struct PropertyCase {
    const char* what;
    CurrencyInputs inputs;
    float netInvested;
    float equity, gainAfterCommissions;
    std::optional<std::string> appreciation;
};

TEST(CurrencyValuation, AppreciableProperty) {
    // The last two cases have nothing to divide by, net investment or purchase price being 0, so
    // there is no appreciation figure. The gain is still worked out: 20,000 + 120,000 - 0 =
    // 140,000 of equity, less 20,000 and 3,000, leaves 117,000.
    const std::vector<PropertyCase> cases{
        {"mortgaged", {120000, true, 100000}, 20000, 40000, 17000, "20.00"},
        {"not mortgaged", {120000, false, 0}, 20000, 120000, 97000, "500.00"},
        {"nothing invested", {120000, false, 0}, 0, 120000, 117000, std::nullopt},
        {"mortgaged without a purchase price", {120000, true, 0}, 20000, 140000, 117000, std::nullopt},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.what);
        CurrencyTotals totals;
        totals.netInvested = c.netInvested;
        totals.investedAmount = c.netInvested;
        totals.expense = 3000;
        const CurrencyValuation value = valueAppreciable(totals, c.inputs);
        EXPECT_FLOAT_EQ(value.presentValue, c.equity);
        EXPECT_FLOAT_EQ(value.gainAfterCommissions, c.gainAfterCommissions);
        ASSERT_EQ(value.appreciation.has_value(), c.appreciation.has_value());
        if (c.appreciation) {
            EXPECT_EQ(trimmed(formatWithMask(*value.appreciation, "##,###.##")), *c.appreciation);
        }
    }
}

TEST(PrintedPages, FortyFiveTransactionsAPage) {
    struct Case {
        std::uint64_t transaction;
        int emptyLines;
        std::uint64_t page;
    };
    // A page starts at each multiple of 45, so the first holds only 44 transactions. The page is
    // the whole part of n / 45, plus 1: 44 gives 1, 45 gives 2 and 90 gives 3. Empty lines come
    // only before a transaction that starts a page, fewer at the first break than at the later
    // ones tested.
    for (const Case& c : {Case{1, 0, 1}, Case{44, 0, 1}, Case{45, 14, 2}, Case{46, 0, 2}, Case{90, 17, 3},
                          Case{135, 17, 4}}) {
        EXPECT_EQ(emptyLinesBeforeTransaction(c.transaction), c.emptyLines) << c.transaction;
        EXPECT_EQ(pageOfTransaction(c.transaction), c.page) << c.transaction;
    }
}

}  // namespace
}  // namespace quorbit
