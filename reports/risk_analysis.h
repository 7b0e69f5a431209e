#pragma once
#include "reports/data/portfolio_listing.h"

namespace quorbit {

class App;

// The risk analysis of a portfolio report's run: its total market value and
// the market value of each risk factor (PortfolioSums).

// On the screen: the chart of risks. It ends the report.
[[noreturn]] void showRiskChart(App& app, const PortfolioSums& sums);
// On paper: the table of risks; the report's page eject follows.
void printRiskTable(App& app, const PortfolioSums& sums);

}  // namespace quorbit
