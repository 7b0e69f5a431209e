#include "accounts/check_account_password.h"

#include <string>

#include "accounts/data/account_password.h"
#include "accounts/data/account_store.h"
#include "accounts/password_entry.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"

namespace quorbit {

void checkAccountPassword(App& app, long number) {
    if (!accountHasPassword(app.drive(), number)) return;

    Screen& screen = app.screen();
    screen.setColours(14, 9);
    screen.clear();
    screen.setColours(4, 0);
    writeAt(app, 4, 31, " ENTER THE PASSWORD ");
    screen.setColours(15, 3);
    writeAt(app, 10, 36, std::string(PasswordRecordLength, ' '));

    const std::string typed = passwordEntry(app, 10, 35, true);
    screen.setColours(14, 9);
    if (opensAccount(app.drive(), number, typed)) return;

    bell(app);
    writeAt(app, 17, 32, "ILLEGAL PASSWORD");
    pause(app, 2);
    screen.setColours(14, 9);
    goTo(introductoryMenu);
}

}  // namespace quorbit
