#include "investments/record_to_portfolio.h"

#include "shell/account_master_menu.h"

namespace quorbit {

void recordToPortfolio(App& app, std::optional<double>) { backToAccountMasterMenu(app); }

void reRecordInvestment(App& app) { backToAccountMasterMenu(app); }

}  // namespace quorbit
