#include "reports/allocation_table.h"

#include "shell/account_master_menu.h"
#include "shell/stand_in.h"
#include "shell/transfer.h"

namespace quorbit {

// A stand-in until the table is written: it says so and ends at the account
// master menu, as the table will.
void allocationTable(App& /*app*/) { goTo(standIn("ASSET ALLOCATION", backToAccountMasterMenu)); }

}  // namespace quorbit
