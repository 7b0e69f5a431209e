// Net worth records whose amounts are no numbers: the statement lists each
// as damaged and values the account with the sound records alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "investments/data/portfolio_file.h"
#include "networth/data/financial_statement.h"
#include "tests/networth/net_worth_scenario.h"
#include "tests/support/screen_picture.h"
#include "tests/support/undefined_figures.h"

namespace quorbit {
namespace {

using namespace std::string_literals;
using testing::assetBytes;
using testing::liabilityBytes;
using testing::NetWorthScenario;
using testing::showsUndefinedFigure;
using testing::stockRecord;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
// Infinity has a sign, so the records below use it both ways; NaN compares unequal even to itself,
// so code that looks for it by equality would miss it.
constexpr float Inf = std::numeric_limits<float>::infinity();

// Sound: a house (100,000 / 150,000), 100 shares at 40 (4,000 / 4,000) and a
// mortgage of 60,000. Everything else is damaged.
void putDamagedAccount(NetWorthScenario& s) {
    // BOAT and CAR each have one sound amount (5,000 and 3,000). A single bad amount must cost the
    // whole record, or that sound half would creep into one column of the totals.
    s.putInAccount("ASSETS", assetBytes("HOUSE", 100000, 150000) + assetBytes("BOAT", NaN, 5000) +
                                 assetBytes("CAR", 3000, Inf));
    s.putInAccount("PTF", encodePortfolioRecord(stockRecord("MJ CO.", 100, 5000, 40)) +
                              encodePortfolioRecord(stockRecord("UNCOUNTED CO.", NaN, 5000, 40)) +
                              encodePortfolioRecord(stockRecord("OVERPRICED CO.", 100, 5000, Inf)));
    // The last record has a blank name as well as a NaN, so a blank name and a bad amount meet in
    // one record.
    s.putInAccount("LIABIL", liabilityBytes("MORTGAGE", 60000) + liabilityBytes("LOAN", -Inf) +
                                 liabilityBytes("NOTE", NaN) + liabilityBytes(" ", NaN));
}

TEST(DamagedStatement, TheTotalsAreThoseOfTheSoundRecords) {
    // HUGE CO. has finite figures, but 1e10 shares at 1e10 are worth 1e20. A float still holds
    // that, so a test for NaN and infinity alone would let the record through; it must be damaged
    // by its size.
    const FinancialStatement statement = computeFinancialStatement(
        {{"HOUSE", {100000, 150000}}, {"BOAT", {NaN, 5000}}, {"CAR", {3000, -Inf}}},
        {stockRecord("MJ CO.", 100, 5000, 40), stockRecord("HUGE CO.", 1e10f, 5000, 1e10f)},
        {{"MORTGAGE", {60000, 0}}, {"LOAN", {Inf, 0}}, {" ", {NaN, 0}}});
    std::vector<bool> damaged;
    for (const StatementPart* part : {&statement.personal, &statement.investments, &statement.liabilities})
        for (const StatementEntry& entry : part->entries) damaged.push_back(entry.damaged);
    // Three personal assets, two investments and three liabilities, in that order. Damaged records
    // stay in the lists with a mark instead of being dropped, the blank-named one included.
    EXPECT_EQ(damaged, (std::vector<bool>{false, true, true, false, true, false, true, true}));
    // MJ CO. cost 5,000 but is worth 100 * 40 = 4,000, so 4,000 goes into both columns: 100,000 +
    // 4,000 and 150,000 + 4,000. The mortgage of 60,000 comes off both for the net worth.
    EXPECT_EQ(statement.totalAssetsLower(), 104000);
    EXPECT_EQ(statement.totalAssetsMarket(), 154000);
    EXPECT_EQ(statement.netWorthLower(), 44000);
    EXPECT_EQ(statement.netWorthMarket(), 94000);
}

TEST(DamagedStatement, FourScreens) {
    NetWorthScenario s;
    putDamagedAccount(s);
    s.keys.type("0");
    s.start();
    std::string shown;
    for (const char* name : {"statement_damaged_personal_assets", "statement_damaged_investments",
                             "statement_damaged_liabilities", "statement_damaged_summary"}) {
        SCOPED_TRACE(name);
        EXPECT_SCREEN(s.screen, std::string("networth/screens/") + name);
        // The screen is kept before the key brings up the next one, so the search after the loop
        // covers all four.
        shown += s.screen.dump();
        s.keys.type(" ");
        s.run();
    }
    EXPECT_TRUE(s.onNetWorthMenu());
    EXPECT_FALSE(showsUndefinedFigure(shown)) << shown;
}

TEST(DamagedStatement, OnPaper) {
    NetWorthScenario s;
    putDamagedAccount(s);
    s.keys.type("1").type(" ");
    s.start();
    const std::string& bytes = s.printer.bytes();
    // The line breaks at both ends tie each text to a whole printed line: a figure printed after
    // DAMAGED RECORD would break the match. The numbers 2 and 3 show that a damaged record keeps
    // its place.
    for (const std::string& line : {
             "\r\n 2   BOAT                                           DAMAGED RECORD\r\n"s,
             "\r\n 3   CAR                                            DAMAGED RECORD\r\n"s,
             "\r\n 2   UNCOUNTED CO.                                  DAMAGED RECORD\r\n"s,
             "\r\n 3   OVERPRICED CO.                                 DAMAGED RECORD\r\n"s,
             "\r\n 2   LOAN                                           DAMAGED RECORD\r\n"s,
             "\r\n 3   NOTE                                           DAMAGED RECORD\r\n"s,
             "\r\nTOTAL ASSETS  (PERSONAL AND INVESTMENT ASSETS)         104,000.00    154,000.00\r\n"s,
             "\r\nTOTAL LIABILITIES                                       60,000.00     60,000.00\r\n"s,
             "\r\nNET WORTH  **********************************           44,000.00     94,000.00\r\n"s,
         })
        EXPECT_NE(bytes.find(line), std::string::npos) << line << bytes;
    EXPECT_FALSE(showsUndefinedFigure(bytes)) << bytes;
}

}  // namespace
}  // namespace quorbit
