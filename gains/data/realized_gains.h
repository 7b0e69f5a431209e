#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gains/data/lot_matching.h"

namespace quorbit {

class Drive;

// Gains and losses of a part of the year: what was sold, what it cost, and
// the gain, short and long term apart.
struct GainTotals {
    double proceeds = 0;
    double costBasis = 0;
    double shortTermGain = 0;
    double longTermGain = 0;

    void add(const RealizedLine& line);
    double gain() const { return shortTermGain + longTermGain; }
};

// The sales of one investment realized in the year.
struct InvestmentGains {
    std::string fileName;
    std::string investmentName;
    std::vector<RealizedLine> lines;
    GainTotals totals;
    // A transaction that cannot be matched: the investment's gains are not
    // known (the report says so instead of showing wrong ones).
    std::optional<std::size_t> unreadableTransaction;
};

struct YearGains {
    int year = 0;
    std::vector<InvestmentGains> investments;  // only those with a line, or an unreadable one
    GainTotals totals;
};

// What the report covers.
struct GainsChoice {
    int year = 0;  // four digits
    CostMethod method = CostMethod::FirstInFirstOut;
    int subportfolio = 0;  // 1 to 9; 0 the whole account
    char dateStyle = '1';  // the installed style
    std::string accountName;
};

// The sales the year realized in the account of the current directory, in
// the order of its portfolio: every investment its portfolio names (a file
// named twice counts once), of the chosen subportfolio, its lots matched
// over its whole history. Throws FileError.
YearGains realizedGainsOfYear(Drive& drive, const GainsChoice& choice);

// The same from investments already read: one per investment file.
struct InvestmentToMatch {
    std::string fileName;
    std::string investmentName;
    InvestmentContents contents;
};
YearGains realizedGainsOfYear(const std::vector<InvestmentToMatch>& investments, const GainsChoice& choice);

}  // namespace quorbit
