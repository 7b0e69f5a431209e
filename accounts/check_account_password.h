#pragma once

namespace quorbit {

class App;

// Asks for the password of account n and returns when it is right (or when
// the account has none, or the master password was typed); a wrong one
// says "ILLEGAL PASSWORD" and ends in the introductory menu.
void checkAccountPassword(App& app, long number);

}  // namespace quorbit
