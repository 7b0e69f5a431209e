#pragma once

namespace quorbit {

class App;

// The hub inside the account whose directory is current. Never returns.
[[noreturn]] void accountMasterMenu(App& app);
// How an activity inside an account ends: mode code 20 and the return
// dispatcher, which restarts the shell and shows the account master menu.
[[noreturn]] void backToAccountMasterMenu(App& app);
// The F1 key inside an account, wherever it is armed: the screen cleared,
// the standard colours, back to the account master menu.
[[noreturn]] void escapeToAccountMasterMenu(App& app);

}  // namespace quorbit
