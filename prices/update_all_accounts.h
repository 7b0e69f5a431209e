#pragma once

namespace quorbit {

class App;

// "2" of the price register menu, and "Y" after the prices are entered:
// every live account's portfolio updated from the register. Ends at a menu.
[[noreturn]] void updateAllAccountsFromRegister(App& app);

}  // namespace quorbit
