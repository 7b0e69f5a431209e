/*
 * Takes an account number and, where one is set, its password, and returns the number only after
 * both have been accepted; every other outcome leaves through back, so the caller needs no error
 * value.
 */
#include "accounts/account_to_report.h"

#include <string>

#include "accounts/data/account_password.h"
#include "accounts/data/account_store.h"
#include "accounts/password_entry.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"
#include "shell/tool_screen.h"

namespace quorbit {

long askAccountToReport(App& app, int row, std::string_view whatIsNotDone, const ScreenFn& back) {
    app.screen().setColours(palette::Prompt);
    app.screen().locate(row, 5);
    const double number = numberEntry(app, "ACCOUNT NUMBER (ENTER ALONE TO RETURN)", true);
    app.screen().setColours(palette::Standard);
    if (number == 0) goTo(back);
    if (!(number >= 1 && number <= HighestAccountNumber)) {
        toolMessage(app, "NO ACCOUNT HAS THAT NUMBER");
        goTo(back);
    }
    // The cast drops a fraction, so 12.7 means account 12; 999.5 has already been refused by the
    // range check.
    const long account = static_cast<long>(number);
    if (accountHasPassword(app.drive(), account)) {
        constexpr std::string_view Question = "PASSWORD OF THE ACCOUNT? ";
        app.screen().setColours(palette::Prompt);
        writeAt(app, row + 1, 5, Question);
        // The question fills columns 5 to 29 and 29 is passed: passwordEntry is given the column
        // before the field, as in checkAccountPassword.
        const std::string typed = passwordEntry(app, row + 1, 4 + static_cast<int>(Question.size()), true);
        app.screen().setColours(palette::Standard);
        if (!opensAccount(app.drive(), account, typed)) {
            toolMessage(app, "ILLEGAL PASSWORD - " + std::string(whatIsNotDone));
            goTo(back);
        }
    }
    return account;
}

}  // namespace quorbit
