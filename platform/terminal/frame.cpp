/*
 * Works out what a cell of the 80 x 25 area shows, without touching the terminal. frameCell()
 * looks at the text first and turns to pixelCell() only where a graphics mode has a blank
 * character, so text hides the pixels beneath it.
 */
#include "platform/terminal/frame.h"

#include <algorithm>
#include <array>

#include "platform/cp437.h"

namespace quorbit {
namespace {

constexpr char32_t BrailleBlank = 0x2800;
constexpr int CellPixelHeight = Screen::PixelHeight / Screen::Rows;  // 8

// Palette 1 of the four-colour mode, as DOS colours.
constexpr std::array<std::uint8_t, 4> palette1 = {0, 11, 13, 15};

bool isBlank(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 255; }

// Colour numbers below 4 are palette entries in the four-colour mode; the
// background is a colour of its own there as everywhere.
std::uint8_t shownColour(const Screen& screen, int colour) {
    if (screen.mode() == DisplayMode::Graphics320 && colour < 4) return palette1[colour];
    return static_cast<std::uint8_t>(colour & 15);
}

// Braille dot bits by (column, row) inside the 2 x 4 dot grid.
constexpr std::array<std::array<int, 4>, 2> dotBit = {{{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}}};

FrameCell pixelCell(const Screen& screen, int row, int column, std::uint8_t background) {
    // Each of the 2 x 4 dots covers half the cell's width and two pixel rows, so 2 x 2 or 4 x 2
    // pixels; one lit pixel is enough to set the dot.
    const int width = screen.pixelWidth() / FrameColumns;  // 4 or 8
    const int x0 = (column - 1) * width, y0 = (row - 1) * CellPixelHeight;
    int bits = 0;
    std::array<int, 16> votes{};
    for (int dx = 0; dx < 2; ++dx)
        for (int dy = 0; dy < 4; ++dy)
            for (int x = x0 + dx * width / 2; x < x0 + (dx + 1) * width / 2; ++x)
                for (int y = y0 + dy * 2; y < y0 + dy * 2 + 2; ++y)
                    if (const int p = screen.pixel(x, y); p != 0) {
                        bits |= dotBit[dx][dy];
                        ++votes[p];
                    }
    if (bits == 0) return FrameCell{U' ', 7, background};
    // votes[0] stays 0 and some pixel was lit, so the winner is a lit colour; on a tie
    // max_element() returns the first, the lowest number.
    const int colour = static_cast<int>(std::max_element(votes.begin(), votes.end()) - votes.begin());
    return FrameCell{BrailleBlank + static_cast<char32_t>(bits), shownColour(screen, colour), background};
}

}  // namespace

FrameCell frameCell(const Screen& screen, int row, int column) {
    const bool doubled = screen.mode() == DisplayMode::Graphics320;
    // Doubled, terminal columns 1 and 2 both read text column 1, and 3 and 4 read column 2.
    const Cell& cell = screen.at(row, doubled ? (column + 1) / 2 : column);
    const FrameCell text{cp437ToUnicode(cell.ch), shownColour(screen, cell.fg), cell.bg};
    if (screen.mode() == DisplayMode::Text) return text;
    if (!isBlank(cell.ch)) {
        if (doubled && column % 2 == 0) return FrameCell{U' ', text.fg, text.bg};
        return text;
    }
    return pixelCell(screen, row, column, text.bg);
}

int frameCursorColumn(const Screen& screen) {
    // Clamping comes before doubling: text column 5 lands on 9, the left half of its pair.
    const int column = std::clamp(screen.cursorColumn(), 1, screen.textColumns());
    return screen.mode() == DisplayMode::Graphics320 ? 2 * column - 1 : column;
}

}  // namespace quorbit
