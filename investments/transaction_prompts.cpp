#include "investments/transaction_prompts.h"

#include <string>

#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

// The date entry keeps its format hint on rows 23 and 24.
constexpr int LastAnswerRow = 22;

// Gives the whole screen back as the text area however the question ends,
// a function key leaving it included.
class PromptWindow {
public:
    PromptWindow(Screen& screen, int top) : screen_(screen) { screen_.setTextWindow(top, LastAnswerRow); }
    ~PromptWindow() { screen_.resetTextWindow(); }
    PromptWindow(const PromptWindow&) = delete;
    PromptWindow& operator=(const PromptWindow&) = delete;

private:
    Screen& screen_;
};

}  // namespace

void clearPromptArea(App& app) {
    app.screen().setColours(palette::Standard);
    for (int row = PromptRow; row <= LastAnswerRow; ++row)
        writeAt(app, row, 1, std::string(Screen::Columns, ' '));
}

double askNumber(App& app, std::string_view prompt, int row, int column) {
    const PromptWindow window(app.screen(), row);
    app.screen().locate(row, column);
    return numberEntry(app, prompt);
}

}  // namespace quorbit
