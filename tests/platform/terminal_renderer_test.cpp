#include "platform/terminal/terminal_renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "platform/screen.h"
#include "platform/terminal/colour_plan.h"
#include "platform/terminal/frame.h"
#include "tests/support/pseudo_terminal.h"

namespace quorbit {
namespace {

using testing::PseudoTerminal;

// The first difference between what ncurses holds for the terminal and what
// the screen model shows (the frame centred, the border colour around it),
// or an empty text.
std::string firstDifference(const Screen& screen) {
    if (LINES < FrameRows || COLS < FrameColumns) return {};
    const ColourDepth depth = colourDepth(has_colors(), COLORS, COLOR_PAIRS);
    const int top = (LINES - FrameRows) / 2, left = (COLS - FrameColumns) / 2;
    for (int y = 0; y < LINES; ++y)
        for (int x = 0; x < COLS; ++x) {
            const bool inFrame = y >= top && y < top + FrameRows && x >= left && x < left + FrameColumns;
            const FrameCell want = inFrame ? frameCell(screen, y - top + 1, x - left + 1)
                                           : FrameCell{U' ', 7, static_cast<std::uint8_t>(screen.border())};
            const CellStyle style = cellStyle(depth, COLOR_PAIRS, want.fg, want.bg);
            cchar_t held;
            mvwin_wch(stdscr, y, x, &held);
            wchar_t glyph[CCHARW_MAX + 1] = {};
            attr_t attributes = 0;
            short pair = 0;
            getcchar(&held, glyph, &attributes, &pair, nullptr);
            const wchar_t wantGlyph = style.hideGlyph ? L' ' : static_cast<wchar_t>(want.glyph);
            if (glyph[0] != wantGlyph || pair != style.pair)
                return "cell " + std::to_string(y) + "," + std::to_string(x) + " holds glyph " +
                       std::to_string(glyph[0]) + " pair " + std::to_string(pair) +
                       ", the screen shows glyph " + std::to_string(wantGlyph) + " pair " +
                       std::to_string(style.pair);
        }
    return {};
}

// Whatever the screen model goes through, and the terminal between frames,
// the cells handed to ncurses are the ones the model shows: no change is
// missed by handing over only what changed.
TEST(TerminalRenderer, EveryFrameHoldsWhatTheScreenShowsThroughChangesOfEveryKind) {
    PseudoTerminal pty("xterm-256color", 25, 80);
    TerminalRenderer renderer;
    Screen screen;
    std::mt19937 random(11);
    auto any = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"text",
         [&] {
             screen.setColours(any(0, 15), any(0, 15));
             screen.locate(any(1, 25), any(1, 80));
             std::string text(static_cast<std::size_t>(any(1, 90)), ' ');
             for (char& c : text) c = static_cast<char>(any(0, 255));
             screen.write(text);
         }},
        {"scrolling window",
         [&] {
             screen.setTextWindow(any(1, 12), any(13, 25));
             screen.locate(screen.windowBottom(), any(1, 80));
             screen.write("SCROLLED");
             screen.newLine();
             screen.resetTextWindow();
         }},
        {"clear",
         [&] {
             screen.setColours(any(0, 15), any(0, 15));
             screen.setTextWindow(any(1, 25), any(1, 25));
             screen.clear();
             screen.resetTextWindow();
         }},
        {"border", [&] { screen.setBorder(any(0, 15)); }},
        {"mode", [&] { screen.setMode(static_cast<DisplayMode>(any(0, 2))); }},
        {"pixels", [&] { screen.line(any(0, 639), any(0, 199), any(0, 639), any(0, 199), any(0, 15)); }},
        {"bell and cursor",
         [&] {
             screen.bell();
             screen.showCursor(any(0, 1) == 1);
         }},
        {"hand-back", [&] { renderer.invalidate(); }},
        {"resize",
         [&] {
             constexpr int sizes[][2] = {{25, 80}, {31, 101}, {50, 200}, {20, 70}, {25, 79}};
             const auto& size = sizes[any(0, 4)];
             resizeterm(size[0], size[1]);
         }},
    };
    for (int step = 0; step < 600; ++step) {
        const Change& change = changes[any(0, static_cast<int>(std::size(changes)) - 1)];
        change.apply();
        renderer.present(screen);
        const std::string difference = firstDifference(screen);
        ASSERT_EQ(difference, "") << "after step " << step << " (" << change.what << ")";
    }
}

// A terminal that cannot erase in a background colour must be sent each of
// the 2,000 cells of a coloured screen, and only once: not first as blanks
// in ncurses' own colours and then again in the screen's.
TEST(TerminalRenderer, TheFirstFrameSendsEachCellOnceToATerminalThatCannotEraseInColour) {
    Screen screen;
    screen.setColours(14, 9);
    screen.clear();
    screen.locate(12, 30);
    screen.write("THE FIRST FRAME");
    PseudoTerminal pty("tmux-256color", 25, 80);
    const long long before = pty.bytes();
    TerminalRenderer renderer;
    renderer.present(screen);
    const long long sent = pty.bytes() - before;
    EXPECT_GE(sent, 2000);
    EXPECT_LT(sent, 2600);
}

}  // namespace
}  // namespace quorbit
