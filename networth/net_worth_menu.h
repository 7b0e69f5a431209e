#pragma once

namespace quorbit {

class App;

// The net worth menu of the account that is current: the financial
// statement on the screen or on paper, and the personal asset and liability
// files. Runs until the user leaves for the account master menu; never
// returns.
[[noreturn]] void netWorthMenu(App& app);

}  // namespace quorbit
