#pragma once
#include <string>

namespace quorbit {

class App;

// Loads the shared account name of the account whose directory is current:
// the first 29 characters of its record in the account list, unchanged
// (trailing blanks kept). The account directory stays current.
void loadAccountName(App& app);

}  // namespace quorbit
