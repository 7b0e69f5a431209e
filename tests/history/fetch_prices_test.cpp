/*
 * Runs the fetch-prices command against a local HTTP server or a scripted network and checks what
 * it prints and what it leaves in the register, the history and the accounts. The fixture
 * registers four tickers and one account that holds the first. Without --yes the command asks for
 * the prices and reports them but writes nothing; with it the priced tickers are written even if
 * others are refused. The account update comes after that and depends on the prices then in the
 * register.
 */
#include <gtest/gtest.h>

#include "history/data/price_history_file.h"
#include "history/data/quote_source.h"
#include "platform/doubles/scripted_network.h"
#include "platform/net/curl_network.h"
#include "prices/data/ticker_register.h"
#include "tests/support/local_http_server.h"
#include "tests/tools/command_run.h"

namespace quorbit::testing {
namespace {

// The staleness of an answer is measured from this day: 31 January is one day old, 2 January is
// 30.
constexpr CalendarDate Today{2024, 2, 1};

// The network is passed in, so the same helper serves real HTTP requests and scripted answers.
CommandRun run(ToolsDrive& drive, Network& network, const std::vector<std::string>& arguments) {
    return runCommand(drive, arguments, Today, "", false, &network);
}

// An account holding IBM, and a register of IBM, two tickers the source
// cannot price (with the prices they had) and a stale one.
struct FetchFixture {
    // The holding is given its ticker through its portfolio record; by that ticker the account
    // update finds the price for it.
    FetchFixture() {
        drive.addAccount(1, "ALICE",
                         {{StockType, "INTL MACHINES", "N", {{"01/02/20", 10, 100, 0, 0}}, {100}}});
        drive.host.changeDirectory("\\FOLIO\\ACNT1");
        PortfolioRecord held = readPortfolio(drive.host).at(0);
        held.ticker = "IBM";
        writePortfolioRecord(drive.host, 1, held);
        TickerRegister tickers(drive.host);
        // The order fixes the numbers used throughout: IBM 1, GONE 2, JUNK 3 and OLD 4. IBM alone
        // is given no price and stays at 0.
        for (const char* ticker : {"IBM", "GONE", "JUNK", "OLD"}) tickers.add(ticker, "");
        tickers.setPrice(2, 5);
        tickers.setPrice(3, 6);
        tickers.setPrice(4, 7);
    }
    // A new register object reads the drive again, so the value is the one written there.
    float registerPrice(std::uint64_t n) { return TickerRegister(drive.host).read(n).price; }
    ToolsDrive drive;
};

TEST(FetchPrices, EachTickerIsPricedOrRefusedWithItsReasonAndTheAccountsFollow) {
    FetchFixture f;
    // IBM's rows test that the latest day is taken, and from the Close column instead of Open.
    // GONE has no page here, which the server answers with 404.
    LocalHttpServer server({
        {"/q/IBM", {200, "Date,Open,Close\n2024-01-30,1,140\n2024-01-31,1,141.25\n", "", 0}},
        {"/q/JUNK", {200, "<html>rate limit</html>", "", 0}},
        {"/q/OLD", {200, "Date,Close\n2024-01-02,8.5\n", "", 0}},
    });
    CurlNetwork network;
    const std::string source = server.base() + "/q/{TICKER}";

    CommandRun result = run(f.drive, network, {"fetch-prices", "--source", source});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Nothing written (add --yes to write)."), std::string::npos) << result.out;
    EXPECT_EQ(f.registerPrice(1), 0) << "nothing written without --yes";
    EXPECT_FALSE(std::filesystem::exists(f.drive.path("FOLIO/PRICEHIS")));

    // Two refusals make the status 1, yet the two prices fetched are written. The account update
    // goes through because GONE and JUNK keep their old prices of 5 and 6, so no price in the
    // register is 0.
    result = run(f.drive, network, {"fetch-prices", "--source", source, "--update-accounts", "--yes"});
    EXPECT_EQ(result.status, 1) << "not every ticker was priced";
    EXPECT_EQ(result.out,
              "IBM 141.25 2024-01-31\nOLD 8.5 2024-01-02 (stale)\n2 fetched, 2 refused\n"
              "The register and the price history are written.\nAll accounts are updated.\n");
    // Refusals go to standard error with their reasons, apart from the prices on standard output.
    EXPECT_EQ(result.err,
              "quorbit-tools: GONE: refused: the server answered 404\n"
              "quorbit-tools: JUNK: refused: no Close or Price column\n");
    EXPECT_EQ(f.registerPrice(1), 141.25f);
    EXPECT_EQ(f.registerPrice(2), 5) << "a refused ticker keeps its price";
    EXPECT_EQ(f.registerPrice(4), 8.5f);
    const PriceHistory history = readPriceHistory(f.drive.host);
    EXPECT_EQ(history.all(),
              (std::vector<DatedPrice>{{"IBM", {2024, 1, 31}, 141.25f}, {"OLD", {2024, 1, 2}, 8.5f}}));
    f.drive.host.changeDirectory("\\FOLIO\\ACNT1");
    EXPECT_EQ(readPortfolio(f.drive.host).at(0).currentPrice, 141.25f) << "--update-accounts";
    // Four tickers in two runs make 8 requests: the run without --yes asks the server too.
    EXPECT_EQ(server.paths().size(), 8u) << "each ticker asked once a run";
}

TEST(FetchPrices, WhatTheCommandRefusesBeforeAnyRequest) {
    FetchFixture f;
    // No answer is scripted, so a request that does go out brings no price.
    ScriptedNetwork network;
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* message;
    } cases[] = {
        {{"fetch-prices"}, 1, "no source of quotes is set"},
        {{"fetch-prices", "--source", "file:///etc/{TICKER}"}, 2, "no http or https address"},
        {{"fetch-prices", "--source"}, 2, "fetch-prices takes"},
        {{"fetch-prices", "--now"}, 2, "fetch-prices takes"},
        {{"fetch-prices", "--source", "http://127.0.0.1:9/{TICKER}", "--yes"}, 1, "no price fetched"},
    };
    for (const auto& c : cases) {
        const CommandRun result = run(f.drive, network, c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments.back() << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    // The first four cases stop at the source or the arguments. The last has a usable address and
    // asks for all four tickers before it fails.
    EXPECT_EQ(network.requested.size(), 4u) << "only the last asked the network, once per ticker";
    EXPECT_EQ(f.registerPrice(1), 0);
}

TEST(FetchPrices, TheConfiguredSourceIsUsedAndAZeroPriceStopsTheAccountUpdate) {
    FetchFixture f;
    QuoteSource source;
    source.urlTemplate = "https://quotes.example/v1?s={TICKER}";
    source.format = QuoteFormat::Json;
    writeQuoteSource(f.drive.host, source);
    ScriptedNetwork network;
    // IBM stays unpriced, and the account holding it cannot be updated.
    network.answer("https://quotes.example/v1?s=GONE", {200, R"({"price": 150, "date": "2024-01-31"})", ""});
    // GONE gets its price of 150, while IBM stays at 0. The update stops at that 0, which would
    // otherwise make the holding worthless.
    const CommandRun result = run(f.drive, network, {"fetch-prices", "--yes", "--update-accounts"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("the register holds a price of 0; the update of all accounts stopped"),
              std::string::npos)
        << result.err;
    // The register is written before the account update is tried, so the new price stays although
    // the update stopped.
    EXPECT_EQ(f.registerPrice(2), 150);
    EXPECT_EQ(network.lastLimits.mostAtOnce, 4);
}

TEST(FetchPrices, AnAnswerOlderThanAPriceTypedTodayGoesToTheHistoryAlone) {
    FetchFixture f;
    // GONE was typed today; the source still has yesterday's close.
    setRegisterPriceAndRecord(f.drive.host, 2, "GONE", 152, Today);
    ScriptedNetwork network;
    // GONE's answer of 31 January is older than its price of 1 February, so the register keeps
    // 152. OLD had a price in the register but none with a date, so its answer of 8 is taken.
    network.answer("https://quotes.example/GONE", {200, "Date,Close\n2024-01-31,150\n", ""});
    network.answer("https://quotes.example/OLD", {200, "Date,Close\n2024-02-01,8\n", ""});
    run(f.drive, network, {"fetch-prices", "--source", "https://quotes.example/{TICKER}", "--yes"});
    EXPECT_EQ(f.registerPrice(2), 152);
    EXPECT_EQ(f.registerPrice(4), 8);
    // The history keeps both days of GONE, in order of date.
    EXPECT_EQ(readPriceHistory(f.drive.host).pricesOf("GONE"),
              (std::vector<DatedPrice>{{"GONE", {2024, 1, 31}, 150}, {"GONE", Today, 152}}));
}

}  // namespace
}  // namespace quorbit::testing
