/*
 * Holds what the commands share before they work on an account: the lock on the data directory and
 * the password question. holdDataDirectory comes first and leaves the drive in the data directory.
 */
#include "tools/data/command_io.h"

#include <chrono>
#include <istream>
#include <ostream>

#include "accounts/data/account_password.h"
#include "core/data_directory_name.h"
#include "platform/drive.h"
#include "platform/errors.h"

namespace quorbit {

DataDirectoryLock holdDataDirectory(Drive& drive, LockMode mode) {
    // How long a command that only reads waits for a copy that writes.
    constexpr std::chrono::seconds ReaderWait(10);
    drive.changeDirectory("\\");
    if (!drive.exists(DataDirectoryName))
        throw FileError("there is no data directory " + drive.hostPath(DataDirectoryName) +
                        " (install it with quorbit-setup --defaults)");
    // A reader waits up to ten seconds for the lock, a writer not at all.
    DataDirectoryLock lock =
        lockDataDirectory(drive.hostPath(DataDirectoryName), mode,
                          mode == LockMode::Shared ? ReaderWait : std::chrono::seconds(0));
    drive.changeDirectory(DataDirectory);
    return lock;
}

bool commandOpensAccount(Drive& drive, long number, bool fromStandardInput, const ToolsCommandIo& io,
                         std::string_view nothingDone) {
    // Without a password nothing is asked and no line of the input is used up.
    if (!accountHasPassword(drive, number)) return true;
    std::optional<std::string> typed;
    if (fromStandardInput) {
        std::string line;
        // A line ended by CR LF keeps its CR after getline, which would spoil the password. At the
        // end of input typed stays empty and the account is refused.
        if (std::getline(io.in, line)) typed = line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
    } else if (io.interactiveInput && io.askHidden) {
        typed = io.askHidden("Password of account " + std::to_string(number) + ": ");
    } else {
        io.err << "quorbit-tools: account " << number
               << " has a password: give it on standard input with --password-stdin\n";
        return false;
    }
    if (typed && opensAccount(drive, number, *typed)) return true;
    io.err << "quorbit-tools: that password does not open account " << number << "; " << nothingDone << "\n";
    return false;
}

}  // namespace quorbit
