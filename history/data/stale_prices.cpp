/*
 * Reads the stale days, the history and the register, then looks up each distinct ticker's newest
 * price and turns the missing and the stale ones into notes, which the report prefixes and joins
 * into one text.
 */
#include "history/data/stale_prices.h"

#include <set>

#include "core/text.h"
#include "history/data/history_dates.h"
#include "history/data/price_history_file.h"
#include "history/data/quote_source.h"
#include "platform/errors.h"
#include "prices/data/ticker_register.h"

namespace quorbit {

std::vector<std::string> stalePriceNotes(Drive& drive, const CalendarDate& today) {
    std::vector<std::string> notes;
    int staleDays = 0;
    PriceHistory history;
    std::vector<TickerRecord> tickers;
    // All three reads come before the first note is made, so a FileError from one of them returns
    // an empty list and not a partial one.
    try {
        staleDays = readQuoteSource(drive).staleDays;
        history = readPriceHistory(drive);
        tickers = TickerRegister(drive).readAll();
    } catch (const FileError&) {
        return notes;  // the check reports the file that cannot be read
    }
    std::set<std::string> seen;
    for (const TickerRecord& record : tickers) {
        const std::string ticker = withoutTrailingBlanks(record.ticker);
        // The order of the two tests matters: an empty record is dropped before its ticker reaches
        // the set, and a second record of the same ticker fails the insert, so a ticker gets one
        // note at most.
        if (isEmptyRecord(record) || !seen.insert(ticker).second) continue;
        const std::optional<DatedPrice> newest = history.latest(ticker);
        if (!newest)
            notes.push_back(ticker + ": no dated price in the history");
        else if (isStale(newest->date, today, staleDays))
            notes.push_back(ticker + ": the newest price is of " + isoDate(newest->date) + ", " +
                            std::to_string(dayNumber(today) - dayNumber(newest->date)) + " days old");
    }
    return notes;
}

std::string stalePriceReport(Drive& drive, const CalendarDate& today) {
    std::string text;
    for (const std::string& note : stalePriceNotes(drive, today)) text += "Stale price: " + note + "\n";
    return text;
}

}  // namespace quorbit
