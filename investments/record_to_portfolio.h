#pragma once
#include <cstdint>
#include <optional>

#include "shell/transfer.h"

namespace quorbit {

class App;

// Records the current investment to the portfolio: recomputes its record
// from all its transactions, asks for its valuation (market price, net
// asset value, or the estimate of an appreciable investment) and writes the
// record. The shared investment values (file name, type digit, name, risk
// code, ticker, reinvestment flag) are loaded; the mode code says which
// record: 2 a new investment (the first free record), 3, 23, 4, 5 and 6 its
// existing record (6 with the header values as edited; an investment not
// yet in the portfolio is appended).
// lastPrice: the unit price of the last transaction just entered, taken
// once instead of asking for the market price, with a reminder afterwards.
// Ends at the account master menu.
[[noreturn]] void recordToPortfolio(App& app, std::optional<double> lastPrice = std::nullopt);
// The same, ending at the screen given instead (where an escape key that
// interrupted the entries leads).
[[noreturn]] void recordToPortfolioThen(App& app, std::optional<double> lastPrice, const ScreenFn& next);

// The re-recording to another record number: recordToPortfolio, with the
// record written at that number and the investment's old record deleted.
// A number beyond the end of the portfolio is refused once the valuation
// has been taken, and the re-recording starts again.
[[noreturn]] void recordToPortfolioNumber(App& app, std::uint64_t chosenNumber);

// The investment name centred on the row, as the recording screens show it.
void writeInvestmentName(App& app, int row);

}  // namespace quorbit
