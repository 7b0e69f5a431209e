#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit {

class App;

// What every printed report sends. Texts are made safe for the printer:
// a control byte from a data file (a name, a comment, a note) goes out as a
// blank, so only the program's own control sequences reach the device.

// A line (ended by carriage return and line feed).
void printLine(App& app, std::string_view piece = {});
// Control bytes exactly as given, for the printer set-up's own sequences.
void printControl(App& app, std::string_view bytes);
// Ends a printed report: a form feed.
void pageEject(App& app);
// Body lines a printed page holds below its heading, as the other printed
// reports page.
inline constexpr std::size_t PrintedBodyLinesPerPage = 45;
// A report already laid out as lines: the heading, the body lines with a
// new page (form feed, the heading again) after every page of them, and the
// form feed that ends the report.
void printPages(App& app, const std::vector<std::string>& heading, const std::vector<std::string>& body);
// The screen while paper output runs: "PRINTING" for 4 seconds.
void printingNotice(App& app);

// The text with every control byte (0-31, 127) turned into a blank.
std::string printable(std::string_view text);

}  // namespace quorbit
