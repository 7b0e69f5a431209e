#pragma once
#include <string>

namespace quorbit {

class App;

// Where every activity inside an account goes when it is done, with the
// mode code set: decides from the mode code and the current directory
// what comes next. Never returns.
[[noreturn]] void returnDispatcher(App& app);

// A restart of the shell: a fresh shared program state, the menu catalogue
// built again, then the return dispatcher. Entry A sets the mode code to 12
// (the internal rate of return follows), entry B leaves it at 0. Open files
// were closed on the way here; only the drive's current directory is kept.
[[noreturn]] void restartShellA(App& app);
[[noreturn]] void restartShellB(App& app);

}  // namespace quorbit
