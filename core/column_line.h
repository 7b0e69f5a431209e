#pragma once
#include <string>
#include <string_view>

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

}  // namespace quorbit
