#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace quorbit {

// A date is eight characters: three pairs of digits in the order of the
// installed date style, with one separator between the pairs ("09/25/93").
inline constexpr std::size_t DateLength = 8;

struct DateStyleSample {
    char style;
    std::string_view sample;
};

// The formats shown to the user for each date style.
inline constexpr std::array<DateStyleSample, 3> DateStyleSamples{{
    {'1', "09/25/93  or 092593 "},  // month, day, year
    {'2', "25/09/93  or 250993 "},  // day, month, year
    {'3', "93/09/25  or 930925 "},  // year, month, day
}};

// Today's date as the headings of the screens, reports and the statement
// show it, whatever the date style: month, day and all four digits of the
// year ("01-15-1993").
std::string monthDayFullYear(const CalendarDate& date);

// The sample for a date style; empty for a style that is not installed.
std::string_view dateStyleSample(char dateStyle);

// The date a typed text stands for: eight characters with digits in the
// pairs (the separators may be anything) are taken as they are; six digits
// get "/" between the pairs. Trailing blanks are not part of the date.
// There is no calendar check. Anything else is no date.
std::optional<std::string> checkDateText(std::string_view typed);

// A date rearranged into month/day/year order for computation, by the date
// style it was typed in. Dates kept in the files of the TUTORIAL account are
// already in that order whatever the installed style, so they stay as they
// are; pass the account's name (trailing blanks do not matter) for a date
// read from a file. A text that is not eight characters long is taken as
// padded with blanks (or cut), so a damaged field never reads out of range.
std::string toMonthDayYear(std::string_view date, char dateStyle, std::string_view accountName);
// The style the dates stored in an account's files are in: month/day/year
// in the TUTORIAL account, else the installed style.
char storedDateStyle(char dateStyle, std::string_view accountName);
// A date the user has just typed: always rearranged by the installed style.
std::string toMonthDayYear(std::string_view date, char dateStyle);
// The calendar date of a date in month/day/year order ("09/25/93"). The
// files keep two-digit years: 00 to 49 are 2000 to 2049 and 50 to 99 are
// 1950 to 1999, as the rate of return counts them. The program never
// checked the calendar, so a day beyond the end of its month is taken as
// the month's last day (02/30/93 is 1993-02-28) and day 00 as the 1st; a
// month outside 1 to 12, or pairs that are not digits, give nothing.
// Defined below, in the header: it runs for every date of every report,
// and a call returning the optional through memory cost more than the parse.
inline std::optional<CalendarDate> calendarDateOf(std::string_view monthDayYear);

// Where the month, day and year pairs of a date start: month/day/year
// order, or the order a style stores them in (storedDatePlaces, worked out
// by toMonthDayYear so the rule stays in one place), for readers that parse
// every stored date where it lies instead of rearranging a copy.
struct DatePairPlaces {
    std::size_t month;
    std::size_t day;
    std::size_t year;
};
inline constexpr DatePairPlaces MonthDayYearPlaces{0, 3, 6};
DatePairPlaces storedDatePlaces(char storedStyle);
// calendarDateOf for the pairs at those places (always inline: returned
// through memory, the date costs more than its parse).
[[gnu::always_inline]] inline std::optional<CalendarDate> calendarDateAt(std::string_view date,
                                                                         const DatePairPlaces& places);

// The other way: a month/day/year date written in the installed style for
// showing it, with "/" between the pairs.
std::string fromMonthDayYear(std::string_view date, char dateStyle);

namespace date_parts {

// The two digits at a place as a number, -1 when they are not two digits.
inline int pairAt(std::string_view text, std::size_t at) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.size() < at + 2 || !digit(text[at]) || !digit(text[at + 1])) return -1;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

inline int daysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leapYear ? 29 : Days[month - 1];
}

// The pairs at the places of month, day and year: -1 for any that is not two
// digits.
inline std::optional<CalendarDate> calendarDateOfPairs(int month, int day, int year) {
    if (day < 0 || year < 0 || month < 1 || month > 12) return std::nullopt;
    const int fullYear = year < 50 ? 2000 + year : 1900 + year;
    // Every month has 28 days: the length of the month is looked up only
    // for a day beyond them.
    if (day <= 28) return CalendarDate{fullYear, month, day < 1 ? 1 : day};
    const int lastDay = daysInMonth(fullYear, month);
    return CalendarDate{fullYear, month, day > lastDay ? lastDay : day};
}

}  // namespace date_parts

[[gnu::always_inline]] inline std::optional<CalendarDate> calendarDateAt(std::string_view date,
                                                                         const DatePairPlaces& places) {
    using date_parts::pairAt;
    return date_parts::calendarDateOfPairs(pairAt(date, places.month), pairAt(date, places.day),
                                           pairAt(date, places.year));
}

inline std::optional<CalendarDate> calendarDateOf(std::string_view monthDayYear) {
    return calendarDateAt(monthDayYear, MonthDayYearPlaces);
}

}  // namespace quorbit
