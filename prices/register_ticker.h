#pragma once
#include <string>

namespace quorbit {

class App;

// The one routine behind the choices "0", "4" and "5" of the price register
// menu and the automatic entry of a new investment's ticker. With the mode
// code 2 (creating an investment) or 6 (changing an investment header) it
// empties the choice, does the automatic entry and returns; the choices "0",
// "4" and "5" go on to their screens and do not return.
void registerTicker(App& app, std::string& choice);

// The automatic entry: the current investment's ticker (made upper case in
// the shared state too) and name go into the register unless the ticker is
// blank or already there. Nothing is shown, and the current directory (the
// account's) is the same afterwards. True when the ticker was added.
bool registerInvestmentTicker(App& app);

}  // namespace quorbit
