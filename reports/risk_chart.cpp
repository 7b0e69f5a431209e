/*
 * Draws the share of each risk level as a chart of figures and bars in graphics mode. The
 * percentages are worked out once from the sums, and both the figures and the bars are drawn from
 * them, so the two agree. Bars are filled rectangles in colour and block characters in monochrome;
 * both count levels downwards from the top row. The chart stays until the user answers the prompt,
 * and then the report is left for good.
 */
#include "reports/risk_chart.h"

#include <string>

#include "core/column_line.h"
#include "core/number_layout.h"
#include "reports/leave_report.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"
#include "utilities/data/settings_file.h"

namespace quorbit {
namespace {

constexpr const char* AmountMask = "#,###,###.##";
constexpr const char* PercentMask = "###.##";
constexpr const char* AverageMask = "####.#";
constexpr int FirstLevelRow = 10;  // level 7; level 1 is six rows below

// The length must be 0 or more: a negative one would turn into a huge size in the cast.
std::string run(int length, char fill) { return std::string(static_cast<std::size_t>(length), fill); }

// The highest level stands on top: level 7 gives row 10, and level 1 gives 10 + 6 = row 16.
int rowOfLevel(int n) { return FirstLevelRow + (RiskLevels - n); }

void writeLine(App& app, int row, const ColumnLine& line) { writeAt(app, row, 1, line.text()); }

void writeFigures(App& app, const RiskSums& sums, const RiskPercentages& percentages) {
    writeAt(app, 5, 26, "CHART OF RISK PERCENTAGES");
    writeAt(app, 6, 1, run(76, '\xCD'));
    writeLine(
        app, 8,
        ColumnLine().at(3, "DEGREE OF RISK").at(26, "GRAPHICAL REPRESENTATION").at(60, " AMOUNT   PERCENT"));
    writeLine(app, 9,
              ColumnLine()
                  .at(1, run(17, '\xC4'))
                  .at(26, run(24, '\xC4'))
                  .at(59, run(10, '\xC4'))
                  .at(70, run(7, '\xC4')));
    // Levels count from 1 but the name table from 0, hence n - 1.
    for (int n = RiskLevels; n >= 1; --n)
        writeLine(app, rowOfLevel(n),
                  ColumnLine()
                      .at(1, RiskLevelNameTable[static_cast<std::size_t>(n - 1)].onScreen)
                      .at(19, "\xB3")
                      .at(57, formatWithMask(sums.level(n), AmountMask))
                      .at(70, formatWithMask(percentages.level(n), PercentMask) + "%"));
    writeLine(app, 17,
              ColumnLine().at(19, "\xC0" + run(33, '\xC4')).at(57, run(12, '\xC4')).at(71, run(6, '\xC4')));
    writeLine(app, 18,
              ColumnLine()
                  .at(19, "0       25      50       75     100")
                  .at(57, formatWithMask(percentages.codedAmount, AmountMask))
                  .at(70, formatWithMask(percentages.coded, PercentMask) + "%"));
    writeAt(app, 19, 27, "RELATIVE PERCENTAGES");
    // With no coded level there is no average to show, so row 21 stays empty.
    if (!percentages.anyCoded()) return;
    writeAt(app, 21, 19, "THE WEIGHTED AVERAGE RISK OF THE PORTFOLIO IS");
    writeAt(app, 21, 64, formatWithMask(percentages.weightedAverage, AverageMask));
}

void drawTextBars(App& app, const RiskPercentages& percentages) {
    writeAt(app, 22, 19, "GRAPHIC ACCURACY IS PLUS OR MINUS 2%");
    for (int n = 1; n <= RiskLevels; ++n) {
        const int length = twoColourBarLength(percentages.level(n));
        // The bar starts at column 20, just right of the axis drawn in column 19. The test above
        // keeps a length of 0 or less away from run.
        if (length > 0) writeAt(app, rowOfLevel(n), 20, run(length, '\xDC'));
    }
}

void drawBoxBars(App& app, const RiskPercentages& percentages) {
    Screen& screen = app.screen();
    for (int n = 1; n <= RiskLevels; ++n) {
        const float percentage = percentages.level(n);
        // A level worth less than nothing (a property under water) has no
        // bar rather than one running backwards.
        if (percentage < 0) continue;
        // Bars start at x = 150 and grow 2.5 pixels per percent, with fractions cut off: 40% ends
        // at 250 and 100% at 400.
        const int right = 150 + static_cast<int>(2.5f * percentage);
        // One level is 8 pixels, as it is one text row in rowOfLevel: level 7 starts at 75 and
        // level 1 at 123. The two flat rectangles below together fill four pixel rows.
        const int top = 75 + 8 * (RiskLevels - n);
        screen.rectangle(150, top, right, top + 1, 4, true);
        screen.rectangle(150, top + 2, right, top + 3, 4, true);
    }
}

}  // namespace

void riskChart(App& app, const RiskSums& sums) {
    Screen& screen = app.screen();
    app.hotKeys.disarm(7);
    const bool colour = readSettings(app.drive()).colourGraphics();
    screen.clear();
    screen.setMode(DisplayMode::Graphics640);
    // The two-colour mode shows white on black whatever was set before.
    if (colour)
        screen.setColours(palette::ColourChart);
    else
        screen.setColours(palette::Monochrome);
    screen.clear();
    const RiskPercentages percentages = riskPercentages(sums);
    writeFigures(app, sums, percentages);
    if (colour)
        drawBoxBars(app, percentages);
    else if (percentages.anyCoded())
        drawTextBars(app, percentages);
    screen.locate(24, 19);
    numberEntry(app, "TO RETURN TO MASTER MENU PRESS ENTER");
    // Key 7 was disarmed while the chart stood on the screen. It has to be enabled before
    // leaveReport, which does not return.
    app.hotKeys.enable(7);
    leaveReport(app);
}

}  // namespace quorbit
