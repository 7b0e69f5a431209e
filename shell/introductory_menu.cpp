#include "shell/introductory_menu.h"

#include <string>

#include "shell/activities.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/data_directory.h"
#include "shell/hint_lines.h"
#include "shell/leaving.h"
#include "shell/menu_entries.h"
#include "shell/mode_codes.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

// F1 here: back to this menu, drawn anew.
void introductoryMenuAnew(App& app) {
    app.screen().setColours(palette::Standard);
    app.screen().setBorder(palette::StandardBorder);
    introductoryMenu(app);
}

}  // namespace

void installShellErrorTrap(App& app) { app.trap = ErrorTrap{"UNKNOWN ERROR", 1, 1, introductoryMenu}; }

void introductoryMenu(App& app) {
    Screen& screen = app.screen();
    installShellErrorTrap(app);
    app.state.modeCode = mode::NothingPending;
    app.hotKeys.arm(7, HotKeyAction::escape(calculator));

    screen.setMode(DisplayMode::Text);
    screen.resetTextWindow();
    // Every way here but the first sets the standard colours before it
    // comes; the title screen leaves 15 on 1, which would give the menu a
    // background of its own on its first showing only.
    screen.setColours(palette::Standard);
    screen.clear();
    screen.newLine();
    screen.newLine();
    app.state.accountDirectoryName.clear();
    app.hotKeys.arm(1, HotKeyAction::escape(introductoryMenuAnew));
    app.hotKeys.arm(3, HotKeyAction::escape(notePad));
    // The account keys have nothing to work on here. The account master menu
    // turns F2 off only once a choice is made, so an account screen left
    // through an error trap would otherwise bring it here still armed.
    app.hotKeys.disarm(2);
    app.hotKeys.disarm(4);

    enterDataDirectory(app);
    std::string choice = "W";

    writeIntroductoryHintLine(app);
    writeF1HelpBox(app);
    showIntroductoryMenu(app, choice);
    screen.setColours(palette::BrightStandard);

    switch (choice[0]) {
        case 'C': startActivity(app, Activity::CreateAccount);
        case 'W': startActivity(app, Activity::WorkWithAccount);
        case 'R': startActivity(app, Activity::RenameOrRepasswordAccount);
        case 'D': startActivity(app, Activity::DeleteAccount);
        case 'U': startActivity(app, Activity::PriceRegisterMenu);
        case 'P': runSupplementaryPrograms(app); break;
        default: break;
    }
    leaveToSystem(app);
}

}  // namespace quorbit
