#pragma once

namespace quorbit {

class App;

// The hub when no account is open. Never returns.
[[noreturn]] void introductoryMenu(App& app);
// The error trap of the introductory menu and the return dispatcher.
void installShellErrorTrap(App& app);

}  // namespace quorbit
