#pragma once
#include <array>
#include <cstddef>
#include <optional>

namespace quorbit {

// The rate of return works on a monthly grid: month 0 is the month of the
// first transaction counted, and the tables run to month 360 (30 years).
inline constexpr int MaxMonths = 360;

// The cash flows of one investment as the search values them, all in
// single precision.
struct MonthlyFlows {
    // Net flow of each month; entry 0 is not used (the start month is held
    // by the three values below).
    std::array<float, MaxMonths + 1> cashFlow{};
    float initialInvestment = 0;  // amounts of the start month, or the start value
    float startIncome = 0;        // income received in the start month
    float startExpense = 0;       // expenses paid in the start month
    int lastMonth = 0;            // the last month summed
    // When the rate is computed as of a date later than the last
    // transaction: that date's month, where the final value stands.
    std::optional<int> endMonth;
    float finalValue = 0;
};

// What the flows are worth at a monthly growth factor r:
// the sum of cashFlow[m] / r^m for m = 1 to lastMonth, plus
// finalValue / r^endMonth when there is an end month, less the start
// month's expenses, plus its income. The powers are built up month by
// month, so one evaluation costs one multiplication and one division a month.
float presentValue(const MonthlyFlows& flows, float r);

// The stepped search for the factor at which the flows are worth the
// initial investment: from 1, five passes of fixed steps, climbing while
// the flows are worth more, stepping back (finer) while they are worth
// less, and so on; then a small final correction. Ordinary rates take a
// dozen or two steps. Flows that no factor balances (nothing invested at
// the start, or only outflows after it) would climb for ever: the search
// gives up after a number of steps no real rate needs, and also when the
// factor reaches 0 or a value stops being a number.
inline constexpr int SearchStepLimit = 100000;
inline constexpr std::array<float, 5> SearchSteps{0.0055027f, -0.00238f, 0.000555f, -0.000129f, 0.00003f};
inline constexpr float FinalCorrection = 0.000007f;

struct SearchOutcome {
    bool found = false;
    float growthFactor = 1;  // after the final correction
    int steps = 0;           // evaluations of the present value
};
SearchOutcome steppedSearch(const MonthlyFlows& flows, int stepLimit = SearchStepLimit);

// A monthly growth factor as a yearly rate in percent: (r^12 - 1) x 100.
float yearlyRatePercent(float growthFactor);

}  // namespace quorbit
