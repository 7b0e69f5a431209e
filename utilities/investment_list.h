#pragma once
#include <string>
#include <string_view>

#include "investments/data/portfolio_file.h"

namespace quorbit {

class App;

// Which investments a list shows, as chosen on the "MENU FOR VIEWING LIST
// OF INVESTMENTS": all of them or those of one type code.
struct InvestmentListKind {
    char choice;     // '0' to '4'
    float typeCode;  // 0 for all kinds
    std::string_view title;
};
// The kind of a menu choice; nullptr for "M" and anything unknown.
const InvestmentListKind* investmentListKindOf(char choice);

// Whether a portfolio record is a row of a list of that kind: it is not a
// placeholder (name starting with "9"), is still held (a share or bond
// without an entered price counts as not held), has a value when it is an
// appreciable currency investment, and is of the kind asked for.
bool isListed(const PortfolioRecord& record, const InvestmentListKind& kind);

// The list of the investments recorded in the portfolio of the current
// account, in pages of 16. With mode code 0 it is only shown; in any other
// mode the user types a file name under it, which is returned and also left
// in the investment file name (an empty text when nothing was typed).
// "M" on its menu leaves for the account master menu.
std::string showInvestmentList(App& app);

// F4 on the account master menu: the list, then the account master menu.
[[noreturn]] void investmentListFromAccountMasterMenu(App& app);

}  // namespace quorbit
