#pragma once
#include <string_view>

#include "shell/tool_screen.h"

namespace quorbit {

class App;

// "text (Y OR N)" at the row; true for Y.
bool askYesOrNo(App& app, int row, std::string_view question);

}  // namespace quorbit
