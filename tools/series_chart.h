#pragma once
#include <string>
#include <vector>

#include "history/data/value_series.h"

namespace quorbit {

class Screen;

enum class SeriesChartKind { Value, Returns };

// A chart of the series on rows 1 to 23 of the screen: the title on row 1,
// the plot on rows 3 to 20 with the amounts (by the number masks) on its
// left, the months (in the date style's order) under it, a legend on row 23.
// Value: a bar of half blocks a month, grey where a price was carried or
// an investment valued at cost, and the net invested as a line across.
// Returns: the money-weighted and the time-weighted return a year as half
// blocks of their own colours, white where both fall.
void drawSeriesChart(Screen& screen, const ValueSeries& series, SeriesChartKind kind,
                     const std::string& title, char dateStyle);

// Rows 1 to 23 as printed lines, code page 437 bytes, for the printer.
std::vector<std::string> chartLines(const Screen& screen);

}  // namespace quorbit
