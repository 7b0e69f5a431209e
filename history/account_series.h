#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "history/data/value_series.h"

namespace quorbit {

class Drive;

// What a chart is of: the whole portfolio, one investment file ("S1") or a
// subportfolio (its code, 1 to 9).
struct ChartSubject {
    std::string fileName;  // empty: not one file
    int subportfolio = 0;  // 0: not a subportfolio
};

// "S1" (any case), a digit 1 to 9, or empty for the whole portfolio.
std::optional<ChartSubject> parseChartSubject(std::string_view text);

// The account's investments of the subject, as the export reads them (the
// investments the portfolio holds), for the series. Throws ExportRefused
// for an account that is not there, FileError.
SeriesRequest readSeriesRequest(Drive& drive, long accountNumber, const ChartSubject& subject);

// The series as CSV: a header line, then one line a month:
// month (its last day), value, net invested, the two returns (empty when
// there is none) and a note of prices carried or values at cost.
std::string seriesCsv(const ValueSeries& series);

}  // namespace quorbit
