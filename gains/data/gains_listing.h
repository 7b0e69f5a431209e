#pragma once
#include <string>
#include <vector>

#include "gains/data/realized_gains.h"

namespace quorbit {

// The realized gains report as lines of at most 80 characters: the same
// lines on the screen, on paper and on standard output.
//
//   S1   ACME STEEL
//     ACQUIRED SOLD            UNITS      PROCEEDS    COST BASIS GAIN OR -LOSS TERM
//     01/10/20 03/01/22      100.000      1,490.00      1,010.00        480.00 LONG
//     TOTAL S1                            2,235.00      1,615.00        620.00
//     SHORT TERM        140.00     LONG TERM        480.00
//
// Dates are written in the installed date style; a covered short sale is
// marked "*" before its date acquired and explained below the year's totals.
inline constexpr int GainsLineWidth = 80;

// The heading: title with the year and today's date (MM-DD-YYYY), the
// account, the cost method and the subportfolio, a double line.
std::vector<std::string> gainsHeadingLines(const GainsChoice& choice, const std::string& today);
// Investment after investment, then the year's totals, short and long term
// apart; "NO SALES IN <year>" when there is none.
std::vector<std::string> gainsBodyLines(const YearGains& gains, char dateStyle);

// The report as CSV: a header row, one line per matched lot, ISO dates,
// amounts with two decimals and units with up to four.
std::string gainsCsv(const YearGains& gains);

}  // namespace quorbit
