/*
 * Draws a value series as a chart of text cells, each split into an upper and a lower half to
 * double the height resolution. The public function clears the screen, writes the title and picks
 * the months to show; one of two drawing functions then scales its own amounts, paints the frame
 * and sets the marks over it. Later writes replace earlier ones in the same cell, so the order of
 * drawing decides what stays visible. The finished screen can be read back as lines for printing.
 */
#include "tools/series_chart.h"

#include <array>
#include <cstdio>
#include <optional>

#include "core/number_layout.h"
#include "history/data/chart_scale.h"
#include "platform/screen.h"

namespace quorbit {
namespace {

// Rows and columns count from 1. Rows 3 to 20 are 18 rows, so HalfRows is 36 and the half rows run
// from 0 to 35; rowOfHalf turns 0 and 1 into row 20, and 35 into row 3.
constexpr int TopRow = 3, BottomRow = 20;         // the plot
constexpr int AxisColumn = 12, FirstColumn = 13;  // the amounts left of the axis
constexpr int PlotColumns = Screen::Columns - FirstColumn + 1;
constexpr int HalfRows = 2 * (BottomRow - TopRow + 1);

// The colours of the chart, by role.
constexpr int Text = 14, Ground = 9, PlotGround = 1, Axis = 15;
constexpr int ValueBar = 15, CarriedBar = 7, NetInvested = 12;
constexpr int MoneyWeighted = 14, TimeWeighted = 11, Both = 15, ZeroLine = 8;

// Character codes of code page 437, written to the screen as single bytes.
constexpr std::uint8_t FullBlock = 219, LowerHalf = 220, UpperHalf = 223, HorizontalLine = 196;
// A carried or at-cost month is shaded as well as grey, so that paper and a
// terminal without colours tell it from a priced one.
constexpr std::uint8_t ShadedBlock = 177;
constexpr std::uint8_t VerticalLine = 179, Corner = 192, Tick = 197;

void put(Screen& screen, int row, int column, std::uint8_t ch, int fg, int bg) {
    screen.setColours(fg, bg);
    screen.locate(row, column);
    screen.write(std::string(1, static_cast<char>(ch)));
}

// Cuts the text at the right edge of the screen; from a column beyond the edge an empty text is
// written.
void text(Screen& screen, int row, int column, const std::string& value, int fg, int bg) {
    screen.setColours(fg, bg);
    screen.locate(row, column);
    const int room = Screen::Columns - column + 1;
    screen.write(value.substr(0, room > 0 ? static_cast<std::size_t>(room) : 0));
}

// Half rows counted from the bottom of the plot, 0 the lowest.
int rowOfHalf(int half) { return BottomRow - half / 2; }

// There is no day in the label, so only style '3' differs: March 2024 is 24/03 there and 03/24 in
// the other two.
std::string monthLabel(YearMonth month, char dateStyle) {
    char label[8];
    if (dateStyle == '3')
        std::snprintf(label, sizeof label, "%02d/%02d", month.year % 100, month.month);
    else
        std::snprintf(label, sizeof label, "%02d/%02d", month.month, month.year % 100);
    return label;
}

// Fills the whole plot with blanks in its ground colour, so it has to run before any bar or point
// is drawn.
void drawFrame(Screen& screen, const ChartScale& scale, const std::string& mask, const std::string& suffix) {
    for (int row = TopRow; row <= BottomRow; ++row) {
        put(screen, row, AxisColumn, VerticalLine, Axis, Ground);
        text(screen, row, FirstColumn, std::string(PlotColumns, ' '), Axis, PlotGround);
    }
    put(screen, BottomRow + 1, AxisColumn, Corner, Axis, Ground);
    text(screen, BottomRow + 1, FirstColumn, std::string(PlotColumns, static_cast<char>(HorizontalLine)),
         Axis, Ground);
    for (const double tick : scale.ticks) {
        const int row = rowOfHalf(levelOf(tick, scale, HalfRows));
        std::string label = formatWithMask(tick, mask) + suffix;
        // Labels are set flush right in columns 1 to 11, just left of the axis: one of ten
        // characters gets one blank in front, and a longer one is cut to 11.
        if (label.size() < AxisColumn - 1) label.insert(0, AxisColumn - 1 - label.size(), ' ');
        text(screen, row, 1, label.substr(0, AxisColumn - 1), Text, Ground);
        put(screen, row, AxisColumn, Tick, Axis, Ground);
    }
}

void drawMonths(Screen& screen, const ValueSeries& series, const std::vector<std::size_t>& shown,
                char dateStyle) {
    // A label every 12 columns, beginning with the first month.
    for (std::size_t c = 0; c < shown.size(); c += 12)
        text(screen, BottomRow + 2, FirstColumn + static_cast<int>(c),
             monthLabel(series.months[shown[c]].month, dateStyle), Text, Ground);
}

// Value and net invested go into one scale, so that the bar and the line of a month can be
// compared by height.
void drawValue(Screen& screen, const ValueSeries& series, const std::vector<std::size_t>& shown) {
    std::vector<double> values;
    for (const SeriesMonth& m : series.months) {
        values.push_back(m.value);
        values.push_back(m.netInvested);
    }
    const ChartScale scale = chartScale(values, 7);
    drawFrame(screen, scale, "##,###,###", "");
    for (std::size_t c = 0; c < shown.size(); ++c) {
        const SeriesMonth& m = series.months[shown[c]];
        const int column = FirstColumn + static_cast<int>(c);
        const bool carried = m.priceCarried || m.atCost;
        const int colour = carried ? CarriedBar : ValueBar;
        const std::uint8_t block = carried ? ShadedBlock : FullBlock;
        const int height = levelOf(m.value, scale, HalfRows + 1);  // half rows filled
        // Each step covers a cell of two half rows. A height of 5 gives full blocks for halves 0
        // and 2 and, as 4 + 1 is not below 5, a lower half on top. A height of 0 draws nothing.
        for (int half = 0; half < height; half += 2)
            put(screen, rowOfHalf(half), column, half + 1 < height ? block : LowerHalf, colour, PlotGround);
        const int invested = levelOf(m.netInvested, scale, HalfRows);
        // The line replaces the cell drawn for the bar, so the bar's colour is put behind it where
        // the bar reaches that half row. The bar fills halves 0 to height - 1, hence the test
        // height > invested.
        put(screen, rowOfHalf(invested), column, HorizontalLine, NetInvested,
            height > invested ? colour : PlotGround);
    }
    // The blank after each \x code also ends the escape: in "\xDB BOTH" a B directly after it
    // would be read as one more hex digit.
    text(screen, 23, 5, "\xDB VALUE   ", ValueBar, Ground);
    text(screen, 23, 15, "\xB1 A PRICE CARRIED OR AT COST   ", CarriedBar, Ground);
    text(screen, 23, 46, "\xC4 NET INVESTED", NetInvested, Ground);
}

// A month may lack either return: a missing one is left out of the scale and gets no point.
void drawReturns(Screen& screen, const ValueSeries& series, const std::vector<std::size_t>& shown) {
    std::vector<double> values;
    for (const SeriesMonth& m : series.months) {
        if (m.moneyWeighted) values.push_back(*m.moneyWeighted);
        if (m.timeWeighted) values.push_back(*m.timeWeighted);
    }
    const ChartScale scale = chartScale(values, 7);
    drawFrame(screen, scale, "#####.#", "%");
    const int zero = levelOf(0, scale, HalfRows);
    for (std::size_t c = 0; c < shown.size(); ++c) {
        const SeriesMonth& m = series.months[shown[c]];
        const int column = FirstColumn + static_cast<int>(c);
        // The zero line goes first, so that a point in the same cell replaces it.
        put(screen, rowOfHalf(zero), column, HorizontalLine, ZeroLine, PlotGround);
        const auto half = [&](const std::optional<double>& v) {
            return v ? std::optional<int>(levelOf(*v, scale, HalfRows)) : std::nullopt;
        };
        const std::optional<int> money = half(m.moneyWeighted), time = half(m.timeWeighted);
        // An even half row is the lower half of its cell and an odd one the upper: 6 and 7 both
        // fall on row 17.
        const auto point = [&](int at, int colour) {
            put(screen, rowOfHalf(at), column, at % 2 ? UpperHalf : LowerHalf, colour, PlotGround);
        };
        // A cell holds one character with two colours. Points at 6 and 7 therefore have to be
        // written together, as a foreground and a background; written one after the other, the
        // second would wipe out the first.
        if (money && time && *money == *time) {
            point(*money, Both);
        } else if (money && time && rowOfHalf(*money) == rowOfHalf(*time)) {
            // Two halves of one cell: the upper one's colour in front.
            const bool moneyAbove = *money > *time;
            put(screen, rowOfHalf(*money), column, UpperHalf, moneyAbove ? MoneyWeighted : TimeWeighted,
                moneyAbove ? TimeWeighted : MoneyWeighted);
        } else {
            if (time) point(*time, TimeWeighted);
            if (money) point(*money, MoneyWeighted);
        }
    }
    text(screen, 23, 5, "\xDB MONEY-WEIGHTED   ", MoneyWeighted, Ground);
    text(screen, 23, 24, "\xDB TIME-WEIGHTED   ", TimeWeighted, Ground);
    text(screen, 23, 42, "\xDB BOTH   (PERCENT A YEAR)", Both, Ground);
}

}  // namespace

void drawSeriesChart(Screen& screen, const ValueSeries& series, SeriesChartKind kind,
                     const std::string& title, char dateStyle) {
    screen.setColours(Text, Ground);
    screen.clear();
    // Cut before it is centred, so that the subtraction below cannot go under zero. On 80 columns
    // a title of 20 characters begins at column 31.
    const std::string shownTitle = title.substr(0, Screen::Columns);
    text(screen, 1, 1 + static_cast<int>((Screen::Columns - shownTitle.size()) / 2), shownTitle, Text,
         Ground);
    if (series.months.empty()) {
        text(screen, 11, 5, "NO MONTH TO CHART: NO TRANSACTION IN THE MONTHS ASKED FOR", Text, Ground);
        return;
    }
    // Each entry is an index into series.months, and its place in the list is the plot column. The
    // bars, the points and the month labels all use this one list, which keeps them aligned.
    const std::vector<std::size_t> shown = columnMonths(series.months.size(), PlotColumns);
    if (kind == SeriesChartKind::Value)
        drawValue(screen, series, shown);
    else
        drawReturns(screen, series, shown);
    drawMonths(screen, series, shown, dateStyle);
    screen.setColours(Text, Ground);
}

std::vector<std::string> chartLines(const Screen& screen) {
    std::vector<std::string> lines;
    for (int row = 1; row <= 23; ++row) {
        std::string line = screen.rowText(row);
        // In a row of blanks nothing is found, and npos + 1 wraps to 0, so the whole line is
        // erased. The empty line stays in the list to keep the rows in place.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace quorbit
