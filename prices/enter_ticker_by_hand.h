#pragma once

namespace quorbit {

class App;

// "0" of the price register menu: a ticker typed by hand, added to the
// register unpriced. Works in the data directory and ends at a menu.
[[noreturn]] void enterTickerByHand(App& app);

}  // namespace quorbit
