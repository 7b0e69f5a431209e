#include "platform/terminal/terminal_output.h"

#include <ncurses.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace quorbit {
namespace {

constexpr int MostAttempts = 4;

// A short wait before trying again: for the terminal to take more output
// after EAGAIN, a fixed pause after any other failure. Both calls are safe
// in a signal handler.
void waitBeforeRetry(int fd, int error) {
    if (error == EAGAIN || error == EWOULDBLOCK) {
        struct pollfd ready = {fd, POLLOUT, 0};
        ::poll(&ready, 1, 100);
        return;
    }
    const struct timespec pause = {0, 20'000'000};
    ::nanosleep(&pause, nullptr);
}

}  // namespace

bool writeWasLost(int error) {
    return error != 0 && error != EINTR && error != EAGAIN && error != EWOULDBLOCK;
}

bool updateTerminal() {
    for (int attempt = 1; attempt <= MostAttempts; ++attempt) {
        errno = 0;
        doupdate();
        if (!writeWasLost(errno)) return true;
        clearok(curscr, TRUE);
    }
    return false;
}

bool writeToTerminal(int fd, const char* bytes, std::size_t length) {
    int failures = 0;
    while (length > 0) {
        const ssize_t written = ::write(fd, bytes, length);
        if (written > 0) {
            bytes += written;
            length -= static_cast<std::size_t>(written);
            continue;
        }
        const int error = written < 0 ? errno : EIO;
        if (error == EINTR) continue;
        if (++failures >= MostAttempts) return false;
        waitBeforeRetry(fd, error);
    }
    return true;
}

bool setTerminalMode(int fd, const struct termios& mode) {
    for (int failures = 0; ::tcsetattr(fd, TCSANOW, &mode) != 0;) {
        if (errno == EINTR) continue;
        if (++failures >= MostAttempts) return false;
        waitBeforeRetry(fd, errno);
    }
    return true;
}

}  // namespace quorbit
