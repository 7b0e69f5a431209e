#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit {

// A report line described as texts at columns (1-based), laid out once for
// the screen and once for paper.
struct ColumnPiece {
    int column;
    std::string text;
};

// The printed line(s) of the texts, in order: blanks up to each text's
// column; a text whose column the line has already passed (a figure too
// wide for its mask pushes what follows) goes to that column of a new line,
// so nothing is ever printed over. An empty text adds nothing, not even
// the blanks before it.
std::vector<std::string> paperLines(std::span<const ColumnPiece> texts);

}  // namespace quorbit
