#pragma once
#include <string_view>

#include "shell/transfer.h"

namespace quorbit {

class App;

// The account a supplementary screen reads (an export, a report), asked as
// those screens ask it: "ACCOUNT NUMBER (ENTER ALONE TO RETURN)?" at the
// row, column 5, and on the next row its password, masked, when it has one;
// the account opens as the account list opens it (its own password or the
// master password). Enter alone goes to back; a number no account can have
// shows "NO ACCOUNT HAS THAT NUMBER", a wrong password "ILLEGAL PASSWORD - "
// and whatIsNotDone, and back follows. Throws FileError for a password file
// that cannot be read.
long askAccountToReport(App& app, int row, std::string_view whatIsNotDone, const ScreenFn& back);

}  // namespace quorbit
