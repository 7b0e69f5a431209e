#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace quorbit {

// The dates of the history: real calendar days from 1900 to 2199, the span
// the eight-digit record field and the program's own dates hold.
bool isCalendarDay(const CalendarDate& date);

// "2024-01-31" (a time after the date, as in "2024-01-31T16:00:00", is
// allowed and dropped); nothing for anything else or a day that does not
// exist.
std::optional<CalendarDate> parseIsoDate(std::string_view text);
std::string isoDate(const CalendarDate& date);

// Days since 1970-01-01 (negative before), so that ages of prices are a
// subtraction.
long dayNumber(const CalendarDate& date);

int daysInMonth(int year, int month);

}  // namespace quorbit
