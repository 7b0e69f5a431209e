/*
 * Draws a single-line frame around the given lines, as wide as the longest, with a blank column on
 * either side. Shorter lines are padded so that the right edge stays straight.
 */
#include "irr/framed_box.h"

#include <string>

#include "shell/app.h"
#include "shell/box_lines.h"
#include "shell/console.h"

namespace quorbit {

void drawFramedBox(App& app, int row, int column, std::initializer_list<std::string_view> lines) {
    std::size_t width = 0;
    for (const std::string_view line : lines) width = std::max(width, line.size());
    const int inside = static_cast<int>(width);
    writeAt(app, row++, column, " " + ruleLine(SingleTop, inside) + " ");
    for (const std::string_view line : lines) {
        std::string text(line);
        text.resize(width, ' ');
        writeAt(app, row++, column, " " + framedLine(SingleSide, text) + " ");
    }
    writeAt(app, row, column, " " + ruleLine(SingleBottom, inside) + " ");
    // The cursor goes to the row below the frame, or stays on the last screen row when the frame
    // reaches it.
    app.screen().locate(row + 1 <= Screen::Rows ? row + 1 : Screen::Rows, 1);
}

}  // namespace quorbit
