#include "shell/account_master_menu.h"

#include <string>

#include "shell/activities.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/editing_menu.h"
#include "shell/hint_lines.h"
#include "shell/introductory_menu.h"
#include "shell/load_account_name.h"
#include "shell/menu_entries.h"
#include "shell/mode_codes.h"
#include "shell/palette.h"
#include "shell/return_dispatcher.h"

namespace quorbit {
namespace {

void withStandardColours(App& app, void (*activity)(App&)) {
    app.screen().setColours(palette::Standard);
    activity(app);
}

void armAccountHotKeys(App& app) {
    app.hotKeys.arm(3, HotKeyAction::escape([](App& a) { withStandardColours(a, notePad); }));
    app.hotKeys.arm(7, HotKeyAction::escape(calculator));
    app.hotKeys.arm(4, HotKeyAction::escape([](App& a) { withStandardColours(a, accountInvestmentList); }));
}

// The investment-file activities report a failure and start again at the
// introductory menu.
void installInvestmentFileErrorTrap(App& app) {
    app.trap = ErrorTrap{"UNKNOWN ERROR", 1, 1, introductoryMenu};
}

// A transaction entry (of a new investment, or added to or inserted in an
// old one) carries on where it was.
[[noreturn]] void resumePendingEntry(App& app) {
    addInvestmentRecords(app);
    goTo(backToAccountMasterMenu);
}

}  // namespace

void backToAccountMasterMenu(App& app) {
    app.state.modeCode = mode::BackToAccount;
    goTo(returnDispatcher);
}

void escapeToAccountMasterMenu(App& app) {
    app.screen().clear();
    app.screen().setColours(palette::Standard);
    backToAccountMasterMenu(app);
}

void accountMasterMenu(App& app) {
    installInvestmentFileErrorTrap(app);
    const float code = app.state.modeCode;
    if (code == mode::CreateInvestment || code == mode::AddRecords || code == mode::InsertRecord)
        resumePendingEntry(app);

    Screen& screen = app.screen();
    app.hotKeys.disarm(1);
    // The insertion key belongs to one file question; a question left by a
    // function key or a failure must not leave it armed here.
    app.hotKeys.disarm(8);
    // The screen copy belongs to the report screens.
    app.hotKeys.disarm(9);
    screen.setColours(palette::Standard);
    screen.resetTextWindow();
    screen.clear();
    app.hotKeys.arm(2, HotKeyAction::escape(subportfolioMenu));
    loadAccountName(app);
    screen.newLine();
    screen.newLine();
    std::string choice = "4";
    armAccountHotKeys(app);

    writeAccountStatusLine(app, 22, 12);
    writeAccountMasterHintLine(app);
    screen.showCursor(false);

    showAccountMasterMenu(app, choice);
    app.hotKeys.disarm(2);
    app.hotKeys.arm(1, HotKeyAction::escape(escapeToAccountMasterMenu));
    screen.clear();

    switch (choice.empty() ? 'M' : choice[0]) {
        case '1': app.state.modeCode = mode::CreateInvestment; startActivity(app, Activity::CreateInvestment);
        case '2': app.state.modeCode = mode::ReRecord; startActivity(app, Activity::UpdateInvestmentPrice);
        case '3': app.state.modeCode = mode::NothingPending; editingMenu(app);
        case '4': startActivity(app, Activity::ScreeningMenu);
        case '5': startActivity(app, Activity::PrintingMenu);
        case '6': app.state.modeCode = mode::RateOfReturnWanted; goTo(returnDispatcher);
        case '7':
            screen.clear();
            app.state.modeCode = mode::NetWorth;
            startActivity(app, Activity::NetWorthMenu);
        default: screen.setColours(palette::Standard); goTo(introductoryMenu);
    }
    goTo(backToAccountMasterMenu);
}

}  // namespace quorbit
