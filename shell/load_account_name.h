#pragma once
#include <string>

namespace quorbit {

class App;

// Loads the shared account name of the account whose directory is current:
// the first 29 characters of its record in the account list, unchanged
// (trailing blanks kept). The account directory stays current.
void loadAccountName(App& app);

// The account number of an account directory name ("ACNT7" -> 7): the
// number formed by its characters 5 to 7; 0 when there is none.
int accountNumberOf(const std::string& accountDirectoryName);

}  // namespace quorbit
