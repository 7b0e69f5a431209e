// Records whose figures are no numbers (NaN, infinities, far out of range):
// every report lists them as damaged, leaves them out of its sums and keeps
// the sums of the sound records.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/sound_figure.h"
#include "reports/allocation_table.h"
#include "reports/data/allocation.h"
#include "reports/data/investment_ledger.h"
#include "reports/data/portfolio_listing.h"
#include "reports/yearly_income_report.h"
#include "tests/reports/report_fixture.h"
#include "tests/support/screen_picture.h"
#include "tests/support/undefined_figures.h"

namespace quorbit {
namespace {

using namespace std::string_literals;
using testing::deal;
using testing::ReportScenario;
using testing::showsUndefinedFigure;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// Adds the amount invested and the risk code to the fixture's record, which takes neither. Both
// matter here, as the sums by risk and the gain depend on them.
PortfolioRecord held(std::string file, std::string name, float holdings, float price, float netInvested,
                     std::string risk) {
    PortfolioRecord r = ReportScenario::held(std::move(file), std::move(name), holdings, price);
    r.netInvested = netInvested;
    r.riskCode = std::move(risk);
    return r;
}

// Two sound records around two damaged ones: 2,020.00 invested and
// 2,185.00 of market value are the sums of the sound ones.
const std::vector<PortfolioRecord> WithDamaged{
    held("S1", "ACME WIDGETS", 100, 12, 1020, "4/G"),
    held("S2", "BAD HOLDINGS", NaN, 10, 500, "2/G"),
    held("B2", "CITY BONDS", 10, 98.5f, 1000, "2/B"),
    held("P1", "BAD PRICE", 5, Inf, 100, "6/G"),
};

// The limit itself still counts as sound, with either sign. Being finite is not enough: the
// largest float is refused because it lies beyond the limit.
TEST(SoundFigure, FiniteFiguresWithinReachAreSound) {
    const struct {
        double value;
        bool sound;
    } cases[] = {
        {0, true},
        {-1234.5, true},
        {LargestSoundFigure, true},
        {-LargestSoundFigure, true},
        {LargestSoundFigure * 10, false},
        {std::numeric_limits<float>::max(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(isSoundFigure(c.value), c.sound) << c.value;
}

// The other tests rely on this search to prove that no output shows an undefined figure, so it
// must not trip over ordinary words: "FINANCIAL" contains "NAN" and "INFO" contains "INF". Small
// letters and a leading "%" or "-" are still recognised.
TEST(SoundFigure, TheCheckOfOutputsFindsOnlyWordsOfTheirOwn) {
    const struct {
        const char* text;
        bool found;
    } cases[] = {
        {"TOTAL      %NAN", true}, {"%-INF", true},      {"   nan  ", true},        {"-INF ", true},
        {"1,234.56", false},       {"FINANCIAL", false}, {"INFO INFLATION", false}, {"*********", false},
    };
    for (const auto& c : cases) EXPECT_EQ(showsUndefinedFigure(c.text), c.found) << c.text;
}

TEST(DamagedRecords, PortfolioListingLeavesThemOutOfEverySum) {
    PortfolioListing listing(PortfolioSelection{});
    std::vector<bool> damaged;
    for (std::size_t n = 0; n < WithDamaged.size(); ++n) {
        // A damaged record is taken as listed, not refused, so it keeps its place and number in
        // the report. The line describes the record just taken and has to be read before the next
        // one.
        ASSERT_EQ(listing.take(n + 1, WithDamaged[n]), RecordOutcome::Listed);
        damaged.push_back(listing.line().damaged);
    }
    EXPECT_EQ(damaged, (std::vector<bool>{false, true, false, true}));
    const PortfolioSums& sums = listing.sums();
    // One bad figure removes the whole record: the sound 500 and 100 invested in the damaged ones
    // are missing from 1,020 + 1,000 = 2,020. The market value is 100 x 12 + 10 x 98.5 = 1,200 +
    // 985 = 2,185.
    EXPECT_FLOAT_EQ(sums.netInvested, 2020);
    EXPECT_FLOAT_EQ(sums.marketValue, 2185);
    // File names starting with S count in the first class and those with B in the second. Risk
    // codes starting with 4 and 2 land at indexes 3 and 1, one below their digit.
    EXPECT_EQ(sums.classes, (std::array<float, 4>{1200, 985, 0, 0}));
    EXPECT_EQ(sums.riskFactors, (std::array<float, 7>{0, 985, 0, 1200, 0, 0, 0}));
}

TEST(DamagedRecords, AProductBeyondReachIsDamagedToo) {
    // Each figure is sound; the market value they make is not.
    PortfolioListing listing(PortfolioSelection{});
    // 1e12 units at 1e12 make 1e24. The check must therefore cover the product as well as the
    // figures read from the record, or this value would swamp the sum.
    listing.take(1, held("S1", "HUGE", 1e12f, 1e12f, 1000, "4"));
    EXPECT_TRUE(listing.line().damaged);
    EXPECT_EQ(listing.sums().marketValue, 0);
}

TEST(DamagedRecords, PortfolioScreenBreakdownAndRiskChart) {
    ReportScenario t;
    t.portfolio(WithDamaged);
    t.s.keys.type("4").type("2").type("0").type("1");
    t.startAtAccountMasterMenu();
    EXPECT_SCREEN(t.s.screen, "reports/screens/portfolio_with_damaged_records");
    // Each screen replaces the one before it, so the text is collected as the report goes on and
    // searched once at the end. The risk chart has no expected picture, which makes that search
    // its only check.
    std::string shown = t.s.screen.dump();
    t.s.keys.type(" ").type("1");
    t.more();
    EXPECT_SCREEN(t.s.screen, "reports/screens/class_breakdown_with_damaged_records");
    shown += t.s.screen.dump();
    t.s.keys.type(" ").type("2");
    t.more();
    shown += t.s.screen.dump();
    EXPECT_FALSE(showsUndefinedFigure(shown)) << shown;
}

TEST(DamagedRecords, PortfolioOnPaperWithBreakdownAndRiskTable) {
    ReportScenario t;
    t.portfolio(WithDamaged);
    t.s.keys.type("5").type("2").type(" ").type("0").type("1");
    t.startAtAccountMasterMenu();
    t.s.keys.type("1").type("2").type("m");
    t.more();
    // The lines are compared whole, so columns count as well as figures. The damaged records keep
    // their numbers 2 and 4 and show no amounts, and the gain comes from the sound sums: 2,185 -
    // 2,020 = 165.
    const std::vector<std::string> lines = t.printedLines();
    for (const std::string& line : {
             " 1  ACME WIDGETS                   S1       100.00 SH     1,020.00      1,200.00"s,
             " 2  BAD HOLDINGS                   S2   DAMAGED RECORD"s,
             " 4  BAD PRICE                      P1   DAMAGED RECORD"s,
             "                                                          2,020.00      2,185.00"s,
             "                   PORTFOLIO GAIN OR -LOSS EXCL. OF COMMISSIONS           165.00"s,
             "             TOTAL --------------------------      2,185.00   100.0%"s,
             "                 TOTAL                         2,185.00  100.00%"s,
         })
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << t.s.printer.bytes();
    EXPECT_FALSE(showsUndefinedFigure(t.s.printer.bytes())) << t.s.printer.bytes();
}

TEST(DamagedRecords, LedgersLeaveDamagedTransactionsOutOfTheTotals) {
    UnitsLedger units("N");
    // Only the first and last deals are sound. They leave 100 - 50 = 50 units, a cost of 1,000 -
    // 600 = 400, an expense of 20 + 20 = 40 and an income of 5. The others fail on the units, the
    // price and a finite figure that is too large.
    const std::vector<Transaction> deals{deal(100, 10, 20, 0), deal(NaN, 10, 0, 0), deal(50, Inf, 0, 0),
                                         deal(1e300, 1, 0, 0), deal(-50, 12, 20, 5)};
    std::vector<bool> damaged;
    for (const Transaction& t : deals) damaged.push_back(units.add(t).damaged);
    EXPECT_EQ(damaged, (std::vector<bool>{false, true, true, true, false}));
    EXPECT_EQ(units.totals().units, 50);
    EXPECT_EQ(units.totals().cost, 400);
    EXPECT_EQ(units.totals().expense, 40);
    EXPECT_EQ(units.totals().income, 5);

    // A reinvested price worked out from the income can run out of range.
    UnitsLedger reinvested("Y");
    // Both figures pass on their own, but an income of 1e10 over 1e-30 units gives a price of
    // 1e40. The units must stay out of the total too.
    EXPECT_TRUE(reinvested.add(deal(1e-30, 0, 0, 1e10)).damaged);
    EXPECT_EQ(reinvested.totals().units, 0);

    CurrencyLedger currency("N");
    EXPECT_FALSE(currency.add(deal(1000, NaN, 10, 0)).damaged)
        << "a currency record has no unit price to use";
    // The infinite expense spoils the whole transaction, so its sound income of 35 is dropped as
    // well and the income total stays 0. The expense total keeps the 10 of the first transaction.
    const CurrencyRow bad = currency.add(deal(0, 0, -Inf, 35));
    EXPECT_TRUE(bad.damaged);
    EXPECT_EQ(bad.cumulativeInvestment, 1000) << "the running figures stand as they were";
    EXPECT_EQ(currency.totals().expense, 10);
    EXPECT_EQ(currency.totals().income, 0);
}

const std::vector<std::string> AcmeHeader{"ACME WIDGETS", "JANE SMITH", "41G", "ACM", "", "", "N"};
// The second transaction is damaged in its units, the third in its price. The first and last leave
// 50 shares and 40 of expense, worth 750 at the price of 15 typed in the tests.
const std::vector<Transaction> AcmeWithDamaged{deal(100, 10, 20, 0), deal(NaN, 10, 0, 0, "02/01/93"),
                                               deal(50, Inf, 0, 0, "03/01/93"),
                                               deal(-50, 12, 20, 0, "04/01/93")};
const std::vector<std::string> SavingsHeader{"CITY SAVINGS", "JOINT", "1", "", "", "", "N"};
// The third transaction has a sound income of 35 next to its infinite expense. An income total of
// 40 shows it was left out; 75 would mean it had been counted.
const std::vector<Transaction> SavingsWithDamaged{deal(1000, 0, 10, 0), deal(NaN, 0, 0, 0, "02/01/93"),
                                                  deal(0, 0, Inf, 35, "03/01/93"),
                                                  deal(0, 0, 0, 40, "04/01/93")};

TEST(DamagedRecords, InvestmentReportOnTheScreen) {
    const struct {
        const char* name;
        const char* file;
        // The table refers to the constants above instead of copying them, so they have to outlive
        // it, which objects at namespace scope do.
        const std::vector<std::string>& header;
        const std::vector<Transaction>& transactions;
        const char* price;  // none for a fixed currency investment
    } cases[] = {
        {"units_report_with_damaged_transactions", "S1", AcmeHeader, AcmeWithDamaged, "15"},
        {"currency_report_with_damaged_transactions", "D1", SavingsHeader, SavingsWithDamaged, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportScenario t;
        t.investment(c.file, c.header, c.transactions);
        t.s.keys.type("4").type("1").line(c.file);
        // A null price marks the currency case, in which no price is typed; a line sent there
        // would answer something else.
        if (c.price) t.s.keys.line(c.price);
        t.startAtAccountMasterMenu();
        EXPECT_SCREEN(t.s.screen, std::string("reports/screens/") + c.name);
        EXPECT_FALSE(showsUndefinedFigure(t.s.screen.dump())) << t.s.screen.dump();
    }
}

TEST(DamagedRecords, InvestmentReportOnPaper) {
    const struct {
        const char* file;
        const std::vector<std::string>& header;
        const std::vector<Transaction>& transactions;
        const char* price;
        std::vector<std::string> expected;
    } cases[] = {
        {"S1",
         AcmeHeader,
         AcmeWithDamaged,
         "15",
         {"  1  01/15/93    100.000     10.000     1,000.00      20.00       0.00      1,020.00",
          "  2  02/01/93   DAMAGED RECORD", "  3  03/01/93   DAMAGED RECORD",
          "SHARES HELD       50.000                              40.00       0.00",
          "PRESENT MARKET PRICE IS      15.000         THE MARKET VALUE IS               750.00"}},
        {"D1",
         SavingsHeader,
         SavingsWithDamaged,
         nullptr,
         {"     2   02/01/93   DAMAGED RECORD", "     3   03/01/93   DAMAGED RECORD",
          "NET INVESTED             1,000.00                   10.00       40.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ReportScenario t;
        t.investment(c.file, c.header, c.transactions);
        // The paper form takes one more key than the screen form, a space between the file name
        // and the price. Without it the answers behind it would be out of step.
        t.s.keys.type("5").type("1").line(c.file).type(" ");
        if (c.price) t.s.keys.line(c.price);
        t.startAtAccountMasterMenu();
        const std::vector<std::string> lines = t.printedLines();
        for (const std::string& line : c.expected)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
                << line << t.s.printer.bytes();
        EXPECT_FALSE(showsUndefinedFigure(t.s.printer.bytes())) << t.s.printer.bytes();
    }
}

TEST(DamagedRecords, YearlyIncomeShowsTheInvestmentAsDamaged) {
    ReportScenario t;
    t.portfolio(
        {held("S1", "ACME WIDGETS", 100, 12, 1020, "4"), held("D1", "CITY SAVINGS", 1000, 1, 1000, "1")});
    // The portfolio record of S1 is sound; the damage sits in the second transaction of its own
    // file. One such transaction is enough to mark the investment as damaged in the report.
    t.investment("S1", AcmeHeader, {deal(0, 0, 0, 50, "03/01/93"), deal(0, 0, 0, NaN, "06/01/93")});
    t.investment("D1", SavingsHeader, {deal(0, 0, 2, 40, "03/01/93")});
    t.s.keys.type("1").line("1993").type("0");
    t.start(yearlyIncomeReport);
    const std::string shown = t.s.screen.dump();
    EXPECT_NE(shown.find("     S1     ACME WIDGETS                            DAMAGED RECORD"),
              std::string::npos)
        << shown;
    // The sound transaction of S1 still counts: 50 + 40 of income.
    EXPECT_NE(shown.find("TOTALS FOR 1993 W/O CLOSEOUTS                2.00        90.00"), std::string::npos)
        << shown;
    EXPECT_FALSE(showsUndefinedFigure(shown)) << shown;
}

TEST(DamagedRecords, AllocationLeavesThemOut) {
    // The same four records as in the listing must give the same total of 2,185, so the allocation
    // has to leave out the same two: 985 in bonds and 1,200 in growth.
    const Allocation allocation = allocate(WithDamaged, false);
    EXPECT_FLOAT_EQ(allocation.total, 2185);
    EXPECT_FLOAT_EQ(allocation.sums[1], 985);   // bonds
    EXPECT_FLOAT_EQ(allocation.sums[5], 1200);  // growth

    ReportScenario t;
    t.portfolio(WithDamaged);
    t.s.keys.type("11");
    t.start(allocationTable);
    EXPECT_FALSE(showsUndefinedFigure(t.s.screen.dump())) << t.s.screen.dump();
    // The shares are worked out on the sound total, so they still come to 100.0; a NaN let into
    // that total would spoil them all.
    EXPECT_TRUE(t.s.shows(20, 1, " TOTALS                            2,185  100.0"));
}

}  // namespace
}  // namespace quorbit
