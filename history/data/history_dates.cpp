/*
 * Checks, parses, prints and counts calendar days. Parsing goes from text to digits to
 * isCalendarDay, which takes the month's length from daysInMonth, so a parsed date is one that
 * exists between 1900 and 2199. dayNumber turns a date into a day count without checking it first.
 */
#include "history/data/history_dates.h"

#include <cstdio>

namespace quorbit {
namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Digits only, so a sign or a blank gives nothing; parseIsoDate passes two or four characters, too
// few to overflow.
std::optional<int> digitsOf(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

int daysInMonth(int year, int month) {
    constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month out of range must be caught before it indexes Days.
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : Days[month - 1];
}

bool isCalendarDay(const CalendarDate& date) {
    return date.year >= 1900 && date.year <= 2199 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= daysInMonth(date.year, date.month);
}

std::optional<CalendarDate> parseIsoDate(std::string_view text) {
    if (text.size() > 10 && (text[10] == 'T' || text[10] == ' ')) text = text.substr(0, 10);
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = digitsOf(text.substr(0, 4));
    const auto month = digitsOf(text.substr(5, 2));
    const auto day = digitsOf(text.substr(8, 2));
    if (!year || !month || !day) return std::nullopt;
    const CalendarDate date{*year, *month, *day};
    if (!isCalendarDay(date)) return std::nullopt;
    return date;
}

std::string isoDate(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year % 10000, date.month % 100, date.day % 100);
    return text;
}

long dayNumber(const CalendarDate& date) {
    // The civil-from-days count of the proleptic Gregorian calendar, with
    // years starting in March so that the leap day falls at a year's end.
    const long year = date.month <= 2 ? date.year - 1 : date.year;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
    // The days before the month, counted from March: April gives 155 / 5 = 31, May 308 / 5 = 61.
    const long dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 1970-01-01 counts as year 1969: era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080, and
    // 584388 + 135080 - 719468 is 0.
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace quorbit
