/*
 * Chooses by mode code between adding the current investment's ticker silently and opening the
 * screen for the typed choice.
 */
#include "prices/register_ticker.h"

#include "core/text.h"
#include "prices/data/ticker_register.h"
#include "prices/delete_ticker.h"
#include "prices/delete_ticker_register.h"
#include "prices/enter_ticker_by_hand.h"
#include "shell/app.h"
#include "shell/mode_codes.h"

namespace quorbit {

void registerTicker(App& app, std::string& choice) {
    const float code = app.state.modeCode;
    if (code == mode::CreateInvestment || code == mode::ChangeHeader) {
        // The emptied choice matches none of the menu's entries when control returns to the
        // caller.
        choice.clear();
        registerInvestmentTicker(app);
        return;
    }
    // A choice other than these three falls through and returns with nothing done.
    if (choice == "0") enterTickerByHand(app);
    if (choice == "4") deleteOneTicker(app);
    if (choice == "5") deleteTickerRegister(app);
}

bool registerInvestmentTicker(App& app) {
    app.state.ticker = upperCase(app.state.ticker);
    return TickerRegister(app.drive()).add(app.state.ticker, app.state.investmentName);
}

}  // namespace quorbit
