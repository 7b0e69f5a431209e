/*
 * Checks the table between code page 437 bytes and Unicode in both directions. Known stretches are
 * compared as text, then loops over the byte values make sure that no glyph is a control code and
 * that each byte except 0 can be found again from its glyph.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace quorbit {
namespace {

std::u32string glyphsOf(int first, int last) {
    std::u32string s;
    // The counter is an int because a byte could never pass 255 and end the loop.
    for (int c = first; c <= last; ++c) s += cp437ToUnicode(static_cast<std::uint8_t>(c));
    return s;
}

TEST(Cp437, ControlCodesShowTheirPictures) {
    EXPECT_EQ(glyphsOf(1, 31), U"☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼");
    EXPECT_EQ(cp437ToUnicode(127), U'⌂');
    EXPECT_EQ(cp437ToUnicode(0), U' ');
    EXPECT_EQ(cp437ToUnicode(255), U'\u00A0');
}

TEST(Cp437, UpperHalfHasTheLettersLinesAndSymbols) {
    EXPECT_EQ(glyphsOf(128, 143), U"ÇüéâäàåçêëèïîìÄÅ");
    EXPECT_EQ(glyphsOf(176, 223), U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀");
    EXPECT_EQ(glyphsOf(224, 254), U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■");
}

TEST(Cp437, NoByteReachesTheTerminalAsAControlCode) {
    for (int c = 0; c < 256; ++c) {
        const char32_t g = cp437ToUnicode(static_cast<std::uint8_t>(c));
        // Left out are the codes below 20, 7F and the range 80 to 9F, which a terminal may obey
        // instead of showing.
        EXPECT_TRUE(g >= 0x20 && g != 0x7f && !(g >= 0x80 && g < 0xa0)) << c;
    }
}

TEST(Cp437, EveryGlyphMapsBackToItsByte) {
    // Byte 0 is skipped: it shows as a blank, and a blank maps back to 32.
    for (int c = 1; c < 256; ++c)
        EXPECT_EQ(unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(c))), c) << c;
    EXPECT_EQ(unicodeToCp437(U' '), 32);
    EXPECT_EQ(unicodeToCp437(U'€'), std::nullopt);
    EXPECT_EQ(unicodeToCp437(U'\u2800'), std::nullopt);
}

}  // namespace
}  // namespace quorbit
