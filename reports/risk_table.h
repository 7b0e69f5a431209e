#pragma once
#include "reports/data/risk_percentages.h"

namespace quorbit {

class App;

// One step of the printed portfolio report: how its market value spreads
// over the risk levels, as a table on paper; returns to the report's menu
// loop with the screen cleared. Printed again, it shows the same figures.
void riskTable(App& app, const RiskSums& sums);

}  // namespace quorbit
