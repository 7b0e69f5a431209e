#pragma once
#include <cstdint>
#include <string>
#include "reports/data/portfolio_listing.h"

namespace quorbit {

class App;

// What a run of the portfolio report was asked for: the portfolio kind, the
// exclusion and its title and tag.
struct PortfolioRun {
    PortfolioSelection selection;
    std::string title;
    int titleColumn = 23;
    std::string tag;  // "", "- SUBS" or "SUB"
    int accountNumber = 0;
};

// The selection of both forms: the portfolio kind, the exclusion menu and,
// for one subportfolio, its key. "M" on either menu leads to the account
// master menu.
PortfolioRun choosePortfolioRun(App& app, bool onPaper);

// The line's record number at column 1: a plain number (" 12 "); one too
// wide for the four columns before the name loses its leading blank, then
// its trailing one, rather than pushing the name onto a line of its own.
std::string recordNumberText(std::uint64_t record);

}  // namespace quorbit
