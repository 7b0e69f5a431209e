#include "tools/tool_screen.h"

#include <string>

#include "accounts/yes_or_no.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {

bool askYesOrNo(App& app, int row, std::string_view question) {
    app.screen().setColours(palette::Prompt);
    writeAt(app, row, 5, std::string(question) + " (Y OR N) ");
    app.screen().setColours(palette::Standard);
    return waitForYesOrNo(app) == 'Y';
}

}  // namespace quorbit
