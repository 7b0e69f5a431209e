#include "prices/update_all_accounts.h"

#include "prices/data/account_price_update.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

[[noreturn]] void stoppedAtZeroPrice(App& app) {
    Screen& screen = app.screen();
    screen.clear();
    screen.newLine();
    screen.printLine("THE PRICE REGISTER CONTAINS A PRICE OF ZERO");
    numberEntry(app, "MUST UPDATE THE PRICE REGISTER - PRESS ENTER");
    goTo(introductoryMenu);
}

}  // namespace

void updateAllAccountsFromRegister(App& app) {
    Screen& screen = app.screen();
    // A failure part way leaves every account already done with its new
    // prices and the rest with their old ones; the next update finishes.
    installShellErrorTrap(app);
    screen.setColours(palette::Standard);
    screen.clear();
    writeAt(app, 10, 27, "UPDATING ALL ACCOUNTS");

    const RegisterPrices prices(loadTickerRecords(app.drive()));
    AccountsUpdateWatch watch;
    watch.account = [&](const std::string& directory) { app.state.accountDirectoryName = directory; };
    // Each search of the register moves the screen on by one line. Once the
    // title has scrolled away the screen is blank, and further empty lines
    // change nothing on it.
    int lines = 0;
    watch.lookUp = [&] {
        if (lines == Screen::Rows) return;
        ++lines;
        screen.newLine();
    };
    const AccountsUpdate update = updateAllAccountPrices(app.drive(), prices, watch);
    if (update.end == AccountsUpdate::End::ZeroPrice) stoppedAtZeroPrice(app);

    screen.clear();
    screen.setColours(palette::Standard);
    screen.setBorder(palette::StandardBorder);
    screen.locate(7, 20);
    numberEntry(app, "UPDATE COMPLETE - PRESS ENTER ");
    goTo(introductoryMenu);
}

}  // namespace quorbit
