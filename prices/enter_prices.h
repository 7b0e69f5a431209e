#pragma once

namespace quorbit {

class App;

// "1" of the price register menu: prices typed for all tickers or for one.
// Works in the data directory and ends at a menu.
[[noreturn]] void enterPrices(App& app);

}  // namespace quorbit
