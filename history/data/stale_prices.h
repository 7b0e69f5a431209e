#pragma once
#include <string>
#include <vector>

#include "platform/clock.h"

namespace quorbit {

class Drive;

// The register's tickers whose newest price in the history is older than
// the stale days of the quote settings, one line each for the check
// ("IBM: the newest price is of 2024-01-02, 30 days old"); a ticker the
// history has no price of is listed too. A register, history or settings
// file that cannot be read gives none (the check lists the file). Only reads.
std::vector<std::string> stalePriceNotes(Drive& drive, const CalendarDate& today);
// The same notes as lines of the check's report, each "Stale price: " and
// its note, so the screen, the command and CHECK.TXT list them alike.
std::string stalePriceReport(Drive& drive, const CalendarDate& today);

}  // namespace quorbit
