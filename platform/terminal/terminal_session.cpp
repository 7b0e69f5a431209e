#include "platform/terminal/terminal_session.h"

#include <langinfo.h>
#include <ncurses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>

#include "platform/terminal/terminal_output.h"

namespace quorbit {
namespace {

// The user's character type, for ncursesw's wide characters. Only that:
// the number formats stay those of the C locale, so that 1.5 is written and
// read as 1.5 whatever the user's country. And the glyphs of the code page
// are Unicode: without a UTF-8 character type (LANG unset, as in many
// containers and ssh sessions) ncursesw could not write a single box line.
void chooseLocale() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// A terminfo string without its padding ("$<5>"), which only a real
// terminal driver may interpret.
std::string withoutPadding(const char* capability) {
    std::string out;
    for (const char* p = capability; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<')
            if (const char* end = std::strchr(p, '>')) {
                p = end;
                continue;
            }
        out += *p;
    }
    return out;
}

// What endwin() would send, for the crash path where ncurses cannot run:
// plain attributes, a visible cursor, the shell's screen back.
std::string resetBytes() {
    std::string bytes;
    for (const char* name : {"sgr0", "cnorm", "rmcup"}) {
        const char* value = tigetstr(name);
        // tigetstr's own mark for a name that is no string capability.
        if (value != nullptr && value != reinterpret_cast<char*>(-1))  // NOLINT(performance-no-int-to-ptr)
            bytes += withoutPadding(value);
    }
    return bytes;
}

}  // namespace

TerminalSignal::TerminalSignal(int signalNumber)
    : ProgramEnd("ended by signal " + std::to_string(signalNumber)), signal_(signalNumber) {}

struct TerminalSession::Curses {
    SCREEN* screen = nullptr;
    ~Curses() {
        if (screen != nullptr) delscreen(screen);
    }
};

TerminalSession::TerminalSession() {
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO) || ::tcgetattr(STDIN_FILENO, &shellMode_) != 0)
        throw std::runtime_error("standard input and output must be a terminal");
    chooseLocale();
    curses_ = std::make_unique<Curses>();
    curses_->screen = newterm(nullptr, stdout, stdin);
    if (curses_->screen == nullptr) throw std::runtime_error("the terminal type (TERM) is not known");
    raw();  // Ctrl+C, Ctrl+S, Ctrl+Z and the rest arrive as keys
    noecho();
    nonl();
    meta(stdscr, TRUE);
    keypad(stdscr, FALSE);
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    learnSize();
    resetBytes_ = resetBytes();
    fatalGuard_ = std::make_unique<FatalSignalGuard>(STDOUT_FILENO, shellMode_, resetBytes_.c_str());
}

TerminalSession::~TerminalSession() {
    fatalGuard_.reset();
    if (!released_) endCurses();
    curses_.reset();
}

void TerminalSession::release() {
    if (released_) return;
    endCurses();
    std::fflush(stdout);
    signals_.unblock();
    released_ = true;
}

void TerminalSession::endCurses() {
    errno = 0;
    endwin();
    // Should one of endwin's writes have been lost, what it sends to put the
    // terminal back goes again, so that the shell never gets a hidden cursor
    // on the program's screen; and the shell's mode is set again either way.
    if (writeWasLost(errno)) writeToTerminal(STDOUT_FILENO, resetBytes_.data(), resetBytes_.size());
    setTerminalMode(STDIN_FILENO, shellMode_);
}

void TerminalSession::retake() {
    if (!released_) return;
    signals_.block();
    released_ = false;
    reset_prog_mode();
    learnSize();
    clearok(curscr, TRUE);
    updateTerminal();
}

void TerminalSession::throwIfSignalled() const {
    if (const int s = signals_.terminationSignal(); s != 0) throw TerminalSignal(s);
}

bool TerminalSession::takeResize() {
    if (!signals_.takeResize()) return false;
    learnSize();
    return true;
}

int TerminalSession::lines() const { return LINES; }
int TerminalSession::columns() const { return COLS; }

void TerminalSession::learnSize() {
    struct winsize size {};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
    if (size.ws_row != LINES || size.ws_col != COLS) resizeterm(size.ws_row, size.ws_col);
}

std::size_t TerminalSession::readInput(std::span<std::uint8_t> buffer, int timeoutMs) {
    struct pollfd input {
        STDIN_FILENO, POLLIN, 0
    };
    struct timespec limit {
        timeoutMs / 1000, (timeoutMs % 1000) * 1'000'000L
    };
    const int ready = ::ppoll(&input, 1, timeoutMs < 0 ? nullptr : &limit, &signals_.waitMask());
    if (ready <= 0) return 0;  // time is up, or a signal came: the caller looks at the flags
    const ssize_t got = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (got > 0) return static_cast<std::size_t>(got);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return 0;
    throw TerminalSignal(SIGHUP);  // end of input or an error: the terminal is gone
}

}  // namespace quorbit
