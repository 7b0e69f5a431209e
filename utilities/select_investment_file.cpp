#include "utilities/select_investment_file.h"

#include "shell/account_master_menu.h"

namespace quorbit {

void selectInvestmentFile(App& app) { backToAccountMasterMenu(app); }

std::optional<std::string> wellFormedInvestmentFileName(std::string_view) { return std::nullopt; }

}  // namespace quorbit
