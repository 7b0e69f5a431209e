#pragma once
#include <string>
#include <string_view>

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
// The screen while paper output runs: "PRINTING" for 4 seconds.
void printingNotice(App& app);

// The text with every control byte (0-31, 127) turned into a blank.
std::string printable(std::string_view text);

}  // namespace quorbit
