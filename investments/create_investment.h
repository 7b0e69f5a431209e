#pragma once

namespace quorbit {

class App;

// Choice "1" of the account master menu (mode code 2): the user picks the
// type of the new investment, gets its file name, fills the seven header
// records and corrects any of them, then enters its first transactions,
// after which it is recorded to the portfolio. Never returns.
[[noreturn]] void createInvestmentFile(App& app);

}  // namespace quorbit
