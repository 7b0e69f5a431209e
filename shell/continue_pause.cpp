#include "shell/continue_pause.h"

#include <string_view>

#include "shell/app.h"
#include "shell/console.h"

namespace quorbit {

namespace {
constexpr std::string_view ContinueText = "PRESS ANY KEY TO CONTINUE";
}  // namespace

void continuePause(App& app) {
    Screen& screen = app.screen();
    // A text that would wrap (or a line already full) starts on the next
    // line, so the place noted is really where the text begins and the
    // cursor can be put back there.
    if (screen.cursorColumn() + static_cast<int>(ContinueText.size()) - 1 > screen.textColumns())
        screen.newLine();
    const int row = screen.cursorRow();
    const int column = screen.cursorColumn();
    screen.write(ContinueText);
    waitForAnyKey(app);
    screen.locate(row, column);
}

}  // namespace quorbit
