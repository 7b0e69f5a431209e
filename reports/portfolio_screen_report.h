#pragma once
namespace quorbit {

class App;

// The portfolio of the current account as its portfolio file holds it: the
// holdings, net invested and market value of each investment chosen, the
// totals and the gain, then the breakdown menu (by class, or the risk
// analysis); ends at the account master menu. From the screening menu (mode
// code 7), and from the note pad opened during it.
[[noreturn]] void screenPortfolioReport(App& app);

}  // namespace quorbit
