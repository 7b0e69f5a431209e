#pragma once
#include <termios.h>

#include <csignal>

namespace quorbit {

// The signals a terminal program must answer. The handlers only set flags;
// the key wait acts on them. SIGTERM, SIGHUP, SIGINT and SIGWINCH are blocked
// except while the program waits for input (waitMask()), so a signal can
// never slip in between looking at the flags and starting to wait.
//
// Signal handlers can reach nothing but static storage, so the flags live
// there; only one SignalWatch may exist at a time.
class SignalWatch {
public:
    SignalWatch();
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // SIGTERM, SIGHUP or SIGINT once one has come, else 0.
    int terminationSignal() const;
    // True once for each burst of SIGWINCH.
    bool takeResize();
    // The signal mask to wait with (ppoll): the watched signals let through.
    const sigset_t& waitMask() const { return waitMask_; }

    // Puts the signal mask back as it was, for another program (before
    // exec), and blocks the watched signals again.
    void unblock();
    void block();

private:
    sigset_t watched_;
    sigset_t original_;
    sigset_t waitMask_;
    struct sigaction previous_[4];
};

// Puts the terminal back into the given mode and writes the reset bytes
// when the program dies of a fatal signal (a crash, an abort after an
// uncaught exception), then lets the signal take its course.
class FatalSignalGuard {
public:
    FatalSignalGuard(int terminalFd, const struct termios& shellMode, const char* resetBytes);
    ~FatalSignalGuard();
    FatalSignalGuard(const FatalSignalGuard&) = delete;
    FatalSignalGuard& operator=(const FatalSignalGuard&) = delete;

private:
    struct sigaction previous_[5];
};

}  // namespace quorbit
