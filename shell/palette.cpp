/*
 * Resets a screen to plain text, clearing last so the new colours fill it.
 */
#include "shell/palette.h"

namespace quorbit {

void startPlainScreen(Screen& screen, int border) {
    screen.setMode(DisplayMode::Text);
    screen.resetTextWindow();
    screen.setColours(palette::Standard);
    screen.setBorder(border);
    screen.clear();
}

}  // namespace quorbit
