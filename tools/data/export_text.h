#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quorbit {

// The pieces of text the exported files are made of. The program's files
// hold code page 437 bytes and dates of two-digit years; the exported files
// are UTF-8 with calendar dates, for other programs to read.

// The stored text in UTF-8, trailing blanks left out; every byte becomes
// the glyph the screen shows for it (a zero byte a blank).
std::string utf8Text(std::string_view stored);

// One CSV field: quoted (with its quotes doubled) when it holds a comma, a
// semicolon, a quote, a line break or blanks at either end.
std::string csvField(std::string_view text);

// A number in plain decimal notation, never an exponent, with as many
// digits as it takes to read back the same double ("0.1", "1000000000000"):
// what both CSV readers and plain-text accounting tools take. Nothing for
// NaN and the infinities.
std::optional<std::string> decimalText(double value);
// The same for the single-precision numbers of the portfolio: as many
// digits as it takes to read back the same single ("12.1", not
// "12.100000381469727").
std::optional<std::string> decimalText(float value);

// A figure of a transaction as the journal writes it, so that the import
// gives back every stored bit. The figures the program keeps are typed in
// single precision and stored widened to double: such a figure is written
// as the shortest decimal that reads back as that single ("9.95", not
// "9.949999809265137"). A double that is no single (a price worked out in
// double) is written with 17 significant digits ("9.9499999999999993"), or
// more where those end in zeros ("234.34000000000000341"), more than a
// single ever needs, and read back as the double. Readers may
// pad a decimal with zeros (hledger print writes every price with the most
// decimals of any), so zeros at the end of the decimals do not count.
// Nothing for NaN and the infinities.
inline constexpr int MostSingleDigits = 9;
std::optional<std::string> storedFigureText(double value);
// The significant digits of a decimal as written, zeros at the end of its
// decimals left out: "0.0150" has 2, "100" 3, "2.50000" 2.
int significantDigits(std::string_view decimal);

// The calendar date "YYYY-MM-DD" of a date in month/day/year order
// ("09/25/93"). Two-digit years 00 to 49 are 2000 to 2049, as the rate of
// return counts them. The program never checked the calendar, so a day
// beyond the end of its month is taken as the month's last day (02/30/93 is
// 1993-02-28); a month outside 1 to 12, or pairs that are not digits, give
// nothing.
std::optional<std::string> calendarDate(std::string_view monthDayYear);

}  // namespace quorbit
