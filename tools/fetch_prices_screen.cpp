/*
 * Fetches a price for the tickers of the register, shows the result and writes it only after a
 * yes. The fetch is held in memory until then, so leaving at the first question changes nothing. A
 * second question offers to carry the register's prices into the accounts; a no there keeps the
 * register and history as just written. The code counts on goTo not returning.
 */
#include <string>
#include <vector>

#include "core/data_directory_name.h"
#include "core/number_layout.h"
#include "core/text.h"
#include "history/data/history_dates.h"
#include "history/fetch_prices.h"
#include "prices/data/account_price_update.h"
#include "shell/app.h"
#include "shell/console.h"
#include "tools/supplementary_menu.h"
#include "tools/tool_screen.h"

namespace quorbit {
namespace {

constexpr std::string_view Title = "PRICES FROM THE QUOTE SOURCE";

// Makes a line of totals and then one line per ticker. The ticker is padded to TickerLength + 2,
// so that prices and refusals start in the same column.
std::vector<std::string> fetchLines(const PriceFetch& fetch) {
    std::vector<std::string> lines{std::to_string(fetch.fetched()) + " FETCHED, " +
                                   std::to_string(fetch.prices.size() - fetch.fetched()) + " REFUSED"};
    for (const FetchedPrice& price : fetch.prices) {
        std::string line = price.ticker;
        line.resize(TickerLength + 2, ' ');
        if (price.price)
            line += formatWithMask(price.price->price, TickerPriceMask) + "  " + isoDate(price.price->date) +
                    (price.stale ? "  STALE" : "");
        else
            line += "REFUSED: " + upperCase(price.refusal);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

void fetchPricesScreen(App& app) {
    beginToolScreen(app, Title);
    const QuoteSource source = readQuoteSource(app.drive());
    if (source.urlTemplate.empty()) {
        toolMessage(app, "NO QUOTE SOURCE IS SET - CHOOSE ONE IN THE SETTINGS");
        goTo(supplementaryMenu);
    }
    if (!app.network) {
        toolMessage(app, "THIS PROGRAM CANNOT REACH THE NETWORK");
        goTo(supplementaryMenu);
    }
    writeAt(app, 5, 5, "ASKING THE QUOTE SOURCE FOR EVERY TICKER OF THE REGISTER ...");
    // Puts the message on the screen before the fetch, which holds up the program until it is
    // done.
    showNow(app);
    // Read once and used for both fetching and writing, so a session that runs past midnight still
    // works with one date.
    const CalendarDate today = app.io.clock.today();
    const PriceFetch fetch = fetchRegisterPrices(app.drive(), *app.network, source, today);
    beginToolScreen(app, Title);
    showLines(app, 5, fetchLines(fetch));
    if (fetch.fetched() == 0) {
        toolMessage(app, "NO PRICE FETCHED - THE REGISTER IS UNCHANGED");
        goTo(supplementaryMenu);
    }
    if (!askYesOrNo(app, 23, "WRITE THESE PRICES TO THE REGISTER?")) goTo(supplementaryMenu);
    applyFetchedPrices(app.drive(), fetch, today);
    beginToolScreen(app, Title);
    writeAt(app, 5, 5, "THE REGISTER AND THE PRICE HISTORY ARE WRITTEN.");
    if (askYesOrNo(app, 23, "UPDATE ALL ACCOUNTS TO THE NEW PRICES?")) {
        // The records are loaded again after the write, so the accounts get the register as it now
        // stands, including tickers whose fetch was refused and which keep their earlier price.
        const AccountsUpdate update =
            updateAllAccountPrices(app.drive(), RegisterPrices(loadTickerRecords(app.drive())));
        // Makes the data directory current again, whatever directory the update ended in.
        app.drive().changeDirectory(DataDirectory);
        toolMessage(app, update.end == AccountsUpdate::End::ZeroPrice
                             ? "THE REGISTER HOLDS A PRICE OF ZERO - THE UPDATE STOPPED"
                             : "ALL ACCOUNTS ARE UPDATED");
    }
    goTo(supplementaryMenu);
}

}  // namespace quorbit
