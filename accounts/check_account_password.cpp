/*
 * Stands between choosing an account and acting on it: returning is the permission to go on, and a
 * refusal never comes back to the caller because goTo leaves for the menu.
 */
#include "accounts/check_account_password.h"

#include <string>

#include "accounts/data/account_password.h"
#include "accounts/data/account_store.h"
#include "accounts/password_entry.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/palette.h"

namespace quorbit {

void checkAccountPassword(App& app, long number) {
    // Without a password the screen and its colours stay exactly as the caller left them.
    if (!accountHasPassword(app.drive(), number)) return;

    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.clear();
    screen.setColours(palette::PasswordPrompt);
    writeAt(app, 4, 31, " ENTER THE PASSWORD ");
    screen.setColours(palette::Prompt);
    // Eight blanks in the prompt colours show the field at columns 36 to 43, the full length of a
    // password record.
    writeAt(app, 10, 36, std::string(PasswordRecordLength, ' '));

    const std::string typed = passwordEntry(app, 10, 35, true);
    screen.setColours(palette::Standard);
    if (opensAccount(app.drive(), number, typed)) return;

    bell(app);
    writeAt(app, 17, 32, "ILLEGAL PASSWORD");
    pause(app, 2);
    screen.setColours(palette::Standard);
    goTo(introductoryMenu);
}

}  // namespace quorbit
