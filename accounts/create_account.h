#pragma once

namespace quorbit {

class App;

// Choice "C" of the introductory menu: a new account under the lowest free
// number, with its directory and its password record. Ends in the
// introductory menu.
[[noreturn]] void createAccount(App& app);

}  // namespace quorbit
