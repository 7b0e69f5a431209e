#include "accounts/set_account_password.h"

#include <string>

#include "accounts/data/account_store.h"
#include "accounts/password_entry.h"
#include "core/number_layout.h"
#include "shell/app.h"
#include "shell/box_lines.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

constexpr int BoxColumn = 24;
constexpr std::size_t BoxInside = 31;

std::string boxLine(std::string_view inside) { return framedLine(DoubleSide, inside); }

std::string centred(const std::string& text) {
    if (text.size() >= BoxInside) return text.substr(0, BoxInside);
    const std::size_t before = (BoxInside - text.size()) / 2;
    return std::string(before, ' ') + text + std::string(BoxInside - before - text.size(), ' ');
}

// The one place a password is ever shown: the user is asked to record it.
void showConfirmationBox(App& app, long number, const std::string& password) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.clear();
    screen.setColours(palette::AdviceBox);
    writeAt(app, 9, BoxColumn, ruleLine(DoubleTop, BoxInside));
    writeAt(app, 10, BoxColumn, boxLine(" YOUR HAVE SET A PASSWORD FOR  "));
    writeAt(app, 11, BoxColumn, boxLine(std::string(BoxInside, ' ')));
    writeAt(app, 12, BoxColumn, boxLine(centred("ACCOUNT #" + numberText(number) + " AS - " + password)));
    writeAt(app, 13, BoxColumn, boxLine(std::string(BoxInside, ' ')));
    writeAt(app, 14, BoxColumn, boxLine("  RECORD THIS IN A SAFE PLACE  "));
    writeAt(app, 15, BoxColumn, ruleLine(DoubleBottom, BoxInside));
    screen.setColours(palette::Prompt);
    screen.locate(18, 28);
    lineEntry(app, " PRESS ENTER TO CONTINUE ");
}

std::string askPassword(App& app, std::string_view prompt) {
    Screen& screen = app.screen();
    screen.clear();
    screen.setColours(palette::PasswordPrompt);
    writeAt(app, 8, 26, prompt);
    writeAt(app, 9, 26, "             OR              ");
    writeAt(app, 10, 26, " PRESS ENTER FOR NO PASSWORD ");
    screen.setColours(palette::Prompt);
    writeAt(app, 13, 36, std::string(PasswordRecordLength, ' '));
    // Trailing blanks would be lost in the padding of the record, and the
    // word that marks an account without a password protects nothing: both
    // leave the account without one, and no box claims otherwise.
    std::string password = withoutTrailingBlanks(passwordEntry(app, 13, 35, false));
    if (password == NoPassword) password.clear();
    return password;
}

}  // namespace

void setAccountPassword(App& app, long number, char answer, std::string_view prompt) {
    std::string password(NoPassword);
    if (answer != 'N') {
        const std::string typed = askPassword(app, prompt);
        if (!typed.empty()) password = typed;
    }
    // Written before the box says it is set: F1 at the box leaves as soon as
    // Enter ends its entry.
    AccountStore(app.drive()).writePassword(number, password);
    if (password != NoPassword) showConfirmationBox(app, number, password);
    app.screen().setColours(palette::Standard);
    app.screen().clear();
}

}  // namespace quorbit
