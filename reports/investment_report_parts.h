#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "investments/data/investment_file.h"
#include "reports/investment_report.h"
#include "shell/transfer.h"

namespace quorbit {

class App;

// The pieces of investment_report.cpp the four forms of the investment
// report (units and currency, screen and paper) are built from.

// True for the fixed and appreciable currency investments.
bool currencyFamily(const App& app);
bool appreciable(const App& app);

// The header's reinvestment text: "YES" for "Y"; " NO" for "N", and on
// paper for every other flag too.
std::string reinvestmentText(const InvestmentHeader& header, bool onPaper);

// Every transaction of the selected investment file, in order, with its
// number. The file is open only while they are read.
void forEachTransaction(App& app, const std::function<void(std::uint64_t, const Transaction&)>& take);

// The answer to a price question: its number, or "P" for the register
// price. An answer "P" for an investment without a ticker sounds the bell
// and is refused (nothing comes back).
struct PriceAnswer {
    bool fromRegister = false;
    float price = 0;
};
std::optional<PriceAnswer> readPriceAnswer(App& app, std::string_view prompt, bool questionMark);

// The end of a screen form: the key line, then "1" shows the report again,
// "2" prints it with the inputs given here, any other key leads to the
// account master menu.
[[noreturn]] void endOfScreenReport(App& app, const ScreenFn& again, const ValuationInputs& inputs);

}  // namespace quorbit
