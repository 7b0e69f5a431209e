/*
 * Prints the risk levels of a portfolio as a table with amount, percentage and weighted average,
 * then clears the screen. All figures come from the sums passed in and the percentages derived
 * from them, and nothing is kept between calls. The total line uses the coded amount, which is
 * also what the level lines are about.
 */
#include "reports/risk_table.h"

#include <string>

#include "core/column_line.h"
#include "core/number_layout.h"
#include "shell/app.h"
#include "utilities/printed_lines.h"

namespace quorbit {
namespace {

constexpr const char* AmountMask = "#,###,###.##";
constexpr const char* PercentMask = "###.##";
constexpr const char* AverageMask = "####.#";

}  // namespace

void riskTable(App& app, const RiskSums& sums) {
    const RiskPercentages percentages = riskPercentages(sums);
    printLine(app);
    printLine(app);
    printLine(app, ColumnLine().at(29, "TABLE OF RISK PERCENTAGES").text());
    printLine(app, ColumnLine().at(18, std::string(47, '=')).text());
    // The highest level comes first; n - 1 turns the level number into the index of the name
    // table.
    for (int n = RiskLevels; n >= 1; --n)
        printLine(app, ColumnLine()
                           .at(18, RiskLevelNameTable[static_cast<std::size_t>(n - 1)].onPaper)
                           .at(44, formatWithMask(sums.level(n), AmountMask))
                           .at(58, formatWithMask(percentages.level(n), PercentMask) + "%")
                           .text());
    printLine(app, ColumnLine().at(44, "------------").at(58, "-------").text());
    // The total is always printed as a whole, even when some listed
    // investments have no level.
    printLine(app, ColumnLine()
                       .at(18, "TOTAL")
                       .at(44, formatWithMask(percentages.codedAmount, AmountMask))
                       .at(58, "100.00%")
                       .text());
    // The average needs at least some amount with a risk level, so the line and the empty one
    // before it are left out otherwise.
    if (percentages.anyCoded()) {
        printLine(app);
        printLine(app, ColumnLine()
                           .at(18, "WEIGHTED AVERAGE PORTFOLIO RISK FACTOR - " +
                                       formatWithMask(percentages.weightedAverage, AverageMask))
                           .text());
    }
    app.screen().clear();
}

}  // namespace quorbit
