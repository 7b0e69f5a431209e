/*
 * Checks the arithmetic behind a chart: a scale with round steps around the values, the row a
 * value falls on, and the months picked for a limited number of columns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "history/data/chart_scale.h"

namespace quorbit::testing {
namespace {

// The steps are 1, 2 or 5 times a power of ten, and both ends are multiples of the step. For -7 a
// step of 1 would need 8 ticks from -7 to 0, over the limit of 7, so it is 2 and the low end -8. A
// NaN is passed over, and no values at all give 0 to 1.
TEST(ChartScale, RoundStepsThatHoldEveryValueAndZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::vector<double> values;
        double low, high, step;
    } cases[] = {
        {{1000, 2460}, 0, 2500, 500},  {{-3.2, 41.5}, -10, 50, 10},
        {{0.01, 0.07}, 0, 0.08, 0.02}, {{}, 0, 1, 0.2},
        {{5, nan}, 0, 5, 1},           {{-7, -7}, -8, 0, 2},
    };
    for (const auto& c : cases) {
        const ChartScale scale = chartScale(c.values, 7);
        EXPECT_DOUBLE_EQ(scale.low, c.low) << c.high;
        EXPECT_DOUBLE_EQ(scale.high, c.high) << c.high;
        EXPECT_DOUBLE_EQ(scale.step, c.step) << c.high;
        EXPECT_LE(scale.ticks.size(), 7u) << c.high;
    }
}

TEST(ChartScale, LevelsAreClampedAndColumnsEndWithTheLastMonth) {
    const ChartScale scale = chartScale({0, 100}, 6);
    EXPECT_EQ(levelOf(0, scale, 36), 0);
    EXPECT_EQ(levelOf(100, scale, 36), 35);
    EXPECT_EQ(levelOf(1e300, scale, 36), 35);
    EXPECT_EQ(levelOf(-5, scale, 36), 0);
    // Three months fit into 68 columns and all stay; of 360 just 68 are kept, the last month among
    // them.
    EXPECT_EQ(columnMonths(3, 68), (std::vector<std::size_t>{0, 1, 2}));
    const std::vector<std::size_t> shown = columnMonths(360, 68);
    EXPECT_EQ(shown.size(), 68u);
    EXPECT_EQ(shown.back(), 359u);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

}  // namespace
}  // namespace quorbit::testing
