#pragma once
#include <string>

namespace quorbit {

// SUPLPROG in the data directory is what "P" of the introductory menu
// starts. The one the installation puts there is a small shell script that
// starts quorbit-tools by its absolute path:
//
//     #!/bin/sh
//     # quorbit-tools launcher
//     exec '/usr/bin/quorbit-tools' "$@"
inline constexpr const char* SupplementaryProgramFile = "SUPLPROG";
inline constexpr const char* LauncherMark = "# quorbit-tools launcher";

// The script for the binary (the path quoted for the shell, so any
// character in it is taken as it is).
std::string launcherScript(const std::string& toolsBinary);

enum class LauncherOutcome { Installed, OtherProgramKept };

// Puts the launcher in the host data directory, private and executable
// (0700), in one step (a work file written, flushed and renamed over it).
// A SUPLPROG that is not such a launcher is the user's own program and is
// kept. Throws FileError.
LauncherOutcome installLauncher(const std::string& hostDataDirectory, const std::string& toolsBinary);

// The absolute path of the running executable; empty when it cannot be told.
std::string runningExecutable();
// The path of a program in the directory of the running executable.
std::string besideRunningExecutable(const std::string& program);
// The same path when a program is there that this user may run; empty
// otherwise.
std::string runnableBesideRunningExecutable(const std::string& program);

}  // namespace quorbit
