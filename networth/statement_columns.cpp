/*
 * Places pieces of text at their columns, on the screen by moving the cursor and for the printer
 * by padding a string.
 */
#include "networth/statement_columns.h"

#include "platform/clock.h"
#include "platform/screen.h"
#include "utilities/data/dates.h"

namespace quorbit {

void printColumns(Screen& screen, std::initializer_list<ColumnText> pieces) {
    for (const ColumnText& piece : pieces) {
        screen.moveToColumn(piece.column);
        screen.print(piece.text);
    }
    screen.newLine();
}

std::string columnLine(std::initializer_list<ColumnText> pieces) {
    std::string line;
    for (const ColumnText& piece : pieces) {
        // Columns start at 1: column 53 pads the line to 52 characters. A column of 0 would turn
        // into a huge size.
        const auto start = static_cast<std::size_t>(piece.column - 1);
        if (line.size() < start) line.resize(start, ' ');
        line += piece.text;
    }
    return line;
}

std::string statementDate(const Clock& clock) { return monthDayFullYear(clock.today()); }

}  // namespace quorbit
