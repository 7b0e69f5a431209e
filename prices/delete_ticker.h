#pragma once

namespace quorbit {

class App;

// "4" of the price register menu: one ticker taken out of the register.
// Works in the data directory and ends at a menu.
[[noreturn]] void deleteOneTicker(App& app);

}  // namespace quorbit
