#pragma once
#include "reports/data/risk_percentages.h"

namespace quorbit {

class App;

// The last step of a portfolio report on the screen: how its market value
// spreads over the risk levels, as a chart in graphics mode; ends at the
// account master menu.
[[noreturn]] void riskChart(App& app, const RiskSums& sums);

}  // namespace quorbit
