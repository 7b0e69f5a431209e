/*
 * Blanking the work area and reading a field both set the screen colours themselves, and both
 * leave the standard ones for whatever is written next.
 */
#include "investments/header_entry_screen.h"

#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {

void clearWorkArea(App& app) {
    app.screen().setColours(palette::Standard);
    for (int row = 9; row <= 19; ++row) writeAt(app, row, 1, std::string(Screen::Columns, ' '));
}

std::string readEntryField(App& app, int row, int column, int width, int longest) {
    Screen& screen = app.screen();
    screen.setColours(palette::Prompt);
    writeAt(app, row, column, std::string(static_cast<std::size_t>(width), ' '));
    // Typing starts at the field's first column, over the blanks just written.
    screen.locate(row, column);
    std::string typed = lineEntry(app, "", false, longest);
    screen.setColours(palette::Standard);
    return typed;
}

}  // namespace quorbit
