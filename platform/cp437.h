#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace quorbit {

// The glyph a code page 437 byte shows on screen. Every byte has a visible
// glyph: the control bytes 1-31 and 127 show their pictures (smileys, arrows,
// the house), 0 is a blank and 255 a no-break space, so no byte written to
// the screen can ever reach the terminal as a control code.
char32_t cp437ToUnicode(std::uint8_t code);

// The code page 437 byte that shows this glyph, or nothing when the code
// page has no such glyph. Plain ASCII maps to itself.
std::optional<std::uint8_t> unicodeToCp437(char32_t glyph);

// A glyph in UTF-8, appended to a text (code page 437 holds only glyphs of
// the Basic Multilingual Plane, so three bytes at most).
void appendUtf8(std::string& out, char32_t glyph);

}  // namespace quorbit
