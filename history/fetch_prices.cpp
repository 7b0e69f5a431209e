/*
 * Fetches quotes for the register's tickers and writes those that were accepted.
 * fetchRegisterPrices makes one entry per distinct ticker, downloads all addresses in one call and
 * matches the answers back to the entries; applyFetchedPrices turns the priced entries into lines
 * for the price import. The register records travel along in PriceFetch, so the import is planned
 * on the same records the tickers came from.
 */
#include "history/fetch_prices.h"

#include <cstdio>
#include <set>

#include "core/text.h"
#include "history/data/history_dates.h"
#include "history/data/price_history_file.h"
#include "platform/network.h"
#include "tools/data/price_import.h"

namespace quorbit {

std::size_t PriceFetch::fetched() const {
    std::size_t count = 0;
    for (const FetchedPrice& price : prices) count += price.price ? 1 : 0;
    return count;
}

PriceFetch fetchRegisterPrices(Drive& drive, Network& network, const QuoteSource& source,
                               const CalendarDate& today) {
    PriceFetch fetch;
    fetch.registerRecords = readRegisterRecords(drive);
    std::set<std::string> seen;
    std::vector<std::string> urls;
    for (const TickerRecord& record : fetch.registerRecords) {
        if (isEmptyRecord(record)) continue;
        const std::string ticker = withoutTrailingBlanks(record.ticker);
        if (!seen.insert(ticker).second) continue;
        // The prices are written as lines of the price import, whose fields
        // these characters would split.
        const bool writable = ticker.find_first_of(",;\"") == std::string::npos;
        fetch.prices.push_back({ticker, std::nullopt, writable ? "" : "the ticker holds , ; or \"", false});
        if (writable) urls.push_back(quoteUrl(source.urlTemplate, ticker));
    }
    const std::vector<Download> downloads = network.get(urls, source.limits());
    // Entries refused before the download have no address, so they must not use up an answer. With
    // tickers A, B and C and B not writable, C takes the second download; this relies on the
    // answers coming in the order of the addresses.
    std::size_t answer = 0;
    for (FetchedPrice& price : fetch.prices) {
        if (!price.refusal.empty() || answer >= downloads.size()) continue;
        const Download& download = downloads[answer++];
        price.refusal = downloadRefusal(download);
        if (!price.refusal.empty()) continue;
        const QuoteReading reading = readQuoteAnswer(download.body, source);
        if (!reading.price) {
            price.refusal = reading.refusal;
            continue;
        }
        if (*reading.price > HighestImportedPrice) {
            price.refusal = "the price is above 99,999.99";
            continue;
        }
        const CalendarDate day = reading.date.value_or(today);
        if (dayNumber(day) > dayNumber(today)) {
            price.refusal = "the date " + isoDate(day) + " is after today";
            continue;
        }
        price.price = DatedPrice{price.ticker, day, static_cast<float>(*reading.price)};
        // Being stale is a mark and no refusal: applyFetchedPrices writes such a price too.
        price.stale = isStale(day, today, source.staleDays);
    }
    return fetch;
}

void applyFetchedPrices(Drive& drive, const PriceFetch& fetch, const CalendarDate& today) {
    std::string lines;
    for (const FetchedPrice& price : fetch.prices) {
        if (!price.price) continue;
        char number[40];
        // Nine significant digits are enough to tell a float from its neighbours, so the text
        // loses nothing of the price.
        std::snprintf(number, sizeof number, "%.9g", static_cast<double>(price.price->price));
        lines += price.ticker + "," + number + "," + isoDate(price.price->date) + "\n";
    }
    const PriceHistory history = readPriceHistory(drive);
    const PriceImportPlan plan = planPriceImport(lines, fetch.registerRecords, {today, {}, &history});
    applyPriceImport(drive, fetch.registerRecords, plan);
}

}  // namespace quorbit
