#pragma once

namespace quorbit {

class App;

// Ends the program: root directory, colours 14 on 9 with border 1, a clear
// screen, exit status 0.
[[noreturn]] void leaveToSystem(App& app);
// Hands control to SUPLPROG of the data directory; when it cannot be
// started the failure goes to the error trap in force.
void runSupplementaryPrograms(App& app);

}  // namespace quorbit
