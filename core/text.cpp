/*
 * Small text helpers that trim, change case, read a number from the front of a text and unwrap a
 * CSV field. They share no state. Most return a new string, but the CSV helper returns a view into
 * the caller's text, which must outlive it.
 */
#include "core/text.h"

#include <cmath>
#include <cstdlib>

namespace quorbit {

// Only a to z change, whatever the locale; other bytes pass through as they are.
std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::string withoutTrailingBlanks(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

std::string withoutBlanksAround(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string() : withoutTrailingBlanks(text.substr(start));
}

// Copies just the characters accepted as a number and hands those to strtod, so "12abc" gives 12
// and "inf" gives 0.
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
    if (!digits) return 0;
    // An exponent counts only when digits follow it ("1E1" is 10, "1E" is 1).
    if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
        std::size_t j = i + 1;
        // The exponent letter is rewritten as "e" because strtod does not know D: "1D2" becomes
        // "1e2", 100.
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        const std::size_t first = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') exponent += text[j++];
        if (j > first) number += exponent;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    // A number too large for a double, such as "1E999", also counts as 0.
    return std::isfinite(value) ? value : 0;
}

std::string_view csvFieldText(std::string_view field) {
    const std::size_t first = field.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    field = field.substr(first, field.find_last_not_of(" \t\r\n") - first + 1);
    // The length check keeps a lone quote from counting as both ends. One pair is removed, and
    // blanks inside it stay.
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        field = field.substr(1, field.size() - 2);
    return field;
}

}  // namespace quorbit
