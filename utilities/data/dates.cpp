#include "utilities/data/dates.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>

#include "core/text.h"

namespace quorbit {

std::string monthDayFullYear(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month % 100, date.day % 100, date.year % 10000);
    return text;
}
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigitsAt(std::string_view text, std::initializer_list<std::size_t> positions) {
    for (std::size_t p : positions)
        if (!isDigit(text[p])) return false;
    return true;
}

// The account whose sample files were written in month/day/year order.
constexpr std::string_view TutorialAccount = "TUTORIAL";

}  // namespace

std::string_view dateStyleSample(char dateStyle) {
    for (const DateStyleSample& s : DateStyleSamples)
        if (s.style == dateStyle) return s.sample;
    return {};
}

std::optional<std::string> checkDateText(std::string_view typed) {
    const std::string text = withoutTrailingBlanks(typed);
    if (text.size() == DateLength && allDigitsAt(text, {0, 1, 3, 4, 6, 7})) return std::string(text);
    if (text.size() == 6 && allDigitsAt(text, {0, 1, 2, 3, 4, 5})) {
        std::string date = text.substr(0, 2);
        date += '/';
        date += text.substr(2, 2);
        date += '/';
        date += text.substr(4, 2);
        return date;
    }
    return std::nullopt;
}

namespace {

// The date's three digit pairs in another order, joined by "/": pair i of
// the result is pair order[i] of the date. A date of another length is
// taken as blank-padded (or cut), so a damaged field never reads out of range.
std::string withPairs(std::string_view date, const std::array<std::size_t, 3>& order) {
    std::string padded(date.substr(0, DateLength));
    padded.resize(DateLength, ' ');
    const std::string_view v = padded;
    return std::string(v.substr(3 * order[0], 2)) + '/' + std::string(v.substr(3 * order[1], 2)) + '/' +
           std::string(v.substr(3 * order[2], 2));
}

std::string padded(std::string_view date) {
    std::string text(date.substr(0, DateLength));
    text.resize(DateLength, ' ');
    return text;
}

}  // namespace

std::string toMonthDayYear(std::string_view date, char dateStyle) {
    switch (dateStyle) {
        case '2': return withPairs(date, {1, 0, 2});  // day, month, year
        case '3': return withPairs(date, {1, 2, 0});  // year, month, day
        default: return padded(date);
    }
}

std::string fromMonthDayYear(std::string_view date, char dateStyle) {
    switch (dateStyle) {
        case '2': return withPairs(date, {1, 0, 2});
        case '3': return withPairs(date, {2, 0, 1});
        default: return padded(date);
    }
}

char storedDateStyle(char dateStyle, std::string_view accountName) {
    return withoutTrailingBlanks(accountName) == TutorialAccount ? '1' : dateStyle;
}

std::string toMonthDayYear(std::string_view date, char dateStyle, std::string_view accountName) {
    return toMonthDayYear(date, storedDateStyle(dateStyle, accountName));
}

DatePairPlaces storedDatePlaces(char storedStyle) {
    const std::string probe = toMonthDayYear("01234567", storedStyle);
    auto at = [&](std::size_t i) { return static_cast<std::size_t>(probe[i] - '0'); };
    return DatePairPlaces{at(0), at(3), at(6)};
}

}  // namespace quorbit
