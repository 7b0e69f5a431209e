/*
 * Waits for one key and, unless it is N or n, deletes the whole register; both ways end at the
 * introductory menu.
 */
#include "prices/delete_ticker_register.h"

#include "prices/data/ticker_register.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"

namespace quorbit {

void deleteTickerRegister(App& app) {
    Screen& screen = app.screen();
    app.drive().changeDirectory(DataDirectory);
    screen.clear();
    writeAt(app, 10, 8, "DO YOU REALLY WANT TO DELETE THE ENTIRE TICKER REGISTER (Y or N)");
    const Key answer = readKey(app);
    screen.clear();
    // Only N keeps the register.
    if (answer == Key::ordinary('N') || answer == Key::ordinary('n')) {
        writeAt(app, 10, 23, "THE REGISTER IS SAVED");
        pause(app, 2);
        // goTo does not come back, which is what keeps this branch from running on into the
        // deletion.
        goTo(introductoryMenu);
    }
    TickerRegister(app.drive()).removeAll();
    goTo(introductoryMenu);
}

}  // namespace quorbit
