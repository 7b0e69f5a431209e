/*
 * Draws on a fresh Screen in each test and compares what the terminal frame shows for single
 * cells, in text mode and both graphics modes. Cells are named by row and column from 1, and a
 * FrameCell lists glyph, foreground and background. Pixels are x and y from 0, so pixel (0, 0)
 * falls in cell (1, 1).
 */
#include "platform/terminal/frame.h"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

// Bit n - 1 of dots raises braille dot n, so 0x10 is dot 5 and 0x80 is dot 8.
constexpr char32_t braille(int dots) { return 0x2800 + static_cast<char32_t>(dots); }

TEST(FrameText, ShowsTheCellGlyphInItsColours) {
    Screen s;
    s.setColours(14, 9);
    s.locate(3, 80);
    s.write("\x01");
    EXPECT_EQ(frameCell(s, 3, 80), (FrameCell{U'☺', 14, 9}));
    EXPECT_EQ(frameCursorColumn(s), 80);  // column 81 after a full line
}

TEST(FrameGraphics320, TextCellsAreTwoColumnsWideInPaletteColours) {
    Screen s;
    s.setMode(DisplayMode::Graphics320);
    s.setColours(3, 0);
    s.locate(11, 15);
    s.write("Th");
    // Text column 15 starts at terminal column 2 * 15 - 1 = 29, and column 30 is its blank second
    // half.
    EXPECT_EQ(frameCell(s, 11, 29), (FrameCell{U'T', 15, 0}));
    EXPECT_EQ(frameCell(s, 11, 30), (FrameCell{U' ', 15, 0}));
    EXPECT_EQ(frameCell(s, 11, 31), (FrameCell{U'h', 15, 0}));
    EXPECT_EQ(frameCursorColumn(s), 33);
}

TEST(FrameGraphics320, PixelsShowAsBrailleOfFourByEightPixelCells) {
    Screen s;
    s.setMode(DisplayMode::Graphics320);
    s.setPixel(0, 0, 1);  // dot 1
    // A dot covers 2 by 2 pixels here, so (3, 7) lies in the right dot column, bottom row.
    s.setPixel(3, 7, 2);  // dot 8
    s.setPixel(2, 2, 2);  // dot 5
    EXPECT_EQ(frameCell(s, 1, 1), (FrameCell{braille(0x01 | 0x80 | 0x10), 13, 0}));
    s.setPixel(4, 8, 3);  // next terminal column and row
    EXPECT_EQ(frameCell(s, 2, 2), (FrameCell{braille(0x01), 15, 0}));
    EXPECT_EQ(frameCell(s, 2, 1), (FrameCell{U' ', 7, 0}));
}

TEST(FrameGraphics640, PixelsShowAsBrailleOfEightByEightPixelCells) {
    Screen s;
    s.setMode(DisplayMode::Graphics640);
    s.setColours(14, 1);
    s.clear();
    s.rectangle(8, 8, 15, 9, 4, true);  // the top two pixel rows of text cell (2, 2)
    EXPECT_EQ(frameCell(s, 2, 2), (FrameCell{braille(0x01 | 0x08), 4, 1}));
    // A dot covers 4 by 2 pixels in this mode, so x = 4 is already the right dot column.
    s.setPixel(4, 7, 4);
    EXPECT_EQ(frameCell(s, 1, 1), (FrameCell{braille(0x80), 4, 1}));
}

TEST(FrameGraphics640, TextHidesThePixelsBelowIt) {
    Screen s;
    s.setMode(DisplayMode::Graphics640);
    s.rectangle(0, 0, 15, 7, 4, true);
    s.locate(1, 2);
    s.setColours(14, 1);
    s.write("A");
    EXPECT_EQ(frameCell(s, 1, 2), (FrameCell{U'A', 14, 1}));
    EXPECT_EQ(frameCell(s, 1, 1), (FrameCell{braille(0xff), 4, 0}));
}

}  // namespace
}  // namespace quorbit
