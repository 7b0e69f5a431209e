#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gains/data/lot_matching.h"

namespace quorbit {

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

// The sales the year realized, investment by investment in the order
// given, each matched over its whole history; only the investments of the
// chosen subportfolio (by the risk code of their header) count.
struct InvestmentToMatch {
    std::string fileName;
    InvestmentContents contents;
};
YearGains realizedGainsOfYear(const std::vector<InvestmentToMatch>& investments, const GainsChoice& choice);

// The same one investment at a time, for a reader that decodes each file
// where it lies: whether the investment of the header counts in the choice,
// its gains, and the year with them (kept when they have a line, or an
// unreadable transaction).
bool isInChoice(const InvestmentHeader& header, const GainsChoice& choice);
InvestmentGains gainsOfInvestment(const std::string& fileName, const InvestmentHeader& header,
                                  const InvestmentBytes& file, const GainsChoice& choice);
void addToYear(YearGains& year, InvestmentGains gains);

}  // namespace quorbit
