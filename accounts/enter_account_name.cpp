#include "accounts/enter_account_name.h"

#include <string>

#include "accounts/data/account_store.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

struct Refusal {
    int row = 0;
    const char* message = nullptr;  // nothing when the name is taken
};

Refusal refusal(const std::string& name) {
    if (name.size() > AccountNameLength) return {2, "LIMIT IS 29 CHARACTERS."};
    if (name.empty()) return {1, "INPUT ERROR"};
    // A name starting with the mark of a deleted account would hide the
    // account from the list and hand its number to the next one created.
    if (name[0] == '!') return {1, "INPUT ERROR"};
    return {};
}

}  // namespace

void enterAccountName(App& app, long number, const std::function<void()>& drawPrompt) {
    Screen& screen = app.screen();
    for (;;) {
        screen.setColours(palette::Prompt);
        writeAt(app, 12, 23, std::string(AccountNameLength, ' '));
        screen.locate(12, 23);
        const std::string name = lineEntry(app, "");
        screen.setColours(palette::Standard);
        screen.setBorder(palette::StandardBorder);
        app.state.accountName = name;
        const Refusal refused = refusal(name);
        if (refused.message == nullptr) {
            AccountStore(app.drive()).writeAccountRecord(number, name);
            return;
        }
        bell(app);
        screen.clear();
        writeAt(app, refused.row, 1, refused.message);
        drawPrompt();
    }
}

}  // namespace quorbit
