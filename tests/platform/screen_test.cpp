/*
 * Checks the screen model: where characters land, when the cursor wraps or scrolls, what a text
 * window confines and which colours a cell takes. Each test places the cursor or window on a fresh
 * Screen, writes, and reads the cells and cursor back. Text rows and columns count from 1, pixels
 * from 0.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

TEST(ScreenPrinting, PrintingPastColumn80WrapsToTheNextRow) {
    Screen s;
    s.locate(3, 75);
    s.write("ABCDEFGHIJ");
    // Columns 75 to 80 hold six characters; the other four fill columns 1 to 4 of row 4, leaving
    // the cursor at 5.
    EXPECT_EQ(s.text(3, 75, 6), "ABCDEF");
    EXPECT_EQ(s.text(4, 1, 4), "GHIJ");
    EXPECT_EQ(s.cursorRow(), 4);
    EXPECT_EQ(s.cursorColumn(), 5);
}

TEST(ScreenPrinting, FillingTheLastColumnDoesNotScrollUntilTheNextCharacter) {
    Screen s;
    s.locate(25, 71);
    s.write("0123456789");
    EXPECT_EQ(s.text(25, 71, 10), "0123456789");
    // 71 + 10 = 81, one past the last column: the wrap stays pending, so the bottom row can be
    // filled without losing the top one.
    EXPECT_EQ(s.cursorColumn(), 81);
    s.write("X");
    EXPECT_EQ(s.text(24, 71, 10), "0123456789");
    EXPECT_EQ(s.text(25, 1, 1), "X");
}

TEST(ScreenPrinting, AnItemThatDoesNotFitStartsOnTheNextLine) {
    Screen s;
    s.locate(2, 70);
    // Twenty characters from column 70 would end at 89, so print moves the whole item down, where
    // write would split it.
    s.print("A TEXT OF TWENTY CHR");
    EXPECT_EQ(s.text(3, 1, 20), "A TEXT OF TWENTY CHR");
    EXPECT_EQ(s.text(2, 70, 11), std::string(11, ' '));
}

TEST(ScreenTextWindow, PrintingPastTheBottomScrollsOnlyTheWindow) {
    Screen s;
    s.locate(8, 1);
    s.write("ABOVE");
    s.locate(25, 1);
    s.write("BELOW");
    s.setTextWindow(9, 24);
    for (int i = 0; i < 16; ++i) s.printLine("LINE " + std::to_string(i));
    // 16 lines fill rows 9..24, and the last newLine scrolls once.
    EXPECT_EQ(s.text(8, 1, 5), "ABOVE");
    EXPECT_EQ(s.text(25, 1, 5), "BELOW");
    EXPECT_EQ(s.text(9, 1, 6), "LINE 1");
    EXPECT_EQ(s.text(23, 1, 7), "LINE 15");
    EXPECT_EQ(s.text(24, 1, 7), std::string(7, ' '));
    EXPECT_EQ(s.cursorRow(), 24);
}

TEST(ScreenTextWindow, ClearingClearsOnlyTheWindowInTheCurrentBackground) {
    Screen s;
    s.setColours(14, 9);
    s.locate(1, 1);
    s.write("TOP");
    s.locate(25, 1);
    s.write("BOTTOM");
    s.setTextWindow(9, 24);
    s.setColours(15, 3);
    s.clear();
    EXPECT_EQ(s.text(1, 1, 3), "TOP");
    EXPECT_EQ(s.text(25, 1, 6), "BOTTOM");
    EXPECT_EQ(s.at(9, 1), (Cell{' ', 15, 3}));
    EXPECT_EQ(s.at(24, 80), (Cell{' ', 15, 3}));
    // Outside the window, and never written: it keeps a new screen's colours, since setColours
    // alone changes no cell.
    EXPECT_EQ(s.at(8, 80), (Cell{' ', 7, 0}));
    EXPECT_EQ(s.cursorRow(), 9);
    EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(ScreenPrinting, TextTakesTheCurrentColours) {
    Screen s;
    s.setColours(14, 9);
    s.locate(5, 5);
    s.write("A");
    EXPECT_EQ(s.at(5, 5), (Cell{'A', 14, 9}));
}

TEST(ScreenPrinting, MoveToColumnGoesToTheNextLineWhenAlreadyPast) {
    Screen s;
    s.locate(4, 1);
    s.write(std::string(29, 'x'));  // cursor at column 30
    // Column 30 is already past 20, so the cursor drops to row 5; from column 3 below, it stays on
    // row 7.
    s.moveToColumn(20);
    s.write("Y");
    EXPECT_EQ(s.at(5, 20).ch, 'Y');
    s.locate(7, 3);
    s.moveToColumn(10);
    s.write("Z");
    EXPECT_EQ(s.at(7, 10).ch, 'Z');
}

TEST(ScreenGraphics, TheLowResolutionModeHasFortyColumnsAndClipsPixels) {
    Screen s;
    s.setMode(DisplayMode::Graphics320);
    EXPECT_EQ(s.textColumns(), 40);
    s.line(0, 0, 319, 199, 3);
    EXPECT_EQ(s.pixel(0, 0), 3);
    EXPECT_EQ(s.pixel(319, 199), 3);
    s.setPixel(400, 10, 1);  // outside the 320 pixels: ignored
    EXPECT_EQ(s.pixel(400, 10), 0);
    s.locate(1, 39);
    // "A" and "B" take columns 39 and 40, and "C" wraps, so writing follows the 40-column width
    // too.
    s.write("ABC");
    EXPECT_EQ(s.text(2, 1, 1), "C");
}

}  // namespace
}  // namespace quorbit
