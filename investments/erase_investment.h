#pragma once

namespace quorbit {

class App;

// Choice "5" of the editing menu (mode code 12): after a Y/N question the
// investment loses its portfolio records, its file and its number, in that
// order: an interruption can leave an investment without its portfolio
// record, or a number still taken by no file, but never a portfolio record
// of a file that is gone, nor a free number whose file is still there for
// the next investment to take over. Never returns.
[[noreturn]] void eraseInvestment(App& app);

// Choice "6" (mode code 10): one portfolio record, by its number, turned
// into a deleted record; the investment file and its number stay. Never
// returns.
[[noreturn]] void eraseFromPortfolioOnly(App& app);

}  // namespace quorbit
