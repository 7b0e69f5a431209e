#pragma once
#include <functional>

namespace quorbit {

class App;

// Asks for the name of account n in the field at row 12 and writes record n
// of the account list with it. A name that is too long, empty, or would
// read as a deleted account is refused with a message, and the flow's own
// prompt (drawPrompt) is shown again under it. The name is also kept as the
// shared account name.
void enterAccountName(App& app, long number, const std::function<void()>& drawPrompt);

}  // namespace quorbit
