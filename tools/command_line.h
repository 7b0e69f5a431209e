#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/data_directory_lock.h"

namespace quorbit {

class Drive;
class Network;

// Where a command reads and writes: standard input (a terminal or not),
// standard output and error, and the terminal's hidden entry of a password
// (nothing when none can be read).
struct ToolsCommandIo {
    std::istream& in;
    bool interactiveInput;
    std::ostream& out;
    std::ostream& err;
    std::function<std::optional<std::string>(const std::string& prompt)> askHidden;
    // Where quotes are fetched from; nothing when the command has none.
    Network* network = nullptr;
};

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

// What every command starts with: the data directory, there, locked for
// the command (alone for one that writes; shared, waiting a few seconds
// for a writer, for one that only reads) and made current. Throws
// FileError, or DataInUse naming the copy that holds the data.
DataDirectoryLock holdDataDirectory(Drive& drive, LockMode mode);

// Whether the command may open the account: it has no password, or the
// password (or the master password) is given on the first line of standard
// input (--password-stdin) or typed out of sight at the terminal; never on
// the command line, where other users see it. When not, says so on
// standard error, ending with what was not done.
bool commandOpensAccount(Drive& drive, long number, bool fromStandardInput, const ToolsCommandIo& io,
                         std::string_view nothingDone);

// --help and --version; nothing for anything else.
std::optional<int> answerToolsArguments(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace quorbit
