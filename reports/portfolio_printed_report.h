#pragma once
namespace quorbit {

class App;

// The same on paper, from the printing menu after the printer set-up (mode
// code 8); ends at the account master menu.
[[noreturn]] void printPortfolioReport(App& app);

}  // namespace quorbit
