#pragma once
#include "shell/transfer.h"

namespace quorbit {

class App;

// The realized gains of one account for one year: the account (and its
// password when it has one), the year, the cost method, the subportfolio,
// then the report on the screen or on paper. Ends by going to back, the
// menu it was started from.
[[noreturn]] void realizedGainsScreen(App& app, const ScreenFn& back);

}  // namespace quorbit
