#pragma once
#include "reports/investment_report.h"

namespace quorbit {

class App;

// The investment report of a stock or bond on the screen, and its viewer
// for the editing dialogues.
[[noreturn]] void screenUnitsReport(App& app);
void viewUnits(App& app, InvestmentView view);

}  // namespace quorbit
