/*
 * Turns termination and resize signals into flags the program polls, and restores the terminal
 * when a fatal signal ends it. SignalWatch blocks its signals before installing noteSignal(), so
 * they stay pending until a wait under waitMask() lets them in. FatalSignalGuard copies what
 * restoreAndDie() needs into static storage before installing that handler. Both destructors put
 * the earlier handlers back.
 */
#include "platform/terminal/signal_watch.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "platform/terminal/terminal_output.h"

namespace quorbit {
namespace {

// previous_ in each class is indexed in step with its list and sized by hand in the header (4 and
// 5), so a longer list needs a larger array.
constexpr std::array watchedSignals = {SIGTERM, SIGHUP, SIGINT, SIGWINCH};
constexpr std::array fatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

volatile std::sig_atomic_t pendingTermination = 0;
volatile std::sig_atomic_t pendingResize = 0;
bool watchExists = false;

void noteSignal(int signal) {
    if (signal == SIGWINCH)
        pendingResize = 1;
    else
        pendingTermination = signal;
}

// What a dying program needs to put the terminal back, kept where the
// handler can reach it without allocating.
struct FatalRestore {
    int fd = -1;
    struct termios mode {};
    char bytes[256] = {};
    std::size_t length = 0;
};
FatalRestore fatalRestore;
volatile std::sig_atomic_t fatalArmed = 0;

void restoreAndDie(int signal) {
    if (fatalArmed) {
        setTerminalMode(fatalRestore.fd, fatalRestore.mode);
        writeToTerminal(fatalRestore.fd, fatalRestore.bytes, fatalRestore.length);
    }
    // The handler was reset on entry (SA_RESETHAND): the signal, raised
    // again, ends the program once this handler returns.
    ::raise(signal);
}

}  // namespace

SignalWatch::SignalWatch() {
    if (watchExists) throw std::logic_error("only one SignalWatch at a time");
    watchExists = true;
    pendingTermination = 0;
    pendingResize = 0;
    sigemptyset(&watched_);
    for (int s : watchedSignals) sigaddset(&watched_, s);
    sigprocmask(SIG_BLOCK, &watched_, &original_);
    waitMask_ = original_;
    // Taking the watched signals out lets them through during the wait even if the caller had them
    // blocked.
    for (int s : watchedSignals) sigdelset(&waitMask_, s);
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < watchedSignals.size(); ++i)
        sigaction(watchedSignals[i], &action, &previous_[i]);
}

SignalWatch::~SignalWatch() {
    // The handlers go back before the mask does, so a signal still pending when unblock() lets it
    // in meets the earlier handler, not noteSignal().
    for (std::size_t i = 0; i < watchedSignals.size(); ++i)
        sigaction(watchedSignals[i], &previous_[i], nullptr);
    unblock();
    watchExists = false;
}

int SignalWatch::terminationSignal() const { return pendingTermination; }

bool SignalWatch::takeResize() {
    if (!pendingResize) return false;
    pendingResize = 0;
    return true;
}

void SignalWatch::unblock() { sigprocmask(SIG_SETMASK, &original_, nullptr); }

// original_ is left alone here, so a later unblock() still restores the mask found at
// construction.
void SignalWatch::block() { sigprocmask(SIG_BLOCK, &watched_, nullptr); }

FatalSignalGuard::FatalSignalGuard(int terminalFd, const struct termios& shellMode, const char* resetBytes) {
    fatalRestore.fd = terminalFd;
    fatalRestore.mode = shellMode;
    // Reset text beyond 256 bytes is cut; the length is kept because the terminating null is not
    // copied.
    fatalRestore.length = std::min(std::strlen(resetBytes), sizeof fatalRestore.bytes);
    std::memcpy(fatalRestore.bytes, resetBytes, fatalRestore.length);
    fatalArmed = 1;
    struct sigaction action {};
    action.sa_handler = restoreAndDie;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < fatalSignals.size(); ++i) sigaction(fatalSignals[i], &action, &previous_[i]);
}

FatalSignalGuard::~FatalSignalGuard() {
    // Disarmed first: from here on restoreAndDie() raises the signal again without touching the
    // terminal.
    fatalArmed = 0;
    for (std::size_t i = 0; i < fatalSignals.size(); ++i) sigaction(fatalSignals[i], &previous_[i], nullptr);
}

}  // namespace quorbit
