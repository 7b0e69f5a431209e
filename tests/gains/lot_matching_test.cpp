/*
 * Checks matchLots, which turns an investment's records into realized lines and what is left held.
 * The evidence is small histories worked out by hand, a long regular one, and random ones compared
 * with the gain the investment report computes by another route. buy() and sell() write the
 * records, sell() making the units negative. Several tests check what is still held beside the
 * lines, since a cost missing from one should turn up in the other.
 */
#include "gains/data/lot_matching.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "reports/data/investment_ledger.h"
#include "utilities/data/dates.h"

namespace quorbit {
namespace {

constexpr QuantityKind Units = QuantityKind::Units;
constexpr QuantityKind Currency = QuantityKind::Currency;
constexpr CostMethod Fifo = CostMethod::FirstInFirstOut;
constexpr CostMethod Average = CostMethod::AverageCost;

Transaction buy(const char* date, double units, double price, double commission = 0) {
    return {date, units, price, commission, 0};
}
Transaction sell(const char* date, double units, double price, double commission = 0) {
    return {date, -units, price, commission, 0};
}

struct Line {
    CalendarDate acquired;
    CalendarDate sold;
    double units;
    double proceeds;
    double costBasis;
    bool longTerm;
};

// The assertion on the size ends this helper, not the test that called it: no line is read past
// the end, and the caller still goes on to check what is held.
void expectLines(const LotMatching& matched, const std::vector<Line>& expected, const char* what) {
    ASSERT_EQ(matched.lines.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const RealizedLine& line = matched.lines[i];
        EXPECT_EQ(line.acquired, expected[i].acquired) << what << " line " << i;
        EXPECT_EQ(line.sold, expected[i].sold) << what << " line " << i;
        EXPECT_DOUBLE_EQ(line.units, expected[i].units) << what << " line " << i;
        EXPECT_NEAR(line.proceeds, expected[i].proceeds, 1e-9) << what << " line " << i;
        EXPECT_NEAR(line.costBasis, expected[i].costBasis, 1e-9) << what << " line " << i;
        EXPECT_EQ(line.longTerm, expected[i].longTerm) << what << " line " << i;
    }
}

TEST(LotMatching, WorkedCases) {
    // How some of the figures come about: at average cost, 1,010 + 1,210 = 2,220 over 200 units is
    // 11.10 each, while dates and terms still come from the oldest lots. For currency, 1,010 put
    // in less 300 returned leaves 710, and the 800 that follows realizes 90. The reinvested
    // dividend of 50 buys 5 units that cost 50.
    const struct {
        const char* what;
        std::vector<Transaction> transactions;
        QuantityKind kind;
        bool reinvested;
        CostMethod method;
        std::vector<Line> lines;
        // Units held do not go below zero: selling 8 with 5 held leaves 0 here, although 3 are
        // then sold short. In the currency cases the units stay 0 and the basis alone says what is
        // left.
        double unitsHeld;
        double basisHeld;
    } cases[] = {
        {"two purchases and one sale across them, first in first out",
         {buy("01/10/20", 100, 10, 10), buy("06/01/21", 100, 12, 10), sell("03/01/22", 150, 15, 15)},
         Units,
         false,
         Fifo,
         {{{2020, 1, 10}, {2022, 3, 1}, 100, 1490, 1010, true},
          {{2021, 6, 1}, {2022, 3, 1}, 50, 745, 605, false}},
         50,
         605},
        {"the same at average cost: 11.10 a unit",
         {buy("01/10/20", 100, 10, 10), buy("06/01/21", 100, 12, 10), sell("03/01/22", 150, 15, 15)},
         Units,
         false,
         Average,
         {{{2020, 1, 10}, {2022, 3, 1}, 100, 1490, 1110, true},
          {{2021, 6, 1}, {2022, 3, 1}, 50, 745, 555, false}},
         50,
         555},
        {"a sale of everything, then a new purchase",
         {buy("01/01/20", 10, 5), sell("02/01/20", 10, 7), buy("03/01/20", 5, 8)},
         Units,
         false,
         Fifo,
         {{{2020, 1, 1}, {2020, 2, 1}, 10, 70, 50, false}},
         5,
         40},
        {"reinvested dividends are lots of their own, at the price they were bought",
         {buy("01/15/19", 100, 10), {"07/15/19", 5, 0, 0, 50}, sell("08/01/20", 105, 12)},
         Units,
         true,
         Fifo,
         {{{2019, 1, 15}, {2020, 8, 1}, 100, 1200, 1000, true},
          {{2019, 7, 15}, {2020, 8, 1}, 5, 60, 50, true}},
         0,
         0},
        {"commissions on both sides",
         {buy("01/01/20", 10, 10, 5), sell("02/01/20", 10, 12, 3)},
         Units,
         false,
         Fifo,
         {{{2020, 1, 1}, {2020, 2, 1}, 10, 117, 105, false}},
         0,
         0},
        {"a sale of more than is held opens a short lot for the rest",
         {buy("01/01/20", 5, 10), sell("02/01/20", 8, 12)},
         Units,
         false,
         Fifo,
         {{{2020, 1, 1}, {2020, 2, 1}, 5, 60, 50, false}},
         0,
         0},
        {"a return of capital lowers the cost; what comes back beyond it is a gain",
         {{"01/01/20", 1000, 0, 10, 0}, {"06/01/20", -300, 0, 0, 0}, {"01/01/21", -800, 0, 0, 0}},
         Currency,
         false,
         Fifo,
         {{{2020, 1, 1}, {2021, 1, 1}, 0, 800, 710, false}},
         0,
         0},
        {"a return of principal within what was put in realizes nothing",
         {{"01/01/20", 1000, 0, 0, 0}, {"06/01/20", -200, 0, 0, 300}},
         Currency,
         false,
         Fifo,
         {},
         0,
         800},
        {"dividends and expenses alone touch no lot",
         {buy("01/01/20", 10, 10), {"03/01/20", 0, 0, 2, 30}, {"04/01/20", 0, 0, 4, 0}},
         Units,
         false,
         Fifo,
         {},
         10,
         100},
    };
    for (const auto& c : cases) {
        const LotMatching matched = matchLots(c.transactions, c.kind, c.reinvested, c.method);
        ASSERT_FALSE(matched.unreadableTransaction) << c.what;
        expectLines(matched, c.lines, c.what);
        EXPECT_NEAR(matched.unitsHeld, c.unitsHeld, 1e-9) << c.what;
        EXPECT_NEAR(matched.basisHeld, c.basisHeld, 1e-9) << c.what;
    }
}

// A year keeps the lines realized in it (a short sale by the day it is
// covered), and what is held comes of the whole history all the same.
TEST(LotMatching, AYearKeepsOnlyItsLinesAndMatchesTheWholeHistory) {
    // The sale of 8 takes the 6 units left and goes 2 short; the purchase of 5 covers those 2 and
    // leaves 3; one is sold, and 3 more are bought. At the end 5 units are held at 2 x 9 + 3 x 8 =
    // 42.
    const std::vector<Transaction> history{buy("01/10/19", 10, 10), sell("06/01/19", 4, 12),
                                           sell("02/01/20", 8, 13), buy("03/01/21", 5, 9),
                                           sell("04/01/21", 1, 14), buy("01/02/22", 3, 8)};
    const LotMatching all = matchLots(history, Units, false, Fifo);
    for (const int year : {2019, 2020, 2021, 2023}) {
        SCOPED_TRACE(year);
        const LotMatching kept = matchLots(history, Units, false, Fifo, year);
        std::vector<RealizedLine> expected;
        for (const RealizedLine& line : all.lines)
            if (line.realized().year == year) expected.push_back(line);
        ASSERT_EQ(kept.lines.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(kept.lines[i].transaction, expected[i].transaction);
            EXPECT_EQ(kept.lines[i].units, expected[i].units);
        }
        EXPECT_EQ(kept.unitsHeld, all.unitsHeld);
        EXPECT_EQ(kept.basisHeld, all.basisHeld);
    }
    // 2021 holds the short sale of 2020 covered by the purchase of 2021.
    EXPECT_EQ(matchLots(history, Units, false, Fifo, 2021).lines.size(), 2u);
}

TEST(LotMatching, AShortSaleIsClosedByTheNextPurchaseAndRealizedOnItsDay) {
    // The purchase costs 14 x 15 + 7 = 217, or 15.50 a unit. Ten units cover the short sale and
    // the other 4 become an ordinary lot with the remaining 62.
    const LotMatching matched =
        matchLots({sell("03/01/20", 10, 20), buy("05/01/21", 14, 15, 7)}, Units, false, Fifo);
    ASSERT_EQ(matched.lines.size(), 1u);
    const RealizedLine& line = matched.lines[0];
    EXPECT_TRUE(line.shortSale);
    EXPECT_FALSE(line.longTerm) << "a short sale is held a short term";
    // For a short sale the purchase that covers it is the acquisition, so acquired is later than
    // sold and the gain falls in 2021.
    EXPECT_EQ(line.acquired, (CalendarDate{2021, 5, 1}));
    EXPECT_EQ(line.sold, (CalendarDate{2020, 3, 1}));
    EXPECT_EQ(line.realized().year, 2021);
    EXPECT_DOUBLE_EQ(line.proceeds, 200);
    EXPECT_DOUBLE_EQ(line.costBasis, 155);  // 10 of the 14 units, 15.50 a unit with the commission
    EXPECT_DOUBLE_EQ(matched.unitsHeld, 4);
    EXPECT_DOUBLE_EQ(matched.basisHeld, 62);
    EXPECT_DOUBLE_EQ(matched.shortUnitsOpen, 0);
}

// Decades of monthly purchases, each sold a hundred months later: every
// sale takes the oldest lot still held, at what it cost, however many lots
// have been used up before it.
TEST(LotMatching, ALongHistoryTakesTheOldestLotEveryTime) {
    const auto dateOf = [](int month) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d/01/%02d", month % 12 + 1, (60 + month / 12) % 100);
        return std::string(text);
    };
    std::vector<Transaction> history;
    constexpr int Months = 480;
    for (int month = 0; month < Months; ++month) {
        // Each lot costs one more than the one before, so the cost alone tells which lot a sale
        // took. The purchase comes before the sale of the same month: from month 100 on, 101 units
        // are held for a moment, then 100 again.
        history.push_back({dateOf(month), 1, 10.0 + month, 0, 0});
        if (month >= 100) history.push_back({dateOf(month), -1, 1000, 0, 0});
    }
    const LotMatching matched = matchLots(history, Units, false, Fifo);
    ASSERT_EQ(matched.lines.size(), static_cast<std::size_t>(Months - 100));
    for (std::size_t i = 0; i < matched.lines.size(); ++i) {
        const int bought = static_cast<int>(i);
        EXPECT_EQ(matched.lines[i].acquired, calendarDateOf(dateOf(bought))) << "sale " << i;
        EXPECT_DOUBLE_EQ(matched.lines[i].costBasis, 10.0 + bought) << "sale " << i;
    }
    EXPECT_DOUBLE_EQ(matched.unitsHeld, 100);
    double heldCost = 0;
    for (int month = Months - 100; month < Months; ++month) heldCost += 10.0 + month;
    EXPECT_DOUBLE_EQ(matched.basisHeld, heldCost);
}

TEST(LotMatching, HeldMoreThanAYearMeansSoldAfterTheAnniversary) {
    // The anniversary itself is not enough; the day after is. A lot bought on 29 February has no
    // such day in 2021, and 1 March already counts as more than a year. A sale dated before the
    // purchase gives false.
    const struct {
        CalendarDate acquired, sold;
        bool more;
    } cases[] = {
        {{2020, 1, 1}, {2021, 1, 1}, false},   {{2020, 1, 1}, {2021, 1, 2}, true},
        {{2020, 6, 30}, {2021, 6, 29}, false}, {{2020, 2, 29}, {2021, 3, 1}, true},
        {{1999, 12, 31}, {2001, 1, 1}, true},  {{2020, 5, 5}, {2020, 1, 1}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(heldMoreThanAYear(c.acquired, c.sold), c.more)
            << c.acquired.year << '-' << c.acquired.month << '-' << c.acquired.day;
}

TEST(LotMatching, ARecordThatIsNoDateOrNoNumberStopsTheMatching) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The record is named by its place counted from one, so a bad second record gives 2. The last
    // two cases have a valid date, with a quantity or a price that is no finite number.
    const struct {
        std::vector<Transaction> transactions;
        std::size_t unreadable;
    } cases[] = {
        {{buy("01/01/20", 10, 10), sell("13/01/20", 10, 12)}, 2},
        {{buy("01/01/20", 10, 10), sell("AB/01/20", 10, 12)}, 2},
        {{buy("01/01/20", nan, 10)}, 1},
        {{buy("01/01/20", 10, std::numeric_limits<double>::infinity())}, 1},
    };
    for (const auto& c : cases) {
        const LotMatching matched = matchLots(c.transactions, Units, false, Fifo);
        EXPECT_EQ(matched.unreadableTransaction, c.unreadable);
        EXPECT_TRUE(matched.lines.empty());
    }
}

// Generated investments: what all years realized and what is still held at
// cost make up the investment report's gain after expenses (market value
// less everything put in, with the proceeds of sales), but for expenses that
// belong to no lot; both cost methods agree once everything is sold. Prices
// and commissions are quarters and units whole, so the report's single
// precision is exact and both agree to the cent.
TEST(LotMatching, RealizedAndUnrealizedMakeUpTheReportsGain) {
    // The fixed seed and plain remainders, in place of the library's distributions, give the same
    // sequence of numbers on each platform, so a failing round can be run again.
    std::mt19937 random(20270104);
    // Gives 0.25 up to most in steps of 0.25: the remainder runs from 0 to 4 x most - 1, and the 1
    // added keeps zero out.
    auto quarters = [&](int most) { return static_cast<double>(random() % (4 * most) + 1) / 4; };
    for (int round = 0; round < 500; ++round) {
        const bool reinvested = random() % 3 == 0;
        const bool sellAllAtEnd = random() % 2 == 0;
        std::vector<Transaction> transactions;
        double held = 0;
        int year = 90;
        int month = 1;
        // Moves on by 0 to 6 months, so the records never go back a month, while the day is drawn
        // afresh and may be earlier than the last one within the same month. The year wraps from
        // 99 to 00.
        auto nextDate = [&] {
            month += static_cast<int>(random() % 7);
            if (month > 12) month -= 12, year = (year + 1) % 100;
            char text[40];
            std::snprintf(text, sizeof text, "%02d/%02d/%02d", month, static_cast<int>(random() % 28 + 1),
                          year);
            return std::string(text);
        };
        const int count = static_cast<int>(random() % 25 + 1);
        for (int t = 0; t < count; ++t) {
            // The first record is a purchase. After that 0 and 1 buy, 2 sells, 3 is a dividend,
            // reinvested or in cash, and 4 is an expense alone, whose commission may also be 0.
            const int kind = t == 0 ? 0 : static_cast<int>(random() % 5);
            const double units = static_cast<double>(random() % 100 + 1);
            const double commission = random() % 2 ? quarters(10) : 0;
            if (kind == 0 || kind == 1) {
                transactions.push_back({nextDate(), units, quarters(50), commission, 0});
                held += units;
            } else if (kind == 2) {
                // Mostly within what is held, sometimes short.
                const double sold = random() % 5 == 0 ? units : std::min(units, std::max(held, 1.0));
                // With nothing held this still sells at least one unit, and about one sale in five
                // ignores what is held. The balance can then go below zero, which is how short
                // lots arise.
                transactions.push_back({nextDate(), -sold, quarters(50), commission, 0});
                held -= sold;
            } else if (kind == 3 && reinvested) {
                const double price = quarters(50);
                transactions.push_back({nextDate(), units, 0, 0, units * price});
                held += units;
            } else {
                transactions.push_back({nextDate(), 0, 0, commission, kind == 3 ? quarters(40) : 0});
            }
        }
        if (sellAllAtEnd && held != 0) {
            transactions.push_back({nextDate(), -held, quarters(50), 0, 0});
            if (held < 0) transactions.back().quantity = -held;
            held = 0;
        }
        const float price = static_cast<float>(quarters(60));
        UnitsLedger ledger(reinvested ? "Y" : "N");
        for (const Transaction& transaction : transactions) ledger.add(transaction);
        const float reportGain = valueUnits(ledger.totals(), price).gainAfterExpense;

        double realizedTotal[2] = {0, 0};
        const CostMethod methods[] = {Fifo, Average};
        for (int m = 0; m < 2; ++m) {
            const LotMatching matched = matchLots(transactions, Units, reinvested, methods[m]);
            ASSERT_FALSE(matched.unreadableTransaction);
            for (const RealizedLine& line : matched.lines) realizedTotal[m] += line.gain();
            // Open short units count against the market value, and their proceeds are added back.
            // Selling 8 at 12 with 5 held leaves 3 short and 36 received; at a price of 10 that is
            // 10 x (0 - 3) - 0 + 36 = 6 unrealized.
            const double unrealized = price * (matched.unitsHeld - matched.shortUnitsOpen) -
                                      matched.basisHeld + matched.shortProceedsOpen;
            // The report's gain is after all expenses, so those that no lot carries are subtracted
            // here as well.
            EXPECT_NEAR(realizedTotal[m] + unrealized - matched.expensesOutsideLots, reportGain, 0.005)
                << "round " << round << " method " << m;
        }
        // The methods divide the same cost differently between sold and held units: 1,615 and 605
        // against 1,665 and 555 in the first two worked cases. Only with nothing left held must
        // their totals meet.
        if (held == 0) {
            EXPECT_NEAR(realizedTotal[0], realizedTotal[1], 0.005) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace quorbit
