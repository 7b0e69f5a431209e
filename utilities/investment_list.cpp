#include "utilities/investment_list.h"

#include "shell/account_master_menu.h"

namespace quorbit {

const InvestmentListKind* investmentListKindOf(char) { return nullptr; }
bool isListed(const PortfolioRecord&, const InvestmentListKind&) { return false; }
std::string showInvestmentList(App& app) { backToAccountMasterMenu(app); }
void investmentListFromAccountMasterMenu(App& app) { backToAccountMasterMenu(app); }

}  // namespace quorbit
