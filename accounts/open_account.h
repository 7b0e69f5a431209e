#pragma once
#include <string>

namespace quorbit {

class App;

// Opens the account whose number the text typed on the account list starts
// with: checks its password, makes its directory current and hands over to
// the account master menu (mode code 20, the return dispatcher). A number
// outside the list, a deleted account or a wrong password end in the
// introductory menu.
[[noreturn]] void openAccount(App& app, const std::string& typed);

// Choice "W" of the introductory menu: the account list, then the opening
// of the account chosen there.
[[noreturn]] void workWithAccount(App& app);

}  // namespace quorbit
