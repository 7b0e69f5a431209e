/*
 * Checks how DOS colours 0 to 15 become terminal colour pairs and attributes. The depth is chosen
 * from the colours and pairs on offer, a cell style gives the pair number and attributes for that
 * depth, and the pair number is turned back into its colours to see what would be shown. The loops
 * go through all 256 combinations to find pair numbers out of range or used twice.
 */
#include "platform/terminal/colour_plan.h"

#include <gtest/gtest.h>

#include <set>

namespace quorbit {
namespace {

// Goes by way of the pair number, so both directions of the mapping have to agree.
PairColours shown(ColourDepth depth, int pairs, int fg, int bg) {
    return coloursOfPair(depth, cellStyle(depth, pairs, fg, bg).pair);
}

TEST(ColourPlan, DepthFollowsWhatTheTerminalOffers) {
    EXPECT_EQ(colourDepth(true, 256, 65536), ColourDepth::Sixteen);
    EXPECT_EQ(colourDepth(true, 16, 256), ColourDepth::Sixteen);
    // Sixteen colours need 256 pairs; with only 64 the plan falls back to eight, and with fewer
    // still to none.
    EXPECT_EQ(colourDepth(true, 16, 64), ColourDepth::Eight);
    EXPECT_EQ(colourDepth(true, 8, 64), ColourDepth::Eight);
    EXPECT_EQ(colourDepth(true, 8, 8), ColourDepth::None);
    EXPECT_EQ(colourDepth(false, 256, 65536), ColourDepth::None);
}

TEST(ColourPlan, SixteenColoursMapDosOntoTerminalOrder) {
    const int pairs = 256;
    // DOS has blue in bit 0 and red in bit 2, the terminal the other way round. Swapping them
    // turns 14 (1110) into 11 (1011) and 9 (1001) into 12 (1100).
    EXPECT_EQ(shown(ColourDepth::Sixteen, pairs, 14, 9), (PairColours{11, 12}));  // yellow on bright blue
    EXPECT_EQ(shown(ColourDepth::Sixteen, pairs, 4, 1), (PairColours{1, 4}));     // red on blue
    EXPECT_EQ(shown(ColourDepth::Sixteen, pairs, 6, 3), (PairColours{3, 6}));     // brown on cyan
    EXPECT_EQ(shown(ColourDepth::Sixteen, pairs, 15, 8), (PairColours{15, 8}));
}

TEST(ColourPlan, SixteenColoursGiveEveryCombinationItsOwnPairWithin240) {
    constexpr ColourDepth depth = ColourDepth::Sixteen;
    std::set<int> used;
    for (int fg = 0; fg < 16; ++fg)
        for (int bg = 0; bg < 16; ++bg) {
            const CellStyle style = cellStyle(depth, 256, fg, bg);
            ASSERT_GE(style.pair, 1);
            ASSERT_LE(style.pair, definedPairs(depth, 256));
            EXPECT_EQ(coloursOfPair(depth, style.pair).background, terminalColour(bg, depth));
            // Text in the colour of its background cannot be seen, so it needs no pair of its own:
            // it uses one with the right background and hides the glyph. That leaves 256 - 16 =
            // 240 distinct pairs.
            EXPECT_EQ(style.hideGlyph, fg == bg);
            if (fg != bg) {
                EXPECT_EQ(coloursOfPair(depth, style.pair).foreground, terminalColour(fg, depth));
                EXPECT_TRUE(used.insert(style.pair).second) << fg << " on " << bg;
            }
        }
}

TEST(ColourPlan, EightColoursMakeBrightTextBoldAndBrightBackgroundsDim) {
    const CellStyle standard = cellStyle(ColourDepth::Eight, 64, 14, 9);
    EXPECT_TRUE(standard.bold);
    EXPECT_EQ(coloursOfPair(ColourDepth::Eight, standard.pair), (PairColours{3, 4}));
    const CellStyle whiteOnGrey = cellStyle(ColourDepth::Eight, 64, 15, 7);
    // Both colours come down to 7, so bold alone sets the text apart from its background.
    EXPECT_TRUE(whiteOnGrey.bold);
    EXPECT_EQ(coloursOfPair(ColourDepth::Eight, whiteOnGrey.pair), (PairColours{7, 7}));
    EXPECT_FALSE(cellStyle(ColourDepth::Eight, 64, 7, 15).bold);
}

TEST(ColourPlan, EightColoursStayWithinThePairsOnOffer) {
    for (int pairs : {64, 256})
        for (int fg = 0; fg < 16; ++fg)
            for (int bg = 0; bg < 16; ++bg) {
                const int pair = cellStyle(ColourDepth::Eight, pairs, fg, bg).pair;
                EXPECT_GE(pair, 1);
                EXPECT_LE(pair, definedPairs(ColourDepth::Eight, pairs)) << fg << " on " << bg;
            }
    // The one combination 63 pairs cannot hold: dark grey on black.
    const CellStyle grey = cellStyle(ColourDepth::Eight, 64, 8, 0);
    EXPECT_TRUE(grey.dim);
    EXPECT_EQ(coloursOfPair(ColourDepth::Eight, grey.pair), (PairColours{7, 0}));
    EXPECT_TRUE(cellStyle(ColourDepth::Eight, 65, 8, 0).bold);
}

TEST(ColourPlan, WithoutColoursColouredBackgroundsAreReversed) {
    EXPECT_TRUE(cellStyle(ColourDepth::None, 0, 0, 7).reverse);
    EXPECT_FALSE(cellStyle(ColourDepth::None, 0, 7, 0).reverse);
    EXPECT_TRUE(cellStyle(ColourDepth::None, 0, 15, 0).bold);
}

}  // namespace
}  // namespace quorbit
