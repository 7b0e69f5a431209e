#include "shell/introductory_menu.h"

#include <string>

#include "shell/app.h"
#include "shell/console.h"
#include "shell/hint_lines.h"
#include "shell/leaving.h"
#include "shell/menu_entries.h"  // showIntroductoryMenu
#include "shell/stand_in.h"

namespace quorbit {
namespace {

// F1 here: back to this menu, drawn anew.
void introductoryMenuAnew(App& app) {
    app.screen().setColours(14, 9);
    app.screen().setBorder(7);
    introductoryMenu(app);
}

ScreenFn notYet(const char* activity) { return standIn(activity, introductoryMenu); }

void armHotKeys(App& app) {
    app.hotKeys.arm(7, HotKeyAction::escape(notYet("CALCULATOR")));
    app.hotKeys.arm(1, HotKeyAction::escape(introductoryMenuAnew));
    app.hotKeys.arm(3, HotKeyAction::escape(notYet("GENERAL NOTE PAD")));
    app.hotKeys.disarm(4);
}

}  // namespace

void installShellErrorTrap(App& app) { app.trap = ErrorTrap{"UNKNOWN ERROR", 1, 1, introductoryMenu}; }

void introductoryMenu(App& app) {
    Screen& screen = app.screen();
    installShellErrorTrap(app);
    app.state.modeCode = 0;
    screen.setMode(DisplayMode::Text);
    screen.resetTextWindow();
    screen.clear();
    screen.newLine();
    screen.newLine();
    app.state.accountDirectoryName.clear();
    armHotKeys(app);
    app.drive().changeDirectory(DataDirectory);
    std::string choice = "W";

    writeIntroductoryHintLine(app);
    writeF1HelpBox(app);
    showIntroductoryMenu(app, choice);
    screen.setColours(15, 9);

    switch (choice.empty() ? 'S' : choice[0]) {
        case 'C': goTo(notYet("CREATE A NEW ACCOUNT"));
        case 'W': goTo(notYet("WORK WITH AN ACCOUNT"));
        case 'R': goTo(notYet("RENAME AN ACCOUNT OR EDIT PASSWORD"));
        case 'D': goTo(notYet("DELETE AN ACCOUNT"));
        case 'U': goTo(notYet("UPDATE PRICES IN ALL ACCOUNTS"));
        case 'P': runSupplementaryPrograms(app); break;
        default: break;
    }
    leaveToSystem(app);
}

}  // namespace quorbit
