#pragma once
#include <string>

#include "shell/menu.h"

namespace quorbit {

class App;

// Draws the menu over whatever is on the screen and lets the user choose a
// line: the arrows move the bar (skipping blank lines, wrapping at the ends),
// Enter takes the line under the bar, a key letter or digit (either case)
// takes its line at once; anything else rings the bell.
//
// On entry `choice` names the line the bar starts on; a choice that names no
// earlier line starts it on the last line, the way out. On return `choice`
// holds the key of the chosen line and the colours are 7 on 0.
//
// Armed function keys act as on every single-key wait: an escape action
// leaves the menu for good; a pop-up action runs, then the menu is drawn
// again and waits on where it was.
void showMenu(App& app, const Menu& menu, std::string& choice);

}  // namespace quorbit
