/*
 * Checks the price search over records held in memory, with no drive or screen involved. The
 * search goes through the records in order and ends at the first one that settles it: a match with
 * a price, or a non-empty record priced zero, even if that belongs to another ticker.
 */
#include <gtest/gtest.h>

#include <vector>

#include "prices/data/account_price_update.h"

namespace quorbit {
namespace {

using Outcome = RegisterLookup::Outcome;

// Fills or cuts the ticker to its field width, so that the records look like whole ones read from
// the file.
TickerRecord record(std::string ticker, float price) {
    ticker.resize(TickerLength, ' ');
    return TickerRecord{ticker, std::string(TickerNameLength, ' '), price};
}

// With NEW at 0 ahead of IBM, a search for IBM ends in ZeroPrice; with IBM first it gives 12.5 and
// never gets to NEW.
TEST(RegisterPrices, TheSearchMeetsWhatLiesFirst) {
    const TickerRecord ibm = record("IBM", 12.5f);
    const TickerRecord unpriced = record("NEW", 0);
    const struct {
        const char* what;
        std::vector<TickerRecord> tickers;
        const char* ticker;
        Outcome outcome;
        float price;
    } cases[] = {
        {"found", {ibm}, "IBM", Outcome::Found, 12.5f},
        {"trailing blanks do not count", {ibm}, "IBM  ", Outcome::Found, 12.5f},
        {"case counts", {ibm}, "ibm", Outcome::NotFound, 0},
        {"not there", {ibm}, "XON", Outcome::NotFound, 0},
        {"empty register", {}, "IBM", Outcome::NotFound, 0},
        {"zero before the ticker", {unpriced, ibm}, "IBM", Outcome::ZeroPrice, 0},
        {"zero after the ticker", {ibm, unpriced}, "IBM", Outcome::Found, 12.5f},
        {"zero met reading the whole register", {ibm, unpriced}, "XON", Outcome::ZeroPrice, 0},
        {"the ticker's own zero", {record("IBM", 0), ibm}, "IBM", Outcome::ZeroPrice, 0},
        {"an empty record is no zero price", {record(" GM", 0), ibm}, "IBM", Outcome::Found, 12.5f},
        {"an empty record is no match", {record(" IBM", 3), ibm}, " IBM", Outcome::NotFound, 0},
        {"the first of two", {ibm, record("IBM", 13)}, "IBM", Outcome::Found, 12.5f},
        {"negative prices are prices", {record("IBM", -3)}, "IBM", Outcome::Found, -3},
        {"negative zero is zero", {record("IBM", -0.0f)}, "IBM", Outcome::ZeroPrice, 0},
        {"a record cut short",
         {TickerRecord{std::string(5, '\0'), "", 0}, ibm},
         "IBM",
         Outcome::ZeroPrice,
         0},
    };
    for (const auto& c : cases) {
        const RegisterLookup found = RegisterPrices(c.tickers).lookUp(c.ticker);
        EXPECT_EQ(found.outcome, c.outcome) << c.what;
        // The price is compared for failed searches too, where it must be 0.
        EXPECT_EQ(found.price, c.price) << c.what;
    }
}

}  // namespace
}  // namespace quorbit
