#pragma once
#include <algorithm>
#include <string>
#include <string_view>

namespace quorbit {

// Text helpers every part of the program uses on typed and stored texts.

// Only the letters a-z change; other bytes (code page 437 included) stay.
std::string upperCase(std::string_view text);
std::string withoutTrailingBlanks(std::string_view text);
// Without blanks at either end.
std::string withoutBlanksAround(std::string_view text);
// A field of a line of CSV: without blanks, tabs and line ends at either
// end, and without the quotes around it.
std::string_view csvFieldText(std::string_view field);
// The number a text starts with, as a BASIC reader takes it: blanks, a
// sign, digits, a decimal part and an exponent ("1E1" is 10); whatever
// follows is ignored, and a text that does not start with a number reads
// as 0 ("12AB" is 12, ":" is 0).
double leadingNumber(std::string_view text);

// The first line of a text (without its line feed), taken off the front:
// reading a whole file line by line without copying it.
inline std::string_view takeLine(std::string_view& text) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

}  // namespace quorbit
