/*
 * Samples the four quarters of a cell to pick one of six characters, then puts these into the
 * blank cells of a row; cells holding text keep it.
 */
#include "platform/pixel_blocks.h"

namespace quorbit {
namespace {

constexpr int CellSize = 8;
constexpr int Quarter = CellSize / 2;

bool quarterLit(const Screen& screen, int x0, int y0) {
    int lit = 0;
    for (int y = y0; y < y0 + Quarter; ++y)
        for (int x = x0; x < x0 + Quarter; ++x) lit += screen.pixel(x, y) != 0;
    // A tie counts as lit: 8 of the 16 pixels are enough, 7 are not.
    return 2 * lit >= Quarter * Quarter;
}

bool isBlank(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 255; }

}  // namespace

std::uint8_t pixelBlock(const Screen& screen, int row, int column) {
    // Cells count from 1, pixels from 0: row 2, column 3 starts at x 16, y 8.
    const int x = (column - 1) * CellSize, y = (row - 1) * CellSize;
    const bool upperLeft = quarterLit(screen, x, y), upperRight = quarterLit(screen, x + Quarter, y);
    const bool lowerLeft = quarterLit(screen, x, y + Quarter);
    const bool lowerRight = quarterLit(screen, x + Quarter, y + Quarter);
    const bool upper = upperLeft || upperRight, lower = lowerLeft || lowerRight;
    if (!upper && !lower) return ' ';
    if (!upper) return 0xDC;
    if (!lower) return 0xDF;
    // Both halves have something lit by now; a diagonal pair or three quarters falls through to
    // the full block.
    if (!upperRight && !lowerRight) return 0xDD;
    if (!upperLeft && !lowerLeft) return 0xDE;
    return 0xDB;
}

std::string rowTextWithPixels(const Screen& screen, int row) {
    std::string text = screen.rowText(row);
    if (screen.mode() == DisplayMode::Text) return text;
    for (int column = 1; column <= Screen::Columns; ++column) {
        char& ch = text[static_cast<std::size_t>(column - 1)];
        if (isBlank(static_cast<std::uint8_t>(ch))) ch = static_cast<char>(pixelBlock(screen, row, column));
    }
    return text;
}

}  // namespace quorbit
