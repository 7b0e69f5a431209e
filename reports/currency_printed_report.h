#pragma once
#include <optional>
#include "reports/investment_report.h"

namespace quorbit {

class App;

// The investment report of a currency investment on paper.
[[noreturn]] void printCurrencyReport(App& app, const std::optional<ValuationInputs>& given);

}  // namespace quorbit
