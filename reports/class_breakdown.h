#pragma once
#include "reports/data/portfolio_listing.h"

namespace quorbit {

class App;

// The breakdown by class of a listed portfolio, on the screen and on paper.
void showClassBreakdown(App& app, const PortfolioSums& sums);
void printClassBreakdown(App& app, const PortfolioSums& sums);

}  // namespace quorbit
