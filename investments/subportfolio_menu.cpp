#include "investments/subportfolio_menu.h"

#include "shell/account_master_menu.h"

namespace quorbit {

void subportfolioMenuScreen(App& app) { backToAccountMasterMenu(app); }

}  // namespace quorbit
