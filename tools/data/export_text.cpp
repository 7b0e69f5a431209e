/*
 * Turns stored text, numbers and dates into the text of the exported files. Decoding to UTF-8 and
 * quoting for CSV are separate steps. Numbers go through std::to_chars, which gives the shortest
 * decimal that reads back the same, except for doubles that are no single, which storedFigureText
 * writes digit by digit until they can be told apart.
 */
#include "tools/data/export_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/text.h"
#include "platform/cp437.h"
#include "utilities/data/dates.h"

namespace quorbit {

std::string utf8Text(std::string_view stored) {
    std::string out;
    for (const char byte : withoutTrailingBlanks(stored)) {
        const char32_t glyph = byte == '\0' ? U' ' : cp437ToUnicode(static_cast<std::uint8_t>(byte));
        appendUtf8(out, glyph);
    }
    // Zero bytes at the end became blanks in the loop, so the result is trimmed a second time.
    return withoutTrailingBlanks(out);
}

std::string csvField(std::string_view text) {
    const bool quoted = text.find_first_of(",;\"\r\n") != std::string_view::npos ||
                        (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quoted) return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::optional<std::string> decimalText(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    if (value == 0) return "0";
    // The largest doubles take 309 digits and the smallest some 326 characters, so 400 hold any of
    // them.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc{}) return std::nullopt;
    return std::string(buffer, result.ptr);
}

std::optional<std::string> decimalText(float value) {
    if (!std::isfinite(value)) return std::nullopt;
    if (value == 0) return "0";
    char buffer[100];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc{}) return std::nullopt;
    return std::string(buffer, result.ptr);
}

int significantDigits(std::string_view decimal) {
    if (decimal.find('.') != std::string_view::npos)
        while (!decimal.empty() && (decimal.back() == '0' || decimal.back() == '.')) {
            // Stopping at the point keeps the zeros before it: "100.0" is cut to "100" and counts
            // 3.
            const bool point = decimal.back() == '.';
            decimal.remove_suffix(1);
            if (point) break;
        }
    int count = 0;
    bool leading = true;
    for (const char c : decimal) {
        if (c < '0' || c > '9') continue;
        if (leading && c == '0') continue;
        leading = false;
        ++count;
    }
    return count;
}

std::optional<std::string> storedFigureText(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const auto single = static_cast<float>(value);
    // A single 9.95 widened to double passes this test; the double nearest to 9.95 does not.
    if (static_cast<double>(single) == value) return decimalText(single);
    // Seventeen significant digits always read back as the same double;
    // where they end in zeros (234.34000000000000) more digits of the exact
    // binary value follow, so the decimal can never be taken for a single's.
    int decimals = std::max(0, 16 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
    char text[1200];
    for (;; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        if (significantDigits(text) > MostSingleDigits || decimals > 1070) return std::string(text);
    }
}

std::optional<std::string> calendarDate(std::string_view monthDayYear) {
    const std::optional<CalendarDate> date = calendarDateOf(monthDayYear);
    if (!date) return std::nullopt;
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date->year, date->month, date->day);
    return std::string(text);
}

}  // namespace quorbit
