#include "prices/price_register_menu.h"

#include <string>

#include "prices/enter_prices.h"
#include "prices/register_ticker.h"
#include "prices/screen_register.h"
#include "prices/update_all_accounts.h"
#include "shell/app.h"
#include "shell/introductory_menu.h"
#include "shell/menu_entries.h"
#include "shell/palette.h"

namespace quorbit {

void priceRegisterMenu(App& app) {
    Screen& screen = app.screen();
    installShellErrorTrap(app);
    app.drive().changeDirectory(DataDirectory);
    for (int i = 0; i < 3; ++i) screen.newLine();
    screen.setColours(palette::Standard);
    screen.clear();
    std::string choice = "1";
    showStockPriceUpdateMenu(app, choice);
    // The menu leaves 7 on 0 behind; the screens of the register are drawn
    // in the standard colours, like the menu's own screen.
    screen.setColours(palette::Standard);

    switch (choice[0]) {
        case '0':
        case '4':
        case '5': registerTicker(app, choice); break;
        case '1': enterPrices(app);
        case '2': updateAllAccountsFromRegister(app);
        case '3': screenRegister(app);
        default: break;
    }
    goTo(introductoryMenu);
}

}  // namespace quorbit
