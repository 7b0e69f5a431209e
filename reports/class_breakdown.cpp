/*
 * Lays out the same four class sums twice, once in a frame on the screen and once as lines on the
 * printer. Both functions walk the Classes table and PortfolioSums::classes with one index, so the
 * two must keep the same order and length. They share the helpers for amounts and percentages, and
 * on paper these figures stand one column further right than on the screen.
 */
#include "reports/class_breakdown.h"

#include <array>
#include <string>
#include <string_view>

#include "core/number_layout.h"
#include "reports/report_output.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/continue_pause.h"
#include "utilities/printed_lines.h"

namespace quorbit {
namespace {

// The classes in the order of PortfolioSums::classes, with the column their
// label starts at inside the screen's frame.
struct ClassLabel {
    // The stock label starts in column 13; the others start in 12 with a space, so that the words
    // line up.
    int screenColumn;
    std::string_view screen;
    std::string_view paper;
};
constexpr std::array<ClassLabel, 4> Classes{{
    {13, "STOCK INVESTMENTS ------------- ", "STOCK INVESTMENTS ------------- "},
    {12, " BOND INVESTMENTS -------------- ", "BOND INVESTMENTS -------------- "},
    {12, " FIXED CURRENCY INVESTMENTS ---- ", "FIXED CURRENCY INVESTMENTS ---- "},
    {12, " APPREC. CURRENCY INVESTMENTS -- ", "APPREC. CURRENCY INVESTMENTS -- "},
}};

constexpr char Vertical = '\xB3';

std::string runOf(int count, char c) { return std::string(static_cast<std::size_t>(count), c); }

std::string amount(float value) { return formatWithMask(value, "#,###,###.##"); }
// Each share is formatted by itself: three equal classes show 33.3% each, 99.9% together, beside
// the fixed 100.0% of the total line.
std::string percent(float classSum, float total) {
    return formatWithMask(classPercentage(classSum, total), "####.#") + "%";
}
// The whole is 100 percent, unless there is nothing to share.
std::string wholePercent(float total) { return total == 0 ? "  0.0%" : "100.0%"; }

// Columns 11 and 69 are the two ends of the horizontal lines, which are 57 characters and two
// corners long.
void frameRow(App& app, int row) {
    writeAt(app, row, 11, std::string(1, Vertical));
    writeAt(app, row, 69, std::string(1, Vertical));
}

}  // namespace

void showClassBreakdown(App& app, const PortfolioSums& sums) {
    Screen& screen = app.screen();
    screen.clear();
    writeAt(app, 5, 11, "\xDA" + runOf(57, '\xC4') + "\xBF");
    frameRow(app, 6);
    writeAt(app, 6, 27, "PORTFOLIO BREAKDOWN BY CLASS");
    writeAt(app, 7, 11, "\xC6" + runOf(57, '\xCD') + "\xB5");
    frameRow(app, 8);
    writeAt(app, 8, 20, "INVESTMENT TYPE");
    writeAt(app, 8, 50, " AMOUNT");
    writeAt(app, 8, 61, "PERCENT");
    frameRow(app, 9);
    writeAt(app, 9, 13, runOf(31, '\xC4'));
    writeAt(app, 9, 48, runOf(11, '\xC4'));
    writeAt(app, 9, 61, runOf(7, '\xC4'));
    // Fills rows 10 to 13. The closing rule has its fixed place in row 14, so a fifth class would
    // need everything below moved down.
    for (std::size_t n = 0; n < Classes.size(); ++n) {
        const int row = 10 + static_cast<int>(n);
        frameRow(app, row);
        writeAt(app, row, Classes[n].screenColumn, Classes[n].screen);
        writeAt(app, row, 47, amount(sums.classes[n]));
        writeAt(app, row, 61, percent(sums.classes[n], sums.marketValue));
    }
    frameRow(app, 14);
    writeAt(app, 14, 47, runOf(12, '\xC4'));
    writeAt(app, 14, 61, runOf(7, '\xC4'));
    frameRow(app, 15);
    writeAt(app, 15, 12, " TOTAL -------------------------");
    writeAt(app, 15, 47, amount(sums.marketValue));
    // One column right of the class shares, because this text has six characters and theirs seven;
    // both end in column 67.
    writeAt(app, 15, 62, wholePercent(sums.marketValue));
    writeAt(app, 16, 11, "\xC0" + runOf(57, '\xC4') + "\xD9");
    screen.locate(18, 1);
    // Twelve spaces bring the cursor to column 13 for the pause.
    screen.print(runOf(12, ' '));
    continuePause(app);
    screen.clear();
    // Moves the cursor four lines down the cleared screen, so what the caller shows next does not
    // start at the top.
    for (int n = 0; n < 4; ++n) screen.newLine();
}

void printClassBreakdown(App& app, const PortfolioSums& sums) {
    printEmptyLines(app, 2);
    // Vectors, not arrays, because the heading lines have from one to four pieces.
    const std::vector<std::vector<ColumnPiece>> heading{
        {{28, "PORTFOLIO BREAKDOWN BY CLASS"}},
        {{14, runOf(55, '=')}},
        {{21, "INVESTMENT TYPE"}, {51, " AMOUNT"}, {61, "PERCENT"}},
        {{14, runOf(31, '*')}, {48, runOf(12, '*')}, {62, runOf(7, '*')}},
    };
    for (const std::vector<ColumnPiece>& line : heading) printColumns(app, line);
    for (std::size_t n = 0; n < Classes.size(); ++n) {
        const std::array<ColumnPiece, 3> line{{{14, std::string(Classes[n].paper)},
                                               {48, amount(sums.classes[n])},
                                               {62, percent(sums.classes[n], sums.marketValue)}}};
        printColumns(app, line);
    }
    const std::array<ColumnPiece, 2> rules{{{48, "------------"}, {62, "-------"}}};
    printColumns(app, rules);
    const std::array<ColumnPiece, 3> total{{{14, "TOTAL --------------------------"},
                                            {48, amount(sums.marketValue)},
                                            {63, wholePercent(sums.marketValue)}}};
    printColumns(app, total);
    printLine(app);
}

}  // namespace quorbit
