#include "reports/data/risk_percentages.h"

#include <cmath>

namespace quorbit {

RiskPercentages riskPercentages(const RiskSums& sums) {
    RiskPercentages result;
    if (sums.total == 0) return result;
    float weighted = 0;
    for (int n = 1; n <= RiskLevels; ++n) {
        const float percentage = sums.level(n) / sums.total * 100;
        result.byLevel[static_cast<std::size_t>(n - 1)] = percentage;
        result.coded += percentage;
        weighted += static_cast<float>(n) * percentage;
    }
    // With 30 at level 2 and 10 at level 4 out of 50, the percentages are 60 and 20, the coded
    // amount is 40 and the mean level is 200 / 80 = 2.5.
    result.codedAmount = result.coded * sums.total / 100;
    if (result.coded != 0) result.weightedAverage = weighted / result.coded;
    return result;
}

int twoColourBarLength(float percentage) {
    const float length = percentage / 3.2f;
    // A level under water (a mortgaged property worth less than its debt)
    // has no bar.
    if (!(length > 0)) return 0;
    // 50 % gives 15.625 and so 16 characters.
    return static_cast<int>(std::nearbyint(length));
}

}  // namespace quorbit
