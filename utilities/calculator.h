#pragma once

namespace quorbit {

class App;

// The calculator of F7: a box in the middle of the screen, taken from the
// keyboard until X. It keeps nothing between calls. On leaving it clears
// the screen and gives F1 back; whoever called it draws its own screen
// again.
void calculatorScreen(App& app);

}  // namespace quorbit
