#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "tools/data/command_io.h"

namespace quorbit {

class Drive;

// The supplementary program without its menu, for scripts and cron:
//   quorbit-tools export [--password-stdin] ACCOUNT-NUMBER DIR
//   quorbit-tools import-prices FILE.csv [--yes]
//   quorbit-tools check [--repair]
//   quorbit-tools fetch-prices [--source TEMPLATE] [--update-accounts] [--yes]
// Returns the exit status (0 done, 1 failed or problems left, 2 a bad
// command line), or nothing when the arguments ask for the menu (none) or
// are --help / --version, which `answerToolsArguments` handles. Without a
// network, quotes cannot be fetched.
std::optional<int> runToolsCommand(const std::vector<std::string>& arguments, Drive& drive,
                                   const CalendarDate& today, const ToolsCommandIo& io);

// --help and --version; nothing for anything else.
std::optional<int> answerToolsArguments(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace quorbit
