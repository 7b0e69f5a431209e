#pragma once

namespace quorbit {

class App;

// Choice 3 of the screening menu: the income and expenses of one year,
// investment by investment, on the screen and, when asked, on paper too.
[[noreturn]] void yearlyIncomeReport(App& app);

}  // namespace quorbit
