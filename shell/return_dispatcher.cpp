/*
 * Resets the text screen, then chooses the next screen from the mode code or, failing that, from
 * the current directory. Code 11 leads through a restart that turns it into 12, and the next pass
 * starts the rate of return.
 */
#include "shell/return_dispatcher.h"

#include "accounts/data/account_directory.h"
#include "shell/account_master_menu.h"
#include "shell/activities.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/mode_codes.h"

namespace quorbit {
namespace {

[[noreturn]] void restartShell(App& app, float modeCode) {
    // Wipes the mode code too, so the new one is set only afterwards.
    app.state = SharedProgramState{};
    app.menus.build();
    app.state.modeCode = modeCode;
    goTo(returnDispatcher);
}

}  // namespace

void restartShellA(App& app) { restartShell(app, mode::RateOfReturnNow); }
void restartShellB(App& app) { restartShell(app, mode::NothingPending); }

void returnDispatcher(App& app) {
    installShellErrorTrap(app);
    Screen& screen = app.screen();
    screen.setMode(DisplayMode::Text);
    screen.resetTextWindow();
    screen.clear();
    const float code = app.state.modeCode;
    if (code == mode::RateOfReturnNow) {
        // Set before the activity starts, so that 12 doesn't stay in the shared state.
        app.state.modeCode = mode::RateOfReturnWanted;
        startActivity(app, Activity::InternalRateOfReturn);
    }
    if (code == mode::RateOfReturnWanted) restartShellA(app);
    if (code == mode::BackToAccount) restartShellB(app);

    // A restart through entry B arrives here with code 0, and the directory alone decides.
    const std::string path = app.drive().currentDirectory();
    app.state.accountDirectoryName = accountDirectoryOfPath(path);
    if (!app.state.accountDirectoryName.empty()) accountMasterMenu(app);

    screen.clear();
    bell(app);
    writeAt(app, 1, 1, "UNKNOWN ERROR");
    pause(app, 2);
    goTo(introductoryMenu);
}

}  // namespace quorbit
