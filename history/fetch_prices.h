#pragma once
#include <optional>
#include <string>
#include <vector>

#include "history/data/quote_source.h"
#include "prices/data/ticker_register.h"

namespace quorbit {

class Drive;
class Network;

// One ticker of the register as the source answered for it.
struct FetchedPrice {
    std::string ticker;
    std::optional<DatedPrice> price;  // dated today when the answer has no date
    std::string refusal;              // why there is none
    bool stale = false;               // the answer's date is older than the stale days
};

struct PriceFetch {
    std::vector<TickerRecord> registerRecords;  // as read before the fetch
    std::vector<FetchedPrice> prices;           // one per ticker, in register order
    std::size_t fetched() const;
};

// Asks the source for the latest price of every ticker of the register
// (each once, empty records skipped), at most the source's number of
// requests at a time. Reads the register; writes nothing. Throws FileError.
PriceFetch fetchRegisterPrices(Drive& drive, Network& network, const QuoteSource& source,
                               const CalendarDate& today);

// Writes the fetched prices as the price import writes a file (the register
// through its work file in one step, then the history with each dated
// price), so the two paths cannot differ: an answer older than the
// history's newest price of its ticker goes into the history alone.
// Throws FileError.
void applyFetchedPrices(Drive& drive, const PriceFetch& fetch, const CalendarDate& today);

}  // namespace quorbit
