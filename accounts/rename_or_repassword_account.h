#pragma once

namespace quorbit {

class App;

// Choice "R" of the introductory menu: a new name or a new password for an
// account, each after its password has been given. Ends in the
// introductory menu.
[[noreturn]] void renameOrRepasswordAccount(App& app);

}  // namespace quorbit
