#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data_directory_lock.h"

namespace quorbit {

class Drive;
class Network;

// What the commands of the supplementary program share, whichever folder
// a command lives in.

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

}  // namespace quorbit
