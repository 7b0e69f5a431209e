#pragma once
#include "reports/investment_report.h"

namespace quorbit {

class App;

// The investment report of a currency investment on the screen, and its
// viewer for the editing dialogues.
[[noreturn]] void screenCurrencyReport(App& app);
void viewCurrency(App& app, InvestmentView view);

}  // namespace quorbit
