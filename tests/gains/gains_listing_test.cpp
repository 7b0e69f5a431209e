#include "gains/data/gains_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorbit {
namespace {

// Each line is written from the first column of a screen row: one that runs
// past the last column would wrap onto the next row (or scroll the screen).
TEST(GainsListing, EveryLineFitsTheScreensWidthAndAShortSaleIsMarkedBeforeItsDate) {
    InvestmentContents contents;
    contents.header.name = std::string(30, 'N');
    contents.header.riskCode = "4/G";
    // Figures as wide as their masks take: a covered short sale, a long
    // and a short term sale of more than a million.
    contents.transactions = {{"01/02/22", -99999, 999, 0, 0},
                             {"03/04/22", 99999, 1, 99999, 0},
                             {"05/06/20", 999999, 10, 0, 0},
                             {"07/08/22", -999999, 99, 99999, 0}};
    GainsChoice choice;
    choice.year = 2022;
    choice.accountName = std::string(40, 'A');
    const YearGains gains = realizedGainsOfYear({{"S1", contents}}, choice);
    std::vector<std::string> lines = gainsHeadingLines(choice, "01-15-2023");
    const std::vector<std::string> body = gainsBodyLines(gains, '1');
    lines.insert(lines.end(), body.begin(), body.end());
    for (const std::string& line : lines) EXPECT_LE(line.size(), std::size_t{GainsLineWidth}) << line;
    ASSERT_GE(body.size(), 4u);
    EXPECT_EQ(body[2].substr(0, 20), " *03/04/22 01/02/22 ") << body[2];
    EXPECT_EQ(body[2].substr(75), "SHORT");
    EXPECT_EQ(body[3].substr(0, 11), "  05/06/20 ") << body[3];
    EXPECT_EQ(body[3].substr(75), "LONG");
}

}  // namespace
}  // namespace quorbit
