#include "reports/yearly_income_report.h"

#include "shell/account_master_menu.h"
#include "shell/stand_in.h"
#include "shell/transfer.h"

namespace quorbit {

// A stand-in until the report is written: it says so and ends at the account
// master menu, as the report will.
void yearlyIncomeReport(App& /*app*/) {
    goTo(standIn("ONE YEAR'S INVESTMENT INCOME", backToAccountMasterMenu));
}

}  // namespace quorbit
