#pragma once
#include <termios.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/program_end.h"
#include "platform/terminal/signal_watch.h"

namespace quorbit {

// The program was told to end by SIGTERM, SIGHUP or SIGINT, or lost its
// terminal (reported as SIGHUP). Thrown by the key wait; main catches it
// once the terminal is restored and ends with exitStatus().
class TerminalSignal : public ProgramEnd {
public:
    explicit TerminalSignal(int signalNumber);
    int signalNumber() const { return signal_; }
    int exitStatus() const override { return 128 + signal_; }

private:
    int signal_;
};

// Owns the terminal for the life of the program: ncursesw in raw mode, no
// echo, the keypad left alone (our own decoder reads the bytes), the
// signals watched. The terminal is restored on every way out: by the
// destructor (normal end, exceptions, TerminalSignal), and on a crash by a
// fatal-signal guard. Standard input and output must be the terminal.
class TerminalSession {
public:
    TerminalSession();  // throws std::runtime_error when there is no usable terminal
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Hands the terminal over in its normal mode (before exec of another
    // program) and takes it back, repainting what was shown (if the exec
    // failed).
    void release();
    void retake();

    // Throws TerminalSignal once SIGTERM, SIGHUP or SIGINT has come.
    void throwIfSignalled() const;
    // True once after a resize; ncurses has then learnt the new size.
    bool takeResize();
    // The size of the terminal as ncurses knows it.
    int lines() const;
    int columns() const;
    // Waits for input up to timeoutMs (negative: for ever) and reads what is
    // there. 0 when the time ran out or a signal came. Throws TerminalSignal
    // (SIGHUP) when the terminal has gone away.
    std::size_t readInput(std::span<std::uint8_t> buffer, int timeoutMs);

private:
    void learnSize();
    void endCurses();

    struct termios shellMode_ {};
    std::string resetBytes_;  // what puts the terminal back: plain text, a visible cursor, the shell's screen
    SignalWatch signals_;
    struct Curses;
    std::unique_ptr<Curses> curses_;
    std::unique_ptr<FatalSignalGuard> fatalGuard_;
    bool released_ = false;
};

}  // namespace quorbit
