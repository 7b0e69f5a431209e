#pragma once

namespace quorbit {

class App;

// Where every activity inside an account goes when it is done, with the
// mode code set: decides from the mode code and the current directory
// what comes next. Never returns.
[[noreturn]] void returnDispatcher(App& app);

}  // namespace quorbit
