#pragma once
#include <string_view>

namespace quorbit {

// The number a text starts with, as a BASIC reader takes it: blanks, a
// sign, digits and a decimal part; whatever follows is ignored, and a text
// that does not start with a number reads as 0 ("12AB" is 12, ":" is 0).
double leadingNumber(std::string_view text);

// The record a typed number stands for: the nearest whole number, halves
// to the even one. Callers have checked that it lies inside the list.
long recordNumberOf(double typed);

}  // namespace quorbit
