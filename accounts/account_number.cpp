/*
 * Copies the numeric head of a typed text into a string for strtod to convert, and rounds a typed
 * number to a record.
 */
#include "accounts/account_number.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace quorbit {

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false;
    auto takeDigits = [&] {
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') number += text[i++], digits = true;
    };
    takeDigits();
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        takeDigits();
    }
    // A lone sign or point holds no digit, so "-." gives 0 here.
    if (!digits) return 0;
    const double value = std::strtod(number.c_str(), nullptr);
    // More digits than a double can hold convert to infinity, which becomes 0.
    return std::isfinite(value) ? value : 0;
}

long recordNumberOf(double typed) { return std::lrint(typed); }

}  // namespace quorbit
