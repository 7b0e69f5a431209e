#pragma once

namespace quorbit {

class App;

// Choice "3" of the editing menu (mode code 6): items of an investment's
// header typed anew, all but the reinvestment answer; then the investment's
// portfolio record takes the new name, risk code and ticker. An investment
// that holds nothing in the portfolio keeps the edited header and is told
// "CAN'T EDIT HEADER IF NOT IN PORTFOLIO". Never returns.
[[noreturn]] void changeHeaderRecord(App& app);

}  // namespace quorbit
