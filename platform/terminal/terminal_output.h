#pragma once
#include <termios.h>

#include <cstddef>

namespace quorbit {

// ncurses sends its output with write() and tries again only after EINTR
// and EAGAIN; any other failure (a passing I/O error of the terminal
// device) drops the rest of what it was sending, while ncurses goes on
// believing the terminal shows it. It leaves errno set when that happens:
// the one trace a lost write leaves.
bool writeWasLost(int error);

// doupdate(), and the whole screen sent again while a write of it was lost,
// a few times at most. False when the terminal still did not get it all.
bool updateTerminal();

// Writes all the bytes to the terminal, waiting and trying again when a
// write fails or writes only part, a few times at most. Safe in a signal
// handler. False when they could not all be written.
bool writeToTerminal(int fd, const char* bytes, std::size_t length);

// tcsetattr() tried again after a signal or a passing failure. Safe in a
// signal handler.
bool setTerminalMode(int fd, const struct termios& mode);

}  // namespace quorbit
