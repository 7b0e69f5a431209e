#pragma once
#include <string>

#include "shell/transfer.h"

namespace quorbit {

class App;

// A screen for an activity that is not in the program yet: it says so on
// one line, waits for a key and goes on to the given screen.
ScreenFn standIn(std::string activity, ScreenFn next);
// The same notice for a pop-up: returns after the key.
void showStandIn(App& app, const std::string& activity);

}  // namespace quorbit
