#pragma once

namespace quorbit {

class App;

// The screens behind the choices of the price register menu. Each one works
// in the data directory and ends by going to a menu; none returns.

// "0": a ticker typed by hand, added unpriced.
[[noreturn]] void enterTickerByHand(App& app);
// "1": prices typed for all tickers or for one.
[[noreturn]] void enterPrices(App& app);
// "2", and "Y" after the prices are entered.
[[noreturn]] void updateAllAccountsFromRegister(App& app);
// "3": the register listed on the screen.
[[noreturn]] void screenRegister(App& app);
// "4": one ticker taken out of the register.
[[noreturn]] void deleteOneTicker(App& app);
// "5": the whole register deleted, after a question.
[[noreturn]] void deleteTickerRegister(App& app);

}  // namespace quorbit
