#pragma once
#include <exception>
#include <string>

#include "platform/program_end.h"
#include "shell/transfer.h"

namespace quorbit {

class App;

// The program cannot start because its data directory is missing.
// The host path of the directory is its what().
class DataDirectoryMissing : public ProgramEnd {
public:
    using ProgramEnd::ProgramEnd;
    int exitStatus() const override { return 1; }
    std::string farewell() const override;
};

// The exit status of a program ended by a fault of its own.
inline constexpr int ProgramFaultStatus = 70;

// Runs the program from its start until it ends: returns only by an
// exception, a ProgramEnd (ProgramExit when the user leaves,
// DataDirectoryMissing at a start without data) or a fault of the program
// itself. Screens hand over to each other through Transfer; failures of
// file, directory and printer operations and a lack of memory go to the
// error trap in force.
[[noreturn]] void runProgram(App& app);
// The same loop, starting at the given screen instead of the program start.
[[noreturn]] void runProgramFrom(App& app, ScreenFn first);

// The message of the fatal stop at start.
std::string missingDataDirectoryMessage(const std::string& hostDataDirectory);
// The message with which a fault of the program ends it.
std::string programFaultMessage(const std::exception& fault);

// Runs the loop from the first screen until the program ends, and says how:
// returns the exit status, and sets farewell to what is to be printed once
// the terminal is put back. A fault of the program ends it with
// ProgramFaultStatus and a message naming the fault.
int runUntilEnd(App& app, const ScreenFn& first, std::string& farewell);

}  // namespace quorbit
