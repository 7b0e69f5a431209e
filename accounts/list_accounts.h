#pragma once
#include <string>

namespace quorbit {

class App;

// The account list screen: the accounts that are not deleted, 14 to a
// page, and a prompt for the number of the one to work with. Returns the
// typed text, whose first character is a digit (or ":" or ";"); leaving
// the list, or typing anything else, ends in the introductory menu.
std::string listAccounts(App& app);

}  // namespace quorbit
