/*
 * Turns a typed number into an account that exists, so that its callers can use the result without
 * checking it again.
 */
#include "accounts/choose_account.h"

#include "accounts/data/account_number.h"
#include "accounts/data/account_store.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/palette.h"

namespace quorbit {

ChosenAccount chooseExistingAccount(App& app, std::string_view prompt) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.setBorder(palette::DarkBorder);
    screen.clear();
    writeAt(app, 10, 26, prompt);
    screen.setColours(palette::Prompt);
    writeAt(app, 12, 38, "   ");
    screen.locate(12, 38);
    const double typed = numberEntry(app, "");

    screen.setColours(palette::Standard);
    screen.clear();
    AccountStore store(app.drive());
    // The range is tested before rounding. Both bounds are whole numbers, so rounding cannot leave
    // the list: with 12 accounts, 12.4 is refused and 2.5 becomes record 2.
    if (typed >= 1 && typed <= static_cast<double>(store.accountCount())) {
        const long number = recordNumberOf(typed);
        const AccountRecord account = store.readAccountRecord(number);
        // A deleted record falls through to the same message as a number outside the list.
        if (!isDeleted(account)) return {number, account.accountName};
    }
    bell(app);
    writeAt(app, 3, 10, "ACCOUNT DOES NOT EXIST.");
    pause(app, 2);
    goTo(introductoryMenu);
}

}  // namespace quorbit
