/*
 * Searches a fresh copy of the register for the ticker in the shared state and returns its price;
 * otherwise it shows instructions, waits for Enter and leaves for the menu.
 */
#include "prices/look_up_ticker_price.h"

#include <vector>

#include "prices/data/ticker_register.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"

namespace quorbit {

float lookUpTickerPrice(App& app) {
    Screen& screen = app.screen();
    const std::vector<TickerRecord> records = TickerRegister(app.drive()).readAll();
    if (const auto number = findTicker(records, app.state.ticker)) {
        // Record numbers start at 1 and the vector at 0, so number 1 is records[0].
        const TickerRecord& record = records[*number - 1];
        // add stores 0 for a new ticker, so 0 means not priced yet.
        if (record.price != 0) return record.price;
        screen.printLine("NO PRICE IN TICKER FILE - MUST ENTER PRICE IN REGISTER");
        numberEntry(app, "USE 'U' AT MENU THEN SELECT '1 ' -- PRESS ENTER FOR MENU", true);
    } else {
        screen.clear();
        screen.locate(10, 1);
        screen.printLine("THE TICKER IS NOT IN THE TICKER FILE");
        screen.printLine("EDIT THE TICKER IN THE INVESTMENT HEADER");
        screen.printLine("THEN PRESS 'U' AT THE INTRODUCTORY MENU AND UPDATE THE TICKER PRICE");
        numberEntry(app, "PRESS ENTER TO CONTINUE");
    }
    screen.resetTextWindow();
    goTo(introductoryMenu);
}

}  // namespace quorbit
