/*
 * Checks the risk chart and the printed risk table from the arithmetic up: percentages and bar
 * lengths as plain functions, then both forms of the chart on the screen, then the bytes sent to
 * the printer. The settings flag written before the start picks the chart's form. The screen and
 * printer are read once the program has stopped at a wait for a key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/data/risk_percentages.h"
#include "reports/risk_chart.h"
#include "reports/risk_table.h"
#include "shell/console.h"
#include "tests/support/screen_picture.h"
#include "tests/utilities/investment_list_fixture.h"

namespace quorbit {
namespace {

using testing::InvestmentScenario;

// 6,000 at level 2, 3,000 at level 5 and 1,000 without a level.
RiskSums example() {
    RiskSums sums;
    sums.total = 10000;
    sums.level(2) = 6000;
    sums.level(5) = 3000;
    return sums;
}

TEST(RiskPercentages, WeighTheLevelsByMarketValue) {
    const RiskPercentages p = riskPercentages(example());
    EXPECT_FLOAT_EQ(p.level(2), 60);
    EXPECT_FLOAT_EQ(p.level(5), 30);
    EXPECT_FLOAT_EQ(p.coded, 90);
    EXPECT_FLOAT_EQ(p.codedAmount, 9000);
    // The percentages are shares of the total, but the average is taken over the coded amount
    // alone: (2 x 6,000 + 5 x 3,000) / 9,000 = 3.0. Divided by the total of 10,000 it would be
    // 2.7.
    EXPECT_FLOAT_EQ(p.weightedAverage, 3.0f);

    // With a total of zero there is nothing to divide by, and the results must be plain zeros.
    const RiskPercentages none = riskPercentages(RiskSums{});
    EXPECT_EQ(none.coded, 0);
    EXPECT_EQ(none.weightedAverage, 0);
    EXPECT_FALSE(none.anyCoded());
}

TEST(RiskPercentages, LevelsAndBarLengths) {
    // The first character decides: 1 to 7 is the level, whatever follows it, and anything else, or
    // an empty code, gives 0.
    const struct {
        const char* riskCode;
        int level;
    } codes[] = {{"1", 1}, {"7/G", 7}, {"8", 0}, {"0", 0}, {"", 0}, {"/", 0}};
    for (const auto& c : codes) EXPECT_EQ(riskLevelOf(c.riskCode), c.level) << c.riskCode;

    // A negative share gives length 0, never a negative count of characters.
    const struct {
        float percentage;
        int characters;
    } bars[] = {{60, 19}, {30, 9}, {0, 0}, {100, 31}, {8, 2}, {-40, 0}};
    for (const auto& c : bars) EXPECT_EQ(twoColourBarLength(c.percentage), c.characters) << c.percentage;
}

TEST(RiskChart, TwoColourFormDrawsBarsOfCharacters) {
    InvestmentScenario t;
    t.s.writeSettings('0');
    t.start([](App& app) { riskChart(app, example()); });
    EXPECT_SCREEN(t.s.screen, "reports/screens/risk_chart_two_colours");
    EXPECT_TRUE(t.s.shows(24, 19, "TO RETURN TO MASTER MENU PRESS ENTER"));
    // Even the form made of characters runs in graphics mode, so leaving the chart has to restore
    // text mode.
    EXPECT_EQ(t.s.screen.mode(), DisplayMode::Graphics640);
    t.s.keys.type("\r");
    t.s.run();
    EXPECT_TRUE(t.onAccountMasterMenu());
    EXPECT_EQ(t.s.screen.mode(), DisplayMode::Text);
}

TEST(RiskChart, ColourFormDrawsFilledBoxes) {
    InvestmentScenario t;
    t.s.writeSettings('1');
    RiskSums sums;
    sums.total = 100;
    sums.level(7) = 100;
    sums.level(3) = -20;  // under water
    t.start([sums](App& app) { riskChart(app, sums); });
    // Bars start eight pixel rows apart, from level 7 down: 75 + 8 * (7 - level) is 75 for level
    // 7, 107 for level 3 and 123 for level 1.
    const Screen& screen = t.s.screen;
    EXPECT_EQ(screen.at(5, 26).fg, 14);
    EXPECT_EQ(screen.at(5, 26).bg, 1);
    // Level 7 at 100 % fills columns 150 to 400 of rows 75 to 78.
    for (const int y : {75, 78}) {
        EXPECT_EQ(screen.pixel(150, y), 4);
        EXPECT_EQ(screen.pixel(400, y), 4);
        EXPECT_EQ(screen.pixel(401, y), 0);
    }
    // Level 1 at 0 %: one pixel wide at column 150.
    EXPECT_EQ(screen.pixel(150, 123), 4);
    EXPECT_EQ(screen.pixel(151, 123), 0);
    // Level 3 below zero: no bar at all.
    EXPECT_EQ(screen.pixel(150, 75 + 8 * 4), 0);
    // Column 149 is checked as well because a box drawn to a negative width would run left from
    // column 150.
    EXPECT_EQ(screen.pixel(149, 75 + 8 * 4), 0);
}

TEST(RiskTable, PrintsTheSameFiguresEachTime) {
    InvestmentScenario t;
    t.start([](App& app) {
        riskTable(app, example());
        riskTable(app, example());
        // riskTable returns as soon as it has printed; the wait gives the run a place to stop.
        waitForAnyKey(app);
    });
    const std::string table =
        "\r\n\r\n"
        "                            TABLE OF RISK PERCENTAGES\r\n"
        "                 ===============================================\r\n"
        "                 7 - EXTREMELY HIGH RISK           0.00    0.00%\r\n"
        "                 6 - VERY HIGH RISK                0.00    0.00%\r\n"
        "                 5 - HIGH RISK                 3,000.00   30.00%\r\n"
        "                 4 - MODERATE RISK                 0.00    0.00%\r\n"
        "                 3 - LOW RISK                      0.00    0.00%\r\n"
        "                 2 - VERY LOW RISK             6,000.00   60.00%\r\n"
        "                 1 - EXTREMELY LOW RISK            0.00    0.00%\r\n"
        "                                           ------------  -------\r\n"
        "                 TOTAL                         9,000.00  100.00%\r\n"
        "\r\n"
        "                 WEIGHTED AVERAGE PORTFOLIO RISK FACTOR -    3.0\r\n";
    EXPECT_EQ(t.s.printer.bytes(), table + table);
}

TEST(RiskTable, NoMarketValuePrintsZerosAndNoAverage) {
    InvestmentScenario t;
    t.start([](App& app) {
        riskTable(app, RiskSums{});
        waitForAnyKey(app);
    });
    const std::string bytes = t.s.printer.bytes();
    EXPECT_NE(bytes.find("TOTAL                             0.00  100.00%\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("WEIGHTED"), std::string::npos);
    // Zero divided by zero in floating point is NaN, which would be printed as text.
    EXPECT_EQ(bytes.find("nan"), std::string::npos);
}

}  // namespace
}  // namespace quorbit
