#include "utilities/choose_portfolio_kind.h"

#include "shell/account_master_menu.h"

namespace quorbit {

PortfolioKind choosePortfolioKind(App& app) { backToAccountMasterMenu(app); }

}  // namespace quorbit
