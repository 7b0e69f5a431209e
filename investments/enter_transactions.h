#pragma once

namespace quorbit {

class App;

// Transaction entry. Mode code 2: the first transactions of the investment
// just created; mode code 3 (choice "1" of the editing menu): records added
// at the end of a chosen investment; mode code 23 (F8 at its file question):
// one record inserted after a given transaction. Each transaction is
// classified, its figures asked and echoed, confirmed and stored; then the
// investment is recorded to the portfolio when the entries changed its
// holdings or cost (always for a new investment). Never returns.
[[noreturn]] void enterTransactions(App& app);

}  // namespace quorbit
