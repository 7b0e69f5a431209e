#pragma once
#include "reports/portfolio_selection.h"

namespace quorbit {

class App;

// The screens that end a report with nothing in it (the empty-portfolio
// messages) and the refusal of the breakdown for a part of the portfolio.
[[noreturn]] void emptyPortfolioOnScreen(App& app, const PortfolioRun& run);
[[noreturn]] void emptySelectionOnPaper(App& app, const PortfolioRun& run);
[[noreturn]] void breakdownRefused(App& app, bool onPaper);

}  // namespace quorbit
