#pragma once
#include <string>

namespace quorbit::testing {

// The stored date (month/day/year) of the 15th of a month counted from
// January 1990: month 0 is "01/15/90", month 12 "01/15/91".
inline std::string dateOfMonth(int month) {
    const int monthOfYear = month % 12 + 1;
    const int year = (90 + month / 12) % 100;
    std::string text = "  /15/  ";
    text[0] = static_cast<char>('0' + monthOfYear / 10);
    text[1] = static_cast<char>('0' + monthOfYear % 10);
    text[6] = static_cast<char>('0' + year / 10);
    text[7] = static_cast<char>('0' + year % 10);
    return text;
}

}  // namespace quorbit::testing
