/*
 * Builds a new account in steps ordered so that a stop between them can be recovered from. The
 * number is settled first, its old password is cleared, the name enters it in the list, and then
 * come its directory and the password question. The number found at the start ties all the steps
 * together.
 */
#include "accounts/create_account.h"

#include "accounts/data/account_store.h"
#include "accounts/enter_account_name.h"
#include "accounts/set_account_password.h"
#include "accounts/yes_or_no.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

void askForName(App& app) {
    app.screen().setColours(palette::Standard);
    writeAt(app, 10, 23, "ENTER THE NAME OF THE ACCOUNT");
    app.screen().setColours(palette::Prompt);
}

void askPasswordQuestion(App& app) {
    app.screen().clear();
    writeAt(app, 10, 14, "DO YOU WANT THIS ACCOUNT PASSWORD PROTECTED (Y or N)");
}

// Directory names carry at most three digits of the number.
[[noreturn]] void refuseAnotherAccount(App& app) {
    bell(app);
    writeAt(app, 10, 18, "NO MORE ACCOUNTS CAN BE CREATED - LIMIT IS 999");
    pause(app, 2);
    goTo(introductoryMenu);
}

}  // namespace

void createAccount(App& app) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.clear();
    writeAt(app, 5, 20, "** ESTABLISHING A NEW ACCOUNT  **");

    AccountStore store(app.drive());
    // More than a lookup: it may clear the leftover directory of a deleted account or list a
    // recovered one again. With 999 accounts and none deleted it gives 1000, which is refused
    // below.
    const long number = store.numberForNewAccount();
    if (number > HighestAccountNumber) refuseAnotherAccount(app);
    // A password a deleted account left under this number goes before the
    // name makes the account count as created.
    store.writePassword(number, NoPassword);

    askForName(app);
    // Record and name are written in here; after a refused name the lambda draws the prompt again
    // on the cleared screen.
    enterAccountName(app, number, [&app] { askForName(app); });

    // The directory name is relative, so the data directory must be current before it is made.
    app.drive().changeDirectory(DataDirectory);
    app.state.accountDirectoryName = accountDirectoryName(number);
    app.drive().makeDirectory(app.state.accountDirectoryName);

    askPasswordQuestion(app);
    const char answer = waitForYesOrNo(app, askPasswordQuestion);
    setAccountPassword(app, number, answer);

    screen.setColours(palette::Standard);
    goTo(introductoryMenu);
}

}  // namespace quorbit
