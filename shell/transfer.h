#pragma once
#include <functional>

namespace quorbit {

class App;

// A screen of the program. Screens move forward and never return to their
// callers: each one ends by going to another screen (see goTo).
using ScreenFn = std::function<void(App&)>;

// The one way a screen leaves for a hub or another activity: the shell loop
// catches it and runs the next screen. Unwinding closes every open file.
struct Transfer {
    ScreenFn next;
};

[[noreturn]] inline void goTo(ScreenFn next) { throw Transfer{std::move(next)}; }

}  // namespace quorbit
