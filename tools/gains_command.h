#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "tools/command_line.h"

namespace quorbit {

// quorbit-tools gains [--password-stdin] ACCOUNT YEAR [--average] [--subportfolio N] [--csv FILE]
// The report of the year's realized gains on standard output (the lines of
// the printed form), and as CSV in FILE when asked. Exit status 0, 1 when
// the account cannot be read or an investment is damaged, 2 for a wrong
// command line.
int gainsCommand(std::vector<std::string> arguments, Drive& drive, const CalendarDate& today,
                 const ToolsCommandIo& io);

// Today as the report headings show it: MM-DD-YYYY.
std::string gainsReportDate(const CalendarDate& today);

}  // namespace quorbit
