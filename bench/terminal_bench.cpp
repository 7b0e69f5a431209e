// What the terminal front end costs: bytes written to the terminal and time
// per frame, measured on a pseudo terminal that a thread drains and counts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/screen.h"
#include "platform/terminal/terminal_renderer.h"
#include "tests/support/pseudo_terminal.h"

namespace quorbit {
namespace {

using testing::PseudoTerminal;

constexpr int MenuTop = 7;
constexpr int MenuLines = 8;
constexpr int MenuLeft = 17;
constexpr int MenuWidth = 48;

std::string repeated(int code, int count) {
    return std::string(static_cast<std::size_t>(count), static_cast<char>(code));
}

void writeAt(Screen& s, int row, int column, const std::string& text) {
    s.locate(row, column);
    s.write(text);
}

void drawMenuLine(Screen& s, int line, bool selected) {
    std::string text = "TO DO THING NUMBER " + std::to_string(line + 1) + " OF THIS MENU";
    text.resize(MenuWidth - 8, '-');
    text += " PRESS " + std::to_string(line + 1);
    selected ? s.setColours(0, 7) : s.setColours(15, 1);
    writeAt(s, MenuTop + line, MenuLeft, text);
}

// A menu the way the program draws one: the standard colours, a single-line
// box with a title, eight choices with the selection bar on one, and the
// hint lines in a double-line box.
void drawMenu(Screen& s, int selected) {
    s.setBorder(7);
    s.setColours(14, 9);
    s.clear();
    s.showCursor(false);
    s.setColours(15, 1);
    writeAt(s, 3, 14, "\xda" + repeated(0xc4, 52) + "\xbf");
    for (int row = 4; row <= 17; ++row) writeAt(s, row, 14, "\xb3" + std::string(52, ' ') + "\xb3");
    writeAt(s, 18, 14, "\xc0" + repeated(0xc4, 52) + "\xd9");
    s.setColours(14, 1);
    writeAt(s, 4, 32, "INTRODUCTORY MENU");
    for (int line = 0; line < MenuLines; ++line) drawMenuLine(s, line, line == selected);
    s.setColours(15, 3);
    writeAt(s, 21, 10, "\xc9" + repeated(0xcd, 60) + "\xbb");
    for (int row = 22; row <= 24; ++row) writeAt(s, row, 10, "\xba" + std::string(60, ' ') + "\xba");
    writeAt(s, 25, 10, "\xc8" + repeated(0xcd, 60) + "\xbc");
    writeAt(s, 22, 12, "USE THE ARROW KEYS OR PRESS THE KEY OF YOUR CHOICE");
    writeAt(s, 23, 12, " GENERAL NOTE PAD - F3          CALCULATOR - F7");
}

// The argument is the number of colours: 256 (xterm-256color) or 8 (xterm).
const char* terminalType(const benchmark::State& state) {
    return state.range(0) == 256 ? "xterm-256color" : "xterm";
}

void reportBytes(benchmark::State& state, long long bytes) {
    state.counters["bytes_per_frame"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

// Everything sent again: the first frame, a resize, a hand-back.
void BM_FullRepaintOfAMenu(benchmark::State& state) {
    PseudoTerminal pty(terminalType(state), 25, 80);
    TerminalRenderer renderer;
    Screen screen;
    drawMenu(screen, 0);
    renderer.present(screen);
    const long long start = pty.bytes();
    for (auto _ : state) {
        renderer.invalidate();
        renderer.present(screen);
    }
    reportBytes(state, pty.bytes() - start);
}

// The very first frame on a terminal that has just been taken over, as the
// program starts. The argument picks the terminal: 0 xterm-256color, 1
// tmux-256color, which cannot erase in a background colour, so every cell
// of a coloured screen is sent as a character; it must be sent only once.
void BM_FirstFrame(benchmark::State& state) {
    const char* type = state.range(0) == 0 ? "xterm-256color" : "tmux-256color";
    Screen screen;
    drawMenu(screen, 0);
    long long bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();  // a fresh terminal is not part of the frame
        std::optional<PseudoTerminal> pty(std::in_place, type, 25, 80);
        const long long start = pty->bytes();
        state.ResumeTiming();
        TerminalRenderer renderer;
        renderer.present(screen);
        state.PauseTiming();
        bytes += pty->bytes() - start;
        pty.reset();
        state.ResumeTiming();
    }
    reportBytes(state, bytes);
}

// The selection bar moves one line down (and round), as the arrow keys do:
// two menu lines change. The second argument is the terminal's size: 80 x 25,
// or 200 x 50, where the border around the screen is not sent again.
void BM_SelectionBarMoves(benchmark::State& state) {
    const bool large = state.range(1) != 0;
    PseudoTerminal pty(terminalType(state), large ? 50 : 25, large ? 200 : 80);
    TerminalRenderer renderer;
    Screen screen;
    int selected = 0;
    drawMenu(screen, selected);
    renderer.present(screen);
    const long long start = pty.bytes();
    for (auto _ : state) {
        drawMenuLine(screen, selected, false);
        selected = (selected + 1) % MenuLines;
        drawMenuLine(screen, selected, true);
        renderer.present(screen);
    }
    reportBytes(state, pty.bytes() - start);
}

// A frame whose cells did not change (the cursor was placed where it was):
// what a frame costs when no row of the screen changed.
void BM_UnchangedFrame(benchmark::State& state) {
    PseudoTerminal pty(terminalType(state), 25, 80);
    TerminalRenderer renderer;
    Screen screen;
    drawMenu(screen, 0);
    renderer.present(screen);
    const long long start = pty.bytes();
    for (auto _ : state) {
        screen.locate(1, 1);
        renderer.present(screen);
    }
    reportBytes(state, pty.bytes() - start);
}

// The rays of the opening picture, turned by an angle.
void drawRays(Screen& s, double turn) {
    s.clear();
    s.rectangle(20, 20, 300, 180, 1, false);
    for (int degrees = 0; degrees <= 360; degrees += 3) {
        const double a = (degrees + turn) * 3.14159265358979 / 180;
        const int x = 160 - static_cast<int>(62.5 * std::sin(a)),
                  y = 100 - static_cast<int>(62.5 * std::cos(a));
        s.line(160, 100, x, y, 1);
    }
}

// The four-colour picture, every frame a different one: braille cells
// composed from the pixels, most of the picture's cells sent again.
void BM_GraphicsFrame(benchmark::State& state) {
    PseudoTerminal pty(terminalType(state), 25, 80);
    TerminalRenderer renderer;
    Screen screen;
    screen.setMode(DisplayMode::Graphics320);
    bool turned = false;
    const long long start = pty.bytes();
    for (auto _ : state) {
        turned = !turned;
        drawRays(screen, turned ? 1.5 : 0);
        renderer.present(screen);
    }
    reportBytes(state, pty.bytes() - start);
}

BENCHMARK(BM_FullRepaintOfAMenu)->Arg(256)->Arg(8);
BENCHMARK(BM_SelectionBarMoves)->Args({256, 0})->Args({8, 0})->Args({256, 1});
BENCHMARK(BM_UnchangedFrame)->Arg(256);
BENCHMARK(BM_FirstFrame)->Arg(0)->Arg(1);
BENCHMARK(BM_GraphicsFrame)->Arg(256);

}  // namespace
}  // namespace quorbit
