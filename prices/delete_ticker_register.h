#pragma once

namespace quorbit {

class App;

// "5" of the price register menu: the whole register deleted, after a
// question. Works in the data directory and ends at a menu.
[[noreturn]] void deleteTickerRegister(App& app);

}  // namespace quorbit
