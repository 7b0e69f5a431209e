#pragma once
#include <stdexcept>
#include <string>

namespace quorbit {

// What ends the program on purpose: the user leaving, a start without its
// data directory, a signal, the end of a test's key script. The shell loop
// lets these through to main untouched. Every other exception that reaches
// the loop is either a failure the user is to be shown (a file, the
// printer, memory) or a fault of the program itself, which ends it too.
class ProgramEnd : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    virtual int exitStatus() const = 0;
    // What to print once the terminal is put back; empty for nothing.
    virtual std::string farewell() const { return {}; }
};

}  // namespace quorbit
