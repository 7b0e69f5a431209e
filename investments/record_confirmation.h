#pragma once
#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"

namespace quorbit {

class App;

// The last step before a transaction typed in (new or changed) is stored:
// "IF YOU MADE AN ERROR PRESS 1: IF NOT PRESS ENTER". The screen is cleared
// and the echo row blanked; an expense of a fixed currency investment is
// followed by the reminder that a withdrawal must be entered for it when it
// was paid out of the investment. True when the record is to be stored,
// false for "1".
bool confirmRecord(App& app, const InvestmentType& type, const Transaction& record, int echoRow);

// F1 once a record of the file has been stored: the portfolio is brought up
// to date before anything else, and the user is told so for 2 seconds.
void announceRecordingToPortfolio(App& app);

}  // namespace quorbit
