#pragma once
#include <stdexcept>
#include <string>

#include "shell/transfer.h"

namespace quorbit {

class App;

// The program cannot start because its data directory is missing.
class DataDirectoryMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs the program from its start until it ends: returns only by an
// exception (ProgramExit when the user leaves, DataDirectoryMissing at a
// start without data). Screens hand over to each other through Transfer;
// failures of file, directory and printer operations go to the error trap
// in force.
[[noreturn]] void runProgram(App& app);
// The same loop, starting at the given screen instead of the program start.
[[noreturn]] void runProgramFrom(App& app, ScreenFn first);

// The message of the fatal stop at start.
std::string missingDataDirectoryMessage(const std::string& hostDataDirectory);

}  // namespace quorbit
