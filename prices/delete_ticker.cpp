#include "prices/delete_ticker.h"

#include <string>

#include "core/text.h"
#include "prices/data/ticker_register.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"

namespace quorbit {

void deleteOneTicker(App& app) {
    Screen& screen = app.screen();
    app.drive().changeDirectory(DataDirectory);
    screen.clear();
    screen.locate(10, 25);
    const std::string ticker = upperCase(lineEntry(app, "DELETE WHAT TICKER", true));
    // A ticker that is not there leaves the register as it was, silently.
    TickerRegister(app.drive()).remove(ticker);
    goTo(introductoryMenu);
}

}  // namespace quorbit
