#pragma once
#include "investments/data/investment_file.h"

namespace quorbit {

class App;

// Opens the investment named by the shared investment file name and loads
// its investment name, risk code, ticker and reinvestment flag into the
// shared program state; the open file is handed to the caller. A file
// without a header (one that did not exist) is deleted, "FILE DOES NOT
// EXIST - PRESS ENTER " is asked and the account master menu follows.
InvestmentFile openInvestmentFile(App& app);

// The whole header of the selected investment for the reports: loads the
// shared values as openInvestmentFile does, clears the screen and returns
// every header text (the two comments with all 40 characters). Nothing is
// left open, and nothing changed: a file without its header is reported as
// not existing but left on the disk.
InvestmentHeader readInvestmentHeader(App& app);

}  // namespace quorbit
