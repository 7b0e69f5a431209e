#pragma once

namespace quorbit {

class App;

// Choice "2" of the editing menu (mode code 4): one transaction of an
// investment typed in anew over its old values, as many as the user wants;
// then the investment is recorded to the portfolio again. Never returns.
[[noreturn]] void changeDataRecord(App& app);

}  // namespace quorbit
