/*
 * Checks how pixels drawn on a graphics screen are turned into block characters, one for each text
 * cell of eight by eight pixels. The first test lights parts of a single cell and reads its block;
 * the second reads whole rows, where text written to a cell takes the place of its pixels.
 */
#include "platform/pixel_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorbit {
namespace {

// The cell of row 2, column 3 covers pixels 16..23 across and 8..15 down.
constexpr int X = 16, Y = 8;

// Both corners are included: 0, 0, 7, 7 fills the cell and 5, 5, 5, 5 is one pixel.
struct Box {
    int x0, y0, x1, y1;  // filled, relative to the cell
};

TEST(PixelBlocks, TheLitQuartersOfACellChooseItsBlock) {
    // A quarter has 16 pixels. The bar's end 0, 3, 4, 6 lights 12 of them at the lower left, which
    // is enough, and 3 at the lower right; no block here shows a single quarter, so the lower half
    // is chosen. With 0, 3, 1, 6 only 6 are lit and the cell stays blank.
    const struct {
        const char* what;
        std::vector<Box> boxes;
        std::uint8_t block;
    } cases[] = {
        {"nothing", {}, ' '},
        {"all", {{0, 0, 7, 7}}, 0xDB},
        {"a bar low in the cell, as the risk chart's", {{0, 3, 7, 6}}, 0xDC},
        {"a bar's end over half a quarter", {{0, 3, 4, 6}}, 0xDC},
        {"a bar's end under half a quarter", {{0, 3, 1, 6}}, ' '},
        {"the upper half", {{0, 0, 7, 3}}, 0xDF},
        {"the left half", {{0, 0, 3, 7}}, 0xDD},
        {"the right half", {{4, 0, 7, 7}}, 0xDE},
        {"three quarters", {{0, 0, 7, 3}, {0, 4, 3, 7}}, 0xDB},
        {"one pixel", {{5, 5, 5, 5}}, ' '},
    };
    for (const auto& c : cases) {
        // A new screen for each case, so no pixels are left from the one before.
        Screen screen;
        screen.setMode(DisplayMode::Graphics640);
        for (const Box& b : c.boxes) screen.rectangle(X + b.x0, Y + b.y0, X + b.x1, Y + b.y1, 4, true);
        EXPECT_EQ(pixelBlock(screen, 2, 3), c.block) << c.what;
        EXPECT_EQ(pixelBlock(screen, 2, 4), ' ') << c.what << ": the next cell";
    }
}

TEST(PixelBlocks, TextStandsOverPixelsAndTheTextModeHasNone) {
    Screen screen;
    screen.setMode(DisplayMode::Graphics640);
    screen.rectangle(0, Y, 8 * 80 - 1, Y + 7, 4, true);
    screen.locate(2, 2);
    screen.write("AB");
    std::string expected(80, '\xDB');
    // Column 2 of the screen is index 1 of the string.
    expected.replace(1, 2, "AB");
    EXPECT_EQ(rowTextWithPixels(screen, 2), expected);
    EXPECT_EQ(rowTextWithPixels(screen, 1), std::string(80, ' '));

    // In the four-colour mode a text cell is eight pixels wide as well.
    screen.setMode(DisplayMode::Graphics320);
    // Pixels 8 to 15 are the second cell. The row's text is still 80 characters long, though 320
    // pixels fill only 40 cells.
    screen.rectangle(8, 0, 15, 7, 1, true);
    EXPECT_EQ(rowTextWithPixels(screen, 1), " \xDB" + std::string(78, ' '));

    Screen text;
    text.locate(1, 1);
    text.write("PLAIN");
    EXPECT_EQ(rowTextWithPixels(text, 1), text.rowText(1));
}

}  // namespace
}  // namespace quorbit
