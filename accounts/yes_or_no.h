#pragma once

namespace quorbit {

class App;

// Waits for "Y" or "N" (either case) and returns it in upper case; any
// other key only sounds the bell (and lets the caller show the question
// again through askAgain, when given).
char waitForYesOrNo(App& app, void (*askAgain)(App&) = nullptr);

}  // namespace quorbit
