#include "utilities/open_investment_file.h"

#include "shell/account_master_menu.h"

namespace quorbit {

InvestmentFile openInvestmentFile(App& app) { backToAccountMasterMenu(app); }
InvestmentHeader readInvestmentHeader(App& app) { backToAccountMasterMenu(app); }

}  // namespace quorbit
