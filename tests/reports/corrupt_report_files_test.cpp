// The reports over damaged files: whatever the portfolio or an investment
// file holds, a report shows what it can, changes no file and neither
// crashes nor hangs.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/reports/report_fixture.h"

namespace quorbit {
namespace {

using testing::deal;
using testing::ReportScenario;

std::string randomBytes(std::mt19937& random, std::size_t most) {
    std::uniform_int_distribution<std::size_t> length(0, most);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(length(random), '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    return bytes;
}

// Keys until the report has reached the account master menu again (or gives
// up after many): spaces end pauses, "M" and Enter leave menus and prompts,
// "2" leaves the paper where it is.
void finish(ReportScenario& t) {
    for (int step = 0; step < 200 && !t.onAccountMasterMenu(); ++step) {
        static constexpr const char* Keys[] = {" ", "m", "\r", "\r", "m", "2", "\r"};
        t.s.keys.type(Keys[step % 7]);
        t.more();
    }
}

TEST(CorruptReportFiles, RandomPortfolioAndInvestmentFiles) {
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const std::string header = encodeHeaderRecord("DAMAGED") + randomBytes(random, 300);
        // The screen and printed forms of both reports.
        for (const char* keys : {"420", "520 ", "41S1\r5\r", "41P1\r1\r3\r9\r", "51D1\r ", "51S1\r 7\r"}) {
            SCOPED_TRACE(keys);
            ReportScenario t;
            t.s.writeFile("FOLIO/ACNT7/PTF", randomBytes(random, 108 * 30));
            t.s.writeFile("FOLIO/ACNT7/LIMITED", randomBytes(random, 44 * 3));
            for (const char* name : {"S1", "P1", "D1"})
                t.s.writeFile(std::string("FOLIO/ACNT7/") + name, header);
            const std::string files = t.accountFiles();
            t.s.keys.type(keys);
            t.startAtAccountMasterMenu();
            finish(t);
            EXPECT_TRUE(t.onAccountMasterMenu() || t.onIntroductoryMenu());
            EXPECT_EQ(t.accountFiles(), files);
        }
    }
}

TEST(CorruptReportFiles, AFileCutShortShowsItsWholeTransactions) {
    ReportScenario t;
    t.investment("S1", {"ACME", "", "4", "", "", "", "N"}, {deal(10, 5, 0, 0), deal(5, 6, 1, 0)});
    const std::string bytes = t.s.readFile("FOLIO/ACNT7/S1");
    t.s.writeFile("FOLIO/ACNT7/S1", bytes.substr(0, bytes.size() - 13));
    t.s.keys.type("41S1\r").line("6");
    t.startAtAccountMasterMenu();
    EXPECT_TRUE(t.s.shows(9, 1, "  1   01/15/93       10.000       5.000"));
    EXPECT_TRUE(t.s.shows(11, 1, "SHARES HELD          10.000"));
}

}  // namespace
}  // namespace quorbit
