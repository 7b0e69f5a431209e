#include "networth/statement_columns.h"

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
        const auto start = static_cast<std::size_t>(piece.column - 1);
        if (line.size() < start) line.resize(start, ' ');
        line += piece.text;
    }
    return line;
}

}  // namespace quorbit
