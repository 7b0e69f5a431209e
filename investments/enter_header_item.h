#pragma once
#include "investments/data/investment_file.h"

namespace quorbit {

class App;

// Which dialogue asks the header items: the creation of an investment or
// the later change of its header. They differ in a few hints, and the
// change never asks the reinvestment item.
enum class HeaderDialogue { Creation, HeaderEdit };

// One item of the header (record 1 to 7): asks it until the answer is
// acceptable, writes it to its record at once, shows it in the header strip
// and keeps the investment name, risk code, ticker and reinvestment flag in
// the shared program state. The ticker item also enters a new ticker into
// the master price register, and the risk code item starts a subportfolio
// that its code names for the first time. Throws FileError.
void enterHeaderItem(App& app, InvestmentFile& file, HeaderRecord item, HeaderDialogue dialogue);

}  // namespace quorbit
