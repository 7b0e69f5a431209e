/*
 * Takes a ticker and an investment name from the keyboard into the shared state, then hands both
 * to the register, which appends them with a price of 0. The introductory menu follows whether or
 * not a record was added.
 */
#include "prices/enter_ticker_by_hand.h"

#include <array>
#include <string_view>

#include "core/text.h"
#include "prices/data/ticker_register.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

// Blanks pad each line to 70 characters, so the three make an even block in the prompt colours.
constexpr std::array<std::string_view, 3> Hints = {
    " TICKERS ARE AUTOMATICALLY ENTERED WHEN INVESTMENT FILES ARE CREATED. ",
    " USE THIS OPTION ONLY IF THE TICKER WAS ERASED.   F1 & ENTER TO EXIT. ",
    "    AFTER ENTERING A TICKER, PRICE IT USING '1' AT THE UPDATE MENU.   ",
};
constexpr int FirstHintRow = 18;

}  // namespace

void enterTickerByHand(App& app) {
    Screen& screen = app.screen();
    app.drive().changeDirectory(DataDirectory);
    screen.clear();
    screen.setColours(palette::Prompt);
    for (int i = 0; i < static_cast<int>(Hints.size()); ++i) writeAt(app, FirstHintRow + i, 6, Hints[i]);
    screen.setColours(palette::Standard);
    screen.locate(10, 20);
    app.state.ticker = lineEntry(app, "ENTER THE TICKER SYMBOL - ");
    screen.locate(12, 20);
    app.state.investmentName = lineEntry(app, "ENTER THE INVESTMENT NAME - ");
    // A ticker that starts with a blank would be an empty record.
    app.state.ticker = upperCase(withoutBlanksAround(app.state.ticker));
    // A blank or already registered ticker adds nothing, and the result is not looked at. The
    // register cuts the ticker to 5 characters, so "ABCDEFG" is stored as "ABCDE" while the shared
    // state keeps all seven.
    TickerRegister(app.drive()).add(app.state.ticker, app.state.investmentName);
    goTo(introductoryMenu);
}

}  // namespace quorbit
