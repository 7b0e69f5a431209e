#pragma once
#include <string>

namespace quorbit {

class App;
class Clock;

// The personal financial statement of the account that is current, on the
// screen in four parts with a pause after each, or on the printer as one
// listing with continuation headings. Both return to the net worth menu.
void screenFinancialStatement(App& app);
// The printer must have been set up first.
void printFinancialStatement(App& app);

// The date of the statement: month-day-year with four digits (09-25-1993).
std::string statementDate(const Clock& clock);

}  // namespace quorbit
