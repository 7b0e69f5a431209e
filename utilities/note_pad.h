#pragma once

namespace quorbit {

class App;

// The note pad of F3: the general pad in the data directory, an account's
// pad in its directory, whichever directory is current. Lines are added,
// changed or blanked, the pad erased, printed, and the account's portfolio
// looked at; "M" leaves for the menu that fits the place it was called
// from. F6 starts it again. Never returns.
[[noreturn]] void notePadScreen(App& app);

}  // namespace quorbit
