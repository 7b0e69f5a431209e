#include "prices/enter_prices.h"

#include <string>
#include <vector>

#include "core/number_layout.h"
#include "core/text.h"
#include "prices/data/ticker_register.h"
#include "prices/price_register_menu.h"
#include "prices/update_all_accounts.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/menu_entries.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

constexpr int DetailColumn = 15;

// The one ticker to price; more than 5 characters is no ticker of the
// register, so it is asked again.
std::string askForOneTicker(App& app) {
    Screen& screen = app.screen();
    screen.clear();
    for (;;) {
        screen.locate(10, 20);
        std::string ticker = upperCase(lineEntry(app, "ENTER THE TICKER SYMBOL "));
        if (ticker.size() <= TickerLength) return ticker;
        bell(app);
        screen.clear();
    }
}

void showRecord(App& app, const TickerRecord& record) {
    Screen& screen = app.screen();
    screen.clear();
    for (int i = 0; i < 5; ++i) screen.newLine();
    for (const std::string& line :
         {"TICKER SYMBOL IS       --  " + record.ticker, "THE INVESTMENT NAME IS --  " + record.name,
          "THE EXISTING PRICE IS --- " + formatWithMask(record.price, TickerPriceMask)}) {
        screen.moveToColumn(DetailColumn);
        screen.printLine(line);
    }
    screen.setColours(palette::Prompt);
    writeAt(app, 22, 5, " IF THE EXISTING PRICE IS OK, PRESS ENTER --- PRESS F1 TO DISCONTINUE ");
    screen.setColours(palette::Standard);
    screen.newLine();
}

// A price of 0 (Enter alone gives 0) keeps the one there. A negative one is
// no price, and the update of all accounts would carry it into every
// portfolio: it is refused with the bell, like the price of a recording.
// True when a new price was written.
bool askForPrice(App& app, TickerRegister& tickers, std::uint64_t number) {
    float price = 0;
    for (;;) {
        app.screen().locate(10, DetailColumn);
        price = static_cast<float>(numberEntry(app, "ENTER THE CURRENT PRICE -  "));
        if (price >= 0) break;
        bell(app);
        for (int row = 10; row <= 12; ++row) writeAt(app, row, 1, std::string(Screen::Columns, ' '));
    }
    if (price == 0) return false;
    tickers.setPrice(number, price);
    return true;
}

[[noreturn]] void offerToUpdateAllAccounts(App& app) {
    app.screen().clear();
    writeAt(app, 10, 10, "DO YOU WISH TO UPDATE ALL ACCOUNTS TO THE NEW PRICES - Y or N");
    const Key key = readKey(app);
    if (key == Key::ordinary('Y') || key == Key::ordinary('y')) updateAllAccountsFromRegister(app);
    goTo(priceRegisterMenu);
}

}  // namespace

void enterPrices(App& app) {
    Screen& screen = app.screen();
    app.drive().changeDirectory(DataDirectory);
    screen.setColours(palette::Standard);
    screen.clear();
    // The bar starts on the line of the choice that led here.
    std::string choice = "1";
    showTickerSelectionMenu(app, choice);
    if (choice == "M") goTo(priceRegisterMenu);
    screen.setColours(palette::Standard);

    const bool oneTicker = choice == "2";
    const std::string wanted = oneTicker ? askForOneTicker(app) : std::string();
    TickerRegister tickers(app.drive());
    const std::vector<TickerRecord> records = tickers.readAll();
    for (std::uint64_t n = 1; n <= records.size(); ++n) {
        const TickerRecord& record = records[n - 1];
        if (isEmptyRecord(record) || (oneTicker && !matchesTicker(record, wanted))) continue;
        showRecord(app, record);
        if (askForPrice(app, tickers, n) && oneTicker) break;
    }
    offerToUpdateAllAccounts(app);
}

}  // namespace quorbit
