#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/column_line.h"
#include "shell/transfer.h"

namespace quorbit {

class App;
class Screen;

// What the report screens and printed forms share.

// The texts at their columns from the cursor on, on the current screen
// line; no line end.
void writeColumns(Screen& screen, std::span<const ColumnPiece> texts);
// The texts at their columns as one printed line (more when a figure too
// wide pushes the rest on), each ended by carriage return and line feed.
void printColumns(App& app, std::span<const ColumnPiece> texts);
void printEmptyLines(App& app, int count);

// The text that stands at the column of a damaged record's first figure,
// in place of all its figures.
ColumnPiece damagedRecordPiece(int column);

// A gain or loss figure at a column of the current line: black on white
// when it is 0 or more, red on white when negative; the standard colours
// follow.
void writeGain(Screen& screen, int column, float gain, std::string_view mask);

// Today's date as the report headings show it: MM-DD-YYYY.
std::string reportDate(App& app);

// Runs the paper output of a report. A printer that stops taking the
// report shows "PRINTER NOT ON LINE" and the account master menu follows;
// what was printed stays printed and no file is touched.
void whilePrinting(const std::function<void()>& output);
// The same for a report of a program whose hub is elsewhere: after the
// message, afterFault follows.
void whilePrinting(const std::function<void()>& output, const ScreenFn& afterFault);

// The error trap of the report menus: a failed file operation shows
// "UNKNOWN ERROR" and leads back to the account master menu.
void installReportErrorTrap(App& app);

}  // namespace quorbit
