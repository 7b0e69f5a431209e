#pragma once

namespace quorbit {

class App;

// "STOCK PRICE UPDATE MENU - FOR ALL ACCOUNTS": the hub of the master price
// register, reached from the introductory menu. Every choice ends at the
// introductory menu or back here; it never returns.
[[noreturn]] void priceRegisterMenu(App& app);
// "2" of the menu, and "Y" after the prices are entered: every account's
// portfolio updated from the register. Ends at a menu.
[[noreturn]] void updateAllAccountsFromRegister(App& app);

}  // namespace quorbit
