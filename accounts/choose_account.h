#pragma once
#include <string>
#include <string_view>

namespace quorbit {

class App;

struct ChosenAccount {
    long number = 0;
    std::string oldName;  // 29 characters, trailing blanks kept
};

// The first steps of renaming, re-passwording and deleting: asks for an
// account number under the prompt and returns the account when it is in
// the list and not deleted; otherwise says "ACCOUNT DOES NOT EXIST." and
// ends in the introductory menu.
ChosenAccount chooseExistingAccount(App& app, std::string_view prompt);

}  // namespace quorbit
