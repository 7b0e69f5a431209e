#include "accounts/delete_account.h"

#include <cmath>
#include <string>

#include "accounts/check_account_password.h"
#include "accounts/choose_account.h"
#include "accounts/data/account_store.h"
#include "accounts/yes_or_no.h"
#include "core/number_layout.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

constexpr std::string_view DeletedMark = "!";

char askToBeSure(App& app, const ChosenAccount& account) {
    const std::string name = withoutTrailingBlanks(account.oldName);
    writeAt(app, 8, 21, "ARE YOU SURE YOU WANT TO ERASE ACCOUNT");
    // The column is rounded as a whole, halves to the even column, as the
    // screen positions of a line always are.
    const long column = std::lrint(37 - static_cast<double>(name.size()) / 2);
    writeAt(app, 10, static_cast<int>(column), plainNumber(account.number) + " " + name);
    writeAt(app, 13, 37, "Y OR N");
    return waitForYesOrNo(app);
}

}  // namespace

void deleteAccount(App& app) {
    const ChosenAccount account = chooseExistingAccount(app, "DELETE WHAT ACCOUNT NUMBER ");
    checkAccountPassword(app, account.number);
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.clear();
    if (askToBeSure(app, account) == 'N') goTo(introductoryMenu);

    screen.clear();
    AccountStore store(app.drive());
    store.writeAccountRecord(account.number, DeletedMark);
    store.writePassword(account.number, NoPassword);
    writeAt(app, 5, 25, "TAKES TIME - PLEASE WAIT");
    // A stop from here on leaves a deleted account whose directory is still
    // there; the next account created under its number clears it first.
    store.removeAccountDirectory(account.number);
    goTo(introductoryMenu);
}

}  // namespace quorbit
