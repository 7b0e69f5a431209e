#pragma once
#include <functional>
#include <string>

#include "platform/program_end.h"

namespace quorbit {

// Thrown to end the program: main catches it, puts the terminal back and
// exits with the status.
class ProgramExit : public ProgramEnd {
public:
    explicit ProgramExit(int status) : ProgramEnd("program exit"), status_(status) {}
    int status() const { return status_; }
    int exitStatus() const override { return status_; }

private:
    int status_;
};

// Whether standard input is a terminal (someone there to answer a
// question), not a file or a pipe.
bool standardInputIsTerminal();

class Process {
public:
    virtual ~Process() = default;
    // Ends the program with the status (unwinds to main through ProgramExit).
    [[noreturn]] virtual void leave(int status) = 0;
    // Replaces the program by the executable at the host path, started in
    // the host directory given as its working directory. Returns only by
    // throwing FileError when it cannot be started (this program's own
    // working directory is then as it was).
    virtual void replaceWith(const std::string& hostPath, const std::string& workingDirectory) = 0;
};

// execv. The terminal is handed back before the exec and taken again if the
// exec fails.
class SystemProcess final : public Process {
public:
    SystemProcess(std::function<void()> releaseTerminal, std::function<void()> retakeTerminal)
        : release_(std::move(releaseTerminal)), retake_(std::move(retakeTerminal)) {}
    [[noreturn]] void leave(int status) override { throw ProgramExit(status); }
    void replaceWith(const std::string& hostPath, const std::string& workingDirectory) override;

private:
    std::function<void()> release_;
    std::function<void()> retake_;
};

}  // namespace quorbit
