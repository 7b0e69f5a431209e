#pragma once

namespace quorbit {

class App;

// "STOCK PRICE UPDATE MENU - FOR ALL ACCOUNTS": the hub of the master price
// register, reached from the introductory menu. Every choice ends at the
// introductory menu or back here; it never returns.
[[noreturn]] void priceRegisterMenu(App& app);

}  // namespace quorbit
