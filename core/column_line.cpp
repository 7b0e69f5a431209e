#include "core/column_line.h"

namespace quorbit {

std::vector<std::string> paperLines(std::span<const ColumnPiece> texts) {
    std::vector<std::string> lines(1);
    for (const ColumnPiece& item : texts) {
        // Nothing to place: no blanks are printed for it.
        if (item.text.empty()) continue;
        const std::size_t before = item.column > 1 ? static_cast<std::size_t>(item.column - 1) : 0;
        if (lines.back().size() > before) lines.emplace_back();
        lines.back().resize(before, ' ');
        lines.back() += item.text;
    }
    return lines;
}

}  // namespace quorbit
