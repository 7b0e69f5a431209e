#pragma once

namespace quorbit {

class App;

// "3" of the price register menu: the register listed on the screen. Works
// in the data directory and ends at a menu.
[[noreturn]] void screenRegister(App& app);

}  // namespace quorbit
