#pragma once
#include <array>
#include <string_view>

#include "investments/data/risk_code.h"

namespace quorbit {

inline constexpr int RiskLevels = HighestRiskFactor - '0';

// What the portfolio report hands on: the market value of the investments
// it listed, and of those among them at each risk level (the first
// character of the risk code, "1" to "7", as riskLevelOf reads it).
struct RiskSums {
    float total = 0;
    std::array<float, RiskLevels> byLevel{};  // index 0 is level 1

    float& level(int n) { return byLevel[static_cast<std::size_t>(n - 1)]; }
    float level(int n) const { return byLevel[static_cast<std::size_t>(n - 1)]; }
};

struct RiskPercentages {
    std::array<float, RiskLevels> byLevel{};  // of the total, index 0 level 1
    float coded = 0;                          // the percentages added up
    float codedAmount = 0;                    // the value of the investments with a level
    float weightedAverage = 0;                // the value-weighted mean level; 0 when none has one

    float level(int n) const { return byLevel[static_cast<std::size_t>(n - 1)]; }
    bool anyCoded() const { return coded != 0; }
};

// With no total (a printed listing of values all 0) every percentage is 0.
RiskPercentages riskPercentages(const RiskSums& sums);

// Characters 220 of a two-colour bar: 3.2 % each, halves to the even count.
int twoColourBarLength(float percentage);

struct RiskLevelNames {
    std::string_view onScreen;
    std::string_view onPaper;
};
// Level n's names, index 0 level 1.
inline constexpr std::array<RiskLevelNames, RiskLevels> RiskLevelNameTable{{
    {"1 EXTREMELY LOW", "1 - EXTREMELY LOW RISK"},
    {"2 VERY LOW", "2 - VERY LOW RISK"},
    {"3 LOW", "3 - LOW RISK"},
    {"4 MODERATE", "4 - MODERATE RISK"},
    {"5 HIGH", "5 - HIGH RISK"},
    {"6 VERY HIGH", "6 - VERY HIGH RISK"},
    {"7 EXTREMELY HIGH", "7 - EXTREMELY HIGH RISK"},
}};

}  // namespace quorbit
