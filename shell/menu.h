#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace quorbit {

// A menu is data: a header that fixes the title, the box and the colours,
// and its lines. show menu draws it and lets the user choose (menu_engine.h).
struct MenuHeader {
    std::string_view title;
    std::int16_t lineCount;
    std::int16_t topRow;
    std::int16_t leftColumn;
    std::int16_t rightColumn;
    std::int16_t textColour;
    std::int16_t backgroundColour;
    std::int16_t highlightTextColour;
    std::int16_t highlightBackgroundColour;
};

struct MenuLine {
    std::string_view text;     // as shown; a blank line is all spaces
    char key;                  // upper case letter or digit
    std::int16_t keyPosition;  // 1-based position of the key in the text; 0 = blank line

    constexpr bool blank() const { return keyPosition == 0; }
};

struct Menu {
    MenuHeader header;
    std::vector<MenuLine> lines;
};

}  // namespace quorbit
