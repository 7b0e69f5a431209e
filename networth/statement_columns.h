#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace quorbit {

class Clock;
class Screen;

// A piece of a line of the net worth screens and print-outs, at its column.
struct ColumnText {
    int column;
    std::string_view text;
};

// The pieces on the current screen line, each moved to its column (a line
// already past a column carries on at that column of the next line), then
// the line ended.
void printColumns(Screen& screen, std::initializer_list<ColumnText> pieces);
// The same pieces as one printed line: blanks up to each column; a piece
// that finds the line already past its column follows right after.
std::string columnLine(std::initializer_list<ColumnText> pieces);

// The date of the statement, as every heading shows today.
std::string statementDate(const Clock& clock);

// A run of one character, for the rules under the headings.
inline std::string rule(char c, int length) { return std::string(static_cast<std::size_t>(length), c); }

// The two-amount columns of every net worth figure and their mask.
inline constexpr int LowerColumn = 53;
inline constexpr int MarketColumn = 67;
inline constexpr std::string_view AmountMask = "##,###,###.##";

}  // namespace quorbit
