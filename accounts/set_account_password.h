#pragma once
#include <string_view>

namespace quorbit {

class App;

inline constexpr std::string_view NewPasswordPrompt = "     ENTER THE PASSWORD      ";
inline constexpr std::string_view RevisedPasswordPrompt = " ENTER THE REVISED PASSWORD  ";

// Writes the password record of account n: "NONE" when the answer to the
// password question was "N", else the password typed after the prompt
// (Enter alone is no password). A password set is shown once in a box to
// be written down.
void setAccountPassword(App& app, long number, char answer, std::string_view prompt = NewPasswordPrompt);

}  // namespace quorbit
