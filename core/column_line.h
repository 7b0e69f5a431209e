#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit {

// A report line laid out by columns (1-based), the same on the screen and on
// paper: each piece starts at its column, blanks fill the gap. A piece whose
// column the line has already passed follows at once, so no text is lost.
class ColumnLine {
public:
    ColumnLine& at(int column, std::string_view piece) {
        const auto start = static_cast<std::size_t>(column > 1 ? column - 1 : 0);
        if (text_.size() < start) text_.resize(start, ' ');
        text_ += piece;
        return *this;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The same described as texts at columns, for printed reports: there a
// text whose column is passed starts a new line instead (see paperLines).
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
