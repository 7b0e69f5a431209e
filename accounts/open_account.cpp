/*
 * Takes the text typed in the account list through to an opened account. The number is checked
 * against the list, then the password, then the deleted mark, and each refusal ends in the
 * introductory menu. Only after that do the shared state and the drive's current directory move to
 * the account, which is what the screens reached through the dispatcher find.
 */
#include "accounts/open_account.h"

#include "accounts/check_account_password.h"
#include "accounts/data/account_number.h"
#include "accounts/data/account_store.h"
#include "accounts/list_accounts.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/mode_codes.h"
#include "shell/palette.h"
#include "shell/return_dispatcher.h"

namespace quorbit {

void openAccount(App& app, const std::string& typed) {
    Screen& screen = app.screen();
    AccountStore store(app.drive());
    const double value = leadingNumber(typed);
    // The value is compared unrounded, so 0.6 is refused although it would round to 1.
    if (value < 1 || value > static_cast<double>(store.accountCount())) {
        bell(app);
        screen.clear();
        screen.setColours(palette::Warning);
        lineEntry(app, "ACCOUNT DOES NOT EXIST - PRESS ENTER", true);
        screen.setColours(palette::Standard);
        screen.setBorder(palette::StandardBorder);
        screen.clear();
        goTo(introductoryMenu);
    }
    const long number = recordNumberOf(value);

    checkAccountPassword(app, number);
    screen.setColours(palette::Standard);
    // deleteAccount resets the password to "NONE", so a deleted account normally gets this far
    // without a password question.
    const AccountRecord account = store.readAccountRecord(number);
    screen.clear();
    if (isDeleted(account)) {
        bell(app);
        writeAt(app, 3, 1, "ACCOUNT IS DELETED");
        pause(app, 2);
        screen.clear();
        goTo(introductoryMenu);
    }

    app.state.accountDirectoryName = accountDirectoryName(number);
    // Both the test and the creation below use a relative name, so the data directory has to be
    // current first.
    app.drive().changeDirectory(DataDirectory);
    // The name is written before the directory is made: a creation stopped
    // in between is completed here, or the account could never be opened.
    if (!app.drive().exists(app.state.accountDirectoryName))
        app.drive().makeDirectory(app.state.accountDirectoryName);
    app.drive().changeDirectory(app.state.accountDirectoryName);
    screen.clear();
    // Set before goTo, which does not return.
    app.state.modeCode = mode::BackToAccount;
    goTo(returnDispatcher);
}

void workWithAccount(App& app) { openAccount(app, listAccounts(app)); }

}  // namespace quorbit
