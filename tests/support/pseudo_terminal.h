#pragma once
// ncurses on one side of a pseudo terminal of a given size and type, with a
// thread that reads the other side and counts the bytes: what the terminal
// front end costs and draws, measured without a real terminal.
#include <ncurses.h>
#undef border  // ncurses' shorthand for wborder() would swallow Screen::border()
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>

namespace quorbit::testing {

class PseudoTerminal {
public:
    PseudoTerminal(const char* type, int rows, int columns) {
        struct winsize size {};
        size.ws_row = static_cast<unsigned short>(rows);
        size.ws_col = static_cast<unsigned short>(columns);
        if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
            throw std::runtime_error("openpty failed");
        struct termios mode {};
        ::tcgetattr(slave_, &mode);
        ::cfmakeraw(&mode);  // count the bytes as written, no newline translation
        ::tcsetattr(slave_, TCSANOW, &mode);
        out_ = ::fdopen(slave_, "w");
        in_ = ::fdopen(::dup(slave_), "r");
        reader_ = std::thread([this] { drain(); });
        screen_ = newterm(type, out_, in_);
        if (screen_ == nullptr) throw std::runtime_error(std::string("no terminfo entry for ") + type);
        raw();
        noecho();
        nonl();
    }
    ~PseudoTerminal() {
        endwin();
        delscreen(screen_);
        std::fclose(out_);
        std::fclose(in_);
        stop_ = true;
        reader_.join();
        ::close(master_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // All bytes written so far, once the reader has caught up: nothing is
    // waiting on the pty and the reader has counted what it took.
    long long bytes() const {
        for (;;) {
            struct pollfd ready = {master_, POLLIN, 0};
            if (::poll(&ready, 1, 0) == 0 && !reading_) return counted_;
            std::this_thread::yield();
        }
    }

private:
    void drain() {
        char buffer[65536];
        while (!stop_) {
            struct pollfd ready = {master_, POLLIN, 0};
            if (::poll(&ready, 1, 10) > 0) {
                reading_ = true;  // set before the pty empties, cleared once counted
                const ssize_t n = ::read(master_, buffer, sizeof buffer);
                if (n > 0) counted_ += n;
                reading_ = false;
            }
        }
    }

    int master_ = -1, slave_ = -1;
    FILE* out_ = nullptr;
    FILE* in_ = nullptr;
    SCREEN* screen_ = nullptr;
    std::thread reader_;
    std::atomic<long long> counted_{0};
    std::atomic<bool> reading_{false};
    std::atomic<bool> stop_{false};
};

}  // namespace quorbit::testing
