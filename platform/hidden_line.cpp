/*
 * Reads one line byte by byte from the terminal with echo off, then restores the settings saved at
 * the start.
 */
#include "platform/hidden_line.h"

#include <termios.h>
#include <unistd.h>

namespace quorbit {
namespace {

// Reading stops at 256 bytes; restoring the terminal with TCSAFLUSH then discards the unread rest.
constexpr std::size_t LongestLine = 256;

void writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

std::optional<std::string> readHiddenLine(std::string_view prompt) {
    termios before{};
    if (::isatty(STDIN_FILENO) == 0 || ::tcgetattr(STDIN_FILENO, &before) != 0) return std::nullopt;
    termios hidden = before;
    hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    hidden.c_lflag |= ECHONL;  // the Enter still moves to the next line
    writeAll(STDERR_FILENO, prompt);
    // TCSAFLUSH also drops keys typed before echo went off, so they don't become part of the line.
    if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden) != 0) return std::nullopt;
    std::string line;
    bool ended = false;
    char c = 0;
    while (line.size() < LongestLine) {
        const ssize_t got = ::read(STDIN_FILENO, &c, 1);
        if (got <= 0 || c == '\n') {
            ended = got > 0;
            break;
        }
        line += c;
    }
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);
    // A bare Enter gives an empty string, while input ending before any byte gives nothing.
    if (!ended && line.empty()) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace quorbit
