#pragma once

namespace quorbit {

class App;

// The investment income of one year (choice 3 of the screening menu).
void yearlyIncomeReport(App& app);

}  // namespace quorbit
