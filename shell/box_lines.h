#pragma once
#include <string>
#include <string_view>

namespace quorbit {

// The lines of the boxes the screens draw, in code page 437's box-drawing
// characters: a rule is a left corner, the fill repeated, a right corner.
struct RuleStyle {
    char left;
    char fill;
    char right;
};

inline constexpr RuleStyle SingleTop{'\xDA', '\xC4', '\xBF'};              // ┌─┐
inline constexpr RuleStyle SingleBottom{'\xC0', '\xC4', '\xD9'};           // └─┘
inline constexpr RuleStyle SingleSeparator{'\xC3', '\xC4', '\xB4'};        // ├─┤
inline constexpr RuleStyle TitleSeparator{'\xC6', '\xCD', '\xB5'};         // ╞═╡
inline constexpr RuleStyle DoubleTop{'\xC9', '\xCD', '\xBB'};              // ╔═╗
inline constexpr RuleStyle DoubleBottom{'\xC8', '\xCD', '\xBC'};           // ╚═╝
inline constexpr RuleStyle DoubleRuleSingleSides{'\xD5', '\xCD', '\xB8'};  // ╒═╕
inline constexpr RuleStyle DoubleSideSeparator{'\xC7', '\xC4', '\xB6'};    // ╟─╢
inline constexpr char SingleSide = '\xB3';                                 // │
inline constexpr char DoubleSide = '\xBA';                                 // ║

// The corners with `inside` fill characters between them.
inline std::string ruleLine(const RuleStyle& style, int inside) {
    return style.left + std::string(static_cast<std::size_t>(inside > 0 ? inside : 0), style.fill) +
           style.right;
}

// A text between two sides.
inline std::string framedLine(char side, std::string_view text) { return side + std::string(text) + side; }

}  // namespace quorbit
