#pragma once
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include "prices/price_register_menu.h"
#include "tests/support/scenario.h"

namespace quorbit::testing {

inline std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// The four bytes of a price as the register holds them.
inline std::string priceBytes(float price) {
    const auto bits = std::bit_cast<std::uint32_t>(price);
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

inline std::string tikRecord(const std::string& ticker, const std::string& name, float price = 0) {
    return padded(ticker, 5) + padded(name, 30) + priceBytes(price);
}

inline const std::string IbmUnpriced = tikRecord("IBM", "INTL MACHINES");

// A scenario in the data directory with the register holding the given
// bytes (no register file at all when there are none).
inline void withRegister(Scenario& s, const std::optional<std::string>& tik) {
    if (tik) s.writeFile("FOLIO/TIK", *tik);
    s.drive.changeDirectory("\\FOLIO");
}

// Starts at the price register menu.
inline void startAtRegisterMenu(Scenario& s, const std::optional<std::string>& tik) {
    withRegister(s, tik);
    s.runFrom(priceRegisterMenu);
}

inline std::string tik(const Scenario& s) { return s.readFile("FOLIO/TIK"); }

inline bool onIntroductoryMenu(const Scenario& s) {
    return s.shows(4, (14 + 67 - 17) / 2, "INTRODUCTORY MENU");
}
inline bool onPriceRegisterMenu(const Scenario& s) {
    return s.shows(6, (10 + 71 - 42) / 2, "STOCK PRICE UPDATE MENU - FOR ALL ACCOUNTS");
}

}  // namespace quorbit::testing
