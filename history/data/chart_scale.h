#pragma once
#include <cstddef>
#include <vector>

namespace quorbit {

// The vertical scale of a chart: from low to high in steps of a round
// number (1, 2 or 5 times a power of ten), the ticks the axis labels.
struct ChartScale {
    double low = 0;
    double high = 1;
    double step = 1;
    std::vector<double> ticks;  // low, low + step, ... high
};

// The scale that holds every value, 0 included, with at most `mostTicks`
// ticks. Values that are not finite are passed over.
ChartScale chartScale(const std::vector<double>& values, int mostTicks);

// The level of a value in `levels` steps from the bottom (0) to the top
// (levels - 1), clamped.
int levelOf(double value, const ChartScale& scale, int levels);

// Which month each column of a chart `columns` wide shows, when the months
// are more than the columns: every column the last month of its share, so
// the last column is the last month.
std::vector<std::size_t> columnMonths(std::size_t months, int columns);

}  // namespace quorbit
