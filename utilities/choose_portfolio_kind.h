#pragma once
#include <string>

namespace quorbit {

class App;

// The portfolio a report is made of, as chosen on the "PORTFOLIO MENU".
struct PortfolioKind {
    char kind;          // '0' all, '1' stocks, '2' bonds, '3' fixed, '4' appreciable
    std::string title;  // "    INVESTMENT PORTFOLIO", "      STOCK PORTFOLIO" ...
};

// The portfolio-type choice screen that opens the portfolio reports. "M"
// leaves for the account master menu.
PortfolioKind choosePortfolioKind(App& app);

}  // namespace quorbit
