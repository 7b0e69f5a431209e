#pragma once

namespace quorbit {

class App;

// From program start to the first menu: sets the title flag and mode code,
// builds the menu catalogue and shows the opening screens once.
void startProgram(App& app);
// The title screens, ending in the introductory menu.
void showOpeningScreens(App& app);

}  // namespace quorbit
