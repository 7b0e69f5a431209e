#pragma once
#include <string>

namespace quorbit {

struct AccountContents;

// The price history of the account's tickers as dated price directives of
// the journal, one per day the history holds a price:
//     P 2024-01-31 "S1" 101.25
// so that hledger and ledger value a holding on any date, not only on the
// day of the export. An investment without a ticker, or whose ticker the
// history does not hold, has none.
std::string datedPriceDirectives(const AccountContents& account);

}  // namespace quorbit
