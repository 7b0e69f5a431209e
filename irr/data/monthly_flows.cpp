/*
 * Values monthly flows at a trial growth factor and searches for the factor that matches them to
 * the initial investment. steppedSearch calls presentValue once per step, and yearlyRatePercent
 * turns a factor into a yearly rate. An unsuccessful search leaves the growth factor at 1.
 */
#include "irr/data/monthly_flows.h"

#include <cmath>

namespace quorbit {
namespace {

float power(float r, int exponent) {
    float p = 1;
    for (int i = 0; i < exponent; ++i) p *= r;
    return p;
}

}  // namespace

float presentValue(const MonthlyFlows& flows, float r) {
    float sum = 0;
    float divisor = 1;
    const int last = flows.lastMonth < MaxMonths ? flows.lastMonth : MaxMonths;
    for (int m = 1; m <= last; ++m) {
        divisor *= r;
        sum += flows.cashFlow[static_cast<std::size_t>(m)] / divisor;
    }
    if (flows.endMonth) {
        const int end = *flows.endMonth;
        if (end >= last) {
            // The divisor already holds r to the power of the last month, so only the remaining
            // months are multiplied in; an earlier end month needs it rebuilt.
            for (int m = last; m < end; ++m) divisor *= r;
        } else {
            divisor = power(r, end);
        }
        sum += flows.finalValue / divisor;
    }
    return sum - flows.startExpense + flows.startIncome;
}

SearchOutcome steppedSearch(const MonthlyFlows& flows, int stepLimit) {
    SearchOutcome outcome;
    float r = 1;
    const float target = flows.initialInvestment;
    for (std::size_t pass = 0; pass < SearchSteps.size(); ++pass) {
        // The factor carries over between passes: each ends on the first step that reaches or
        // crosses the target, and the next turns back from there.
        const bool climbing = pass % 2 == 0;
        for (;;) {
            if (outcome.steps >= stepLimit) return outcome;
            r += SearchSteps[pass];
            ++outcome.steps;
            if (!(r > 0)) return outcome;
            const float value = presentValue(flows, r);
            if (!std::isfinite(value)) return outcome;
            const bool goOn = climbing ? value > target : value < target;
            if (!goOn) break;
        }
    }
    outcome.found = true;
    outcome.growthFactor = r - FinalCorrection;
    return outcome;
}

float yearlyRatePercent(float growthFactor) { return (power(growthFactor, 12) - 1) * 100; }

}  // namespace quorbit
