/*
 * Writes the hint lines, the F1 help box and the account line that menus show around their own
 * box. Each function sets the colours it needs and leaves them in force, so a caller that wants
 * others must set them afterwards. The help box changes the border as well.
 */
#include "shell/hint_lines.h"
#include "shell/box_lines.h"
#include "shell/palette.h"

#include <string>

#include "shell/app.h"
#include "shell/console.h"

namespace quorbit {
namespace {

constexpr std::string_view HelpTexts[] = {
    "    The F1 key provides escape to the most logical menu.    ",
    " It is operative any time when the cursor is not in a menu. ",
    " You must sometimes follow by pressing ENTER to get action. ",
};

}  // namespace

void writeIntroductoryHintLine(App& app) {
    app.screen().setColours(palette::Prompt);
    writeAt(app, 20, 17, " GENERAL NOTE PAD - F3          CALCULATOR - F7 ");
}

void writeF1HelpBox(App& app) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.setBorder(palette::StandardBorder);
    // Each help text is 60 characters, the same as the fill of the rules, so the sides line up at
    // columns 10 and 71. A text of another length would shift the right side.
    writeAt(app, 21, 10, ruleLine(DoubleTop, 60));
    for (int i = 0; i < 3; ++i) writeAt(app, 22 + i, 10, framedLine(DoubleSide, HelpTexts[i]));
    writeAt(app, 25, 10, ruleLine(DoubleBottom, 60));
}

void writeAccountMasterHintLine(App& app) {
    app.screen().setColours(palette::Prompt);
    writeAt(app, 24, 2, " INVESTMENT LIST (F4)   PORTFOLIO LIST (F2)   CALCULATOR (F7)   NOTE PAD (F3) ");
}

void writeAccountStatusLine(App& app, int row, int column) {
    app.screen().setColours(palette::Standard);
    writeAt(app, row, column, "YOU ARE IN THE ACCOUNT OF -- " + app.state.accountName);
}

}  // namespace quorbit
