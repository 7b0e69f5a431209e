#pragma once
#include <cstdint>

#include "platform/screen.h"

namespace quorbit {

// What one cell of the 80 x 25 terminal area shows: a Unicode glyph and its
// DOS colours. In the text mode a terminal cell is a screen cell. In the
// graphics modes the pixel layer shows as braille dots (each terminal cell
// covers 4 x 8 pixels at 320 x 200, 8 x 8 at 640 x 200) in the colour most of
// its lit pixels have, and text is drawn on top; at 320 x 200 a text cell is
// two terminal cells wide (its character and a blank), and text and pixel
// colours 0-3 are those of palette 1 (black, bright cyan, bright magenta,
// bright white).
struct FrameCell {
    char32_t glyph = U' ';
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
    bool operator==(const FrameCell&) const = default;
};

inline constexpr int FrameRows = Screen::Rows;
inline constexpr int FrameColumns = Screen::Columns;
// A terminal smaller than the frame shows a notice in its place.
constexpr bool frameFits(int lines, int columns) { return lines >= FrameRows && columns >= FrameColumns; }

// row 1..25, column 1..80 of the terminal area.
FrameCell frameCell(const Screen& screen, int row, int column);

// The terminal column (1..80) the screen cursor stands on; column 81 (a full
// line) stays on the last column.
int frameCursorColumn(const Screen& screen);

}  // namespace quorbit
