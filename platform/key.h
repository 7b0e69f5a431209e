#pragma once
#include <cstdint>

namespace quorbit {

// A key press as the program sees it: an ordinary code page 437 code, or an
// extended key (code 0 followed by a scan code), the way a PC keyboard
// delivers them.
struct Key {
    std::uint8_t code = 0;
    std::uint8_t scan = 0;

    static constexpr Key ordinary(std::uint8_t c) { return Key{c, 0}; }
    static constexpr Key extended(std::uint8_t s) { return Key{0, s}; }

    constexpr bool isExtended() const { return code == 0; }
    constexpr bool operator==(const Key&) const = default;
};

namespace scan {
inline constexpr std::uint8_t F1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t F10 = 68;
inline constexpr std::uint8_t Home = 71;
inline constexpr std::uint8_t Up = 72;
inline constexpr std::uint8_t PgUp = 73;
inline constexpr std::uint8_t Left = 75;
inline constexpr std::uint8_t Right = 77;
inline constexpr std::uint8_t End = 79;
inline constexpr std::uint8_t Down = 80;
inline constexpr std::uint8_t PgDn = 81;
inline constexpr std::uint8_t Ins = 82;
inline constexpr std::uint8_t Del = 83;
}  // namespace scan

namespace keycode {
inline constexpr std::uint8_t Backspace = 8;
inline constexpr std::uint8_t Tab = 9;
inline constexpr std::uint8_t Enter = 13;
inline constexpr std::uint8_t Escape = 27;
}  // namespace keycode

// The function key number 1..10 of a key, or 0 when it is not a function key.
constexpr int functionKeyNumber(Key k) {
    return (k.isExtended() && k.scan >= scan::F1 && k.scan <= scan::F10) ? k.scan - scan::F1 + 1 : 0;
}
constexpr Key functionKey(int n) { return Key::extended(static_cast<std::uint8_t>(scan::F1 + n - 1)); }

}  // namespace quorbit
