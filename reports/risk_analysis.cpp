#include "reports/risk_analysis.h"

#include "shell/account_master_menu.h"
#include "shell/stand_in.h"
#include "shell/transfer.h"

namespace quorbit {

// Stand-ins until the risk chart and table are written: the chart says so
// and ends at the account master menu as the chart will; the table prints
// nothing.
void showRiskChart(App& /*app*/, const PortfolioSums& /*sums*/) {
    goTo(standIn("CHART OF RISKS", backToAccountMasterMenu));
}

void printRiskTable(App& /*app*/, const PortfolioSums& /*sums*/) {}

}  // namespace quorbit
