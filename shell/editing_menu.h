#pragma once

namespace quorbit {

class App;

// The editing menu of choice "3" of the account master menu. Never returns.
[[noreturn]] void editingMenu(App& app);

}  // namespace quorbit
