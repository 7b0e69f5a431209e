#pragma once

namespace quorbit {

class App;

// Choice "D" of the introductory menu: after its password and a "Y", the
// account is marked deleted in the list, its password record cleared and
// its directory removed with everything in it. Ends in the introductory
// menu.
[[noreturn]] void deleteAccount(App& app);

}  // namespace quorbit
