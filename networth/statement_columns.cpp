/*
 * Places text at columns counted from 1, either on the screen or in a string for print-outs, and
 * formats the statement's date.
 */
#include "networth/statement_columns.h"

#include <cstdio>

#include "platform/clock.h"
#include "platform/screen.h"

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
        // Column 1 is offset 0: after "ab", a piece at column 5 pads the line to 4 characters and
        // starts as the fifth.
        const auto start = static_cast<std::size_t>(piece.column - 1);
        if (line.size() < start) line.resize(start, ' ');
        line += piece.text;
    }
    return line;
}

std::string statementDate(const Clock& clock) {
    const CalendarDate today = clock.today();
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", today.month % 100, today.day % 100,
                  today.year % 10000);
    return text;
}

}  // namespace quorbit
