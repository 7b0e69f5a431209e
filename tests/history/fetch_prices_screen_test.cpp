/*
 * Plays the price-fetching screen against a scripted network, from the menu to the written files.
 * The fetched prices are shown first and reach the register and the history when Y is typed. A
 * quote source and a network both have to be set, or the screen gives its reason instead.
 */
#include <gtest/gtest.h>

#include "history/data/price_history_file.h"
#include "history/data/quote_source.h"
#include "platform/doubles/scripted_network.h"
#include "prices/data/ticker_register.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_picture.h"
#include "tools/supplementary_menu.h"

namespace quorbit::testing {
namespace {

TEST(FetchPricesScreen, ShowsEachTickersPriceOrReasonAndWritesOnlyWhenAsked) {
    Scenario s;
    s.writeSettings('1', '1');
    s.clock.setToday({2024, 2, 1});
    // The order of the records gives the register numbers: IBM is 1, OLD is 2 and GONE is 3. IBM
    // starts with a price of 0.
    s.writeFile("FOLIO/TIK", encodeTickerRecord("IBM", "INTL MACHINES", 0) +
                                 encodeTickerRecord("OLD", "", 7) + encodeTickerRecord("GONE", "", 5));
    QuoteSource source;
    source.urlTemplate = "https://q.example/{TICKER}";
    writeQuoteSource(s.hostDrive, source);
    ScriptedNetwork network;
    // The three answers cover a price from the day before, one 30 days old and a refusal by the
    // server.
    network.answer("https://q.example/IBM", {200, "Date,Close\n2024-01-31,141.25\n", ""});
    network.answer("https://q.example/OLD", {200, "Date,Close\n2024-01-02,8.5\n", ""});
    network.answer("https://q.example/GONE", {404, "", ""});
    // The application keeps a pointer, so the network has to outlive the runs below.
    s.app.network = &network;
    s.keys.type("7");
    s.runFrom(supplementaryMenu);
    EXPECT_SCREEN(s.screen, "history/screens/fetched_prices");

    s.keys.type("Y");
    s.run();
    EXPECT_TRUE(s.shows(5, 5, "THE REGISTER AND THE PRICE HISTORY ARE WRITTEN.")) << s.screen.rowText(5);
    EXPECT_EQ(TickerRegister(s.hostDrive).read(1).price, 141.25f);
    // IBM and OLD enter the history; GONE was answered with 404 and adds nothing.
    EXPECT_EQ(readPriceHistory(s.hostDrive).size(), 2u);
    s.keys.type("N");
    s.run();
    EXPECT_TRUE(s.shows(5, 29, "SUPPLEMENTARY PROGRAMS"));
}

TEST(FetchPricesScreen, WithoutASourceOrANetworkNothingIsAsked) {
    // Neither round sets a network. The first still complains of the source, so the source is
    // looked for before the network.
    for (const bool withSource : {false, true}) {
        Scenario s;
        s.writeSettings('1', '1');
        if (withSource) {
            QuoteSource source;
            source.urlTemplate = "https://q.example/{TICKER}";
            writeQuoteSource(s.hostDrive, source);
        }
        s.keys.type("7");
        s.runFrom(supplementaryMenu);
        EXPECT_TRUE(s.shows(23, 5,
                            withSource ? "THIS PROGRAM CANNOT REACH THE NETWORK"
                                       : "NO QUOTE SOURCE IS SET - CHOOSE ONE IN THE SETTINGS"))
            << s.screen.rowText(23);
    }
}

}  // namespace
}  // namespace quorbit::testing
