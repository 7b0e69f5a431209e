#pragma once

namespace quorbit {

class App;

// Choice 4 of the account master menu: the reports on the screen.
[[noreturn]] void screeningMenu(App& app);
// Choice 5: the reports on paper, after the printer set-up.
[[noreturn]] void printingMenu(App& app);

}  // namespace quorbit
