#pragma once
#include <optional>
#include "reports/investment_report.h"

namespace quorbit {

class App;

// The investment report of a stock or bond on paper.
[[noreturn]] void printUnitsReport(App& app, const std::optional<ValuationInputs>& given);

}  // namespace quorbit
