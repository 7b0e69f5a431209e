/*
 * Draws the common frame of the supplementary screens and asks their questions. A screen starts
 * with beginToolScreen, lists through showLines and reports through toolMessage, which itself ends
 * in waitForEnter. The helpers share the screen's current colours: each one that switches to the
 * prompt colours puts the standard ones back before it returns.
 */
#include "tools/tool_screen.h"

#include "accounts/data/account_password.h"
#include "accounts/password_entry.h"
#include "accounts/yes_or_no.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

constexpr int LastListRow = 21;

void blankRow(App& app, int row) { writeAt(app, row, 1, std::string(Screen::Columns, ' ')); }

}  // namespace

void beginToolScreen(App& app, std::string_view title) {
    Screen& screen = app.screen();
    startPlainScreen(screen);
    // The rest of the row is halved, so the title must be no longer than the screen is wide.
    const int column = static_cast<int>((Screen::Columns - title.size()) / 2) + 1;
    writeAt(app, 2, column, title);
    writeAt(app, 3, column, std::string(title.size(), '\xCD'));
}

std::string askLine(App& app, int row, std::string_view prompt) {
    app.screen().setColours(palette::Prompt);
    app.screen().locate(row, 5);
    std::string text = lineEntry(app, prompt);
    app.screen().setColours(palette::Standard);
    return text;
}

bool askYesOrNo(App& app, int row, std::string_view question) {
    app.screen().setColours(palette::Prompt);
    writeAt(app, row, 5, std::string(question) + " (Y OR N) ");
    app.screen().setColours(palette::Standard);
    return waitForYesOrNo(app) == 'Y';
}

void showLines(App& app, int firstRow, const std::vector<std::string>& lines) {
    app.screen().setColours(palette::Standard);
    int row = firstRow;
    for (const std::string& line : lines) {
        // The stop comes only when another line is waiting. From row 5 a page holds 17 lines (5 to
        // 21): 17 lines never stop, the 18th does.
        if (row > LastListRow) {
            app.screen().setColours(palette::Prompt);
            writeAt(app, 24, 26, " PRESS ANY KEY FOR MORE ");
            app.screen().setColours(palette::Standard);
            waitForAnyKey(app);
            // Clearing down to row 24 also takes away the prompt for more, which lies below the
            // list.
            for (int r = firstRow; r <= 24; ++r) blankRow(app, r);
            row = firstRow;
        }
        writeAt(app, row++, 3, line.substr(0, Screen::Columns - 3));
    }
}

void toolMessage(App& app, std::string_view message) {
    blankRow(app, 23);
    bell(app);
    writeAt(app, 23, 5, message.substr(0, Screen::Columns - 5));
    waitForEnter(app);
}

void waitForEnter(App& app) {
    blankRow(app, 24);
    askLine(app, 24, "PRESS ENTER ");
}

bool accountOpens(App& app, long accountNumber, int row) {
    // An account without a password returns here, before anything is drawn or asked.
    if (!accountHasPassword(app.drive(), accountNumber)) return true;
    app.screen().setColours(palette::Prompt);
    writeAt(app, row, 5, "PASSWORD OF THE ACCOUNT? ");
    const std::string typed = passwordEntry(app, row, 29, true);
    app.screen().setColours(palette::Standard);
    return opensAccount(app.drive(), accountNumber, typed);
}

}  // namespace quorbit
