#pragma once
#include <iosfwd>
#include <string>
#include <vector>
#include "tools/data/command_io.h"

#include "platform/clock.h"

namespace quorbit {

class Drive;
class Network;

// The commands of the price history, started by the command line of the
// supplementary program with its arguments (the command first). Each
// returns the exit status; arguments it cannot take throw
// std::invalid_argument with the reason, for the command line's usage
// message. They work in the data directory, which is current. Throw
// FileError.

//   fetch-prices [--source TEMPLATE] [--update-accounts] [--yes]
int fetchPricesCommand(const std::vector<std::string>& arguments, Drive& drive, Network* network,
                       const CalendarDate& today, std::istream& in, bool interactive, std::ostream& out,
                       std::ostream& err);

//   chart [--password-stdin] ACCOUNT [FILE | SUBPORTFOLIO-CODE] [--from DATE] [--to DATE] [--csv]
// An account with a password is charted only with it, as the export opens
// one.
int chartCommand(std::vector<std::string> arguments, Drive& drive, const CalendarDate& today,
                 const ToolsCommandIo& io);

}  // namespace quorbit
