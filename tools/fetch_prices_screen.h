#pragma once

namespace quorbit {

class App;

// The latest prices of the register's tickers from the quote source of the
// settings: each ticker's price and date (stale ones marked) or the reason
// it has none, then, on confirmation, the register and the history written
// and, on a second one, every account updated. Ends by going to `back`.
[[noreturn]] void fetchPricesScreen(App& app);

}  // namespace quorbit
