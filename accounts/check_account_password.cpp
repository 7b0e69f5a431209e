#include "accounts/check_account_password.h"

#include "accounts/account_store.h"
#include "accounts/password_entry.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"

namespace quorbit {
namespace {

// The installation's master password opens every account.
// MASTER PASSWORD CALL SITE: waits for the check of the stored salted hash
// of the installation settings; until then no master password is set.
bool isMasterPassword(App& /*app*/, const std::string& /*typedUpperCase*/) { return false; }

}  // namespace

void checkAccountPassword(App& app, long number) {
    AccountStore store(app.drive());
    const std::string stored = store.readPassword(number);
    if (stored == NoPassword) return;

    Screen& screen = app.screen();
    screen.setColours(14, 9);
    screen.clear();
    screen.setColours(4, 0);
    writeAt(app, 4, 31, " ENTER THE PASSWORD ");
    screen.setColours(15, 3);
    writeAt(app, 10, 36, std::string(PasswordRecordLength, ' '));

    const std::string typed = passwordEntry(app, 10, 35, true);
    screen.setColours(14, 9);
    // Trailing blanks cannot be told from the padding of the record.
    if (withoutTrailingBlanks(typed) == stored || isMasterPassword(app, typed)) return;

    bell(app);
    writeAt(app, 17, 32, "ILLEGAL PASSWORD");
    pause(app, 2);
    screen.setColours(14, 9);
    goTo(introductoryMenu);
}

}  // namespace quorbit
