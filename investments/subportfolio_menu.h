#pragma once

namespace quorbit {

class App;

// The "SUB PORTFOLIO MENU" that F2 opens at the account master menu: lists,
// renames and removes the subportfolios of the account whose directory is
// current. Every way out leads back to the account master menu.
[[noreturn]] void subportfolioMenuScreen(App& app);

}  // namespace quorbit
