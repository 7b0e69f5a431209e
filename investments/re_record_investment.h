#pragma once

namespace quorbit {

class App;

// Choice "2" of the account master menu (mode code 9): the investment is
// chosen, then recorded to its own record or to another record number.
// Ends at the account master menu.
[[noreturn]] void reRecordInvestment(App& app);

}  // namespace quorbit
