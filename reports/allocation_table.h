#pragma once

namespace quorbit {

class App;

// Choice 4 of the screening menu: how the market value of the investments
// coded for allocation spreads over the asset classes, beside three typical
// models. A paper copy is a copy of the screen (see print_screen.h).
[[noreturn]] void allocationTable(App& app);

}  // namespace quorbit
