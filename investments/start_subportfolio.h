#pragma once
#include <string_view>

namespace quorbit {

class App;

// Called by the header entry once a risk code has been accepted: when its
// second character names a subportfolio (1 to 9) that LIMITED does not hold
// yet, asks for the new subportfolio's name over the header screen (rows 7
// to 16) and adds it to the list with the risk code. Any other code leaves
// the screen and the list as they are. File errors are left to the trap of
// the caller. Throws FileError.
void startSubportfolio(App& app, std::string_view riskCode);

}  // namespace quorbit
