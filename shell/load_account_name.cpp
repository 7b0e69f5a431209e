#include "shell/load_account_name.h"

#include "accounts/data/account_directory.h"
#include "accounts/data/account_store.h"
#include "shell/app.h"
#include "shell/introductory_menu.h"

namespace quorbit {

void loadAccountName(App& app) {
    const int number = accountNumberOf(app.state.accountDirectoryName);
    if (number <= 0) {
        // No account is open: there is no name to read, and the current
        // directory must not move.
        app.state.accountName = std::string(AccountNameLength, ' ');
        return;
    }
    // A failure here ends at the introductory menu, whoever called; the
    // caller's trap is back once the name is in.
    const ErrorTrap callersTrap = app.trap;
    installShellErrorTrap(app);
    // The account list lives in the data directory; the store comes back to
    // exactly where the caller was.
    const AccountRecord record = AccountStore(app.drive()).readAccountRecord(number);
    app.state.accountName = record.accountName;
    app.trap = callersTrap;
}

}  // namespace quorbit
