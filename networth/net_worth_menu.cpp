#include "networth/net_worth_menu.h"

#include <string>

#include "networth/financial_statement_screen.h"
#include "networth/net_worth_file_actions.h"
#include "networth/printed_financial_statement.h"
#include "shell/account_master_menu.h"
#include "shell/activities.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/load_account_name.h"
#include "shell/menu_entries.h"
#include "shell/palette.h"
#include "utilities/printer_setup.h"

namespace quorbit {
namespace {

struct FileChoice {
    char key;
    const NetWorthRecordKind* kind;
    NetWorthAction action;
};

constexpr FileChoice FileChoices[] = {
    {'2', &AssetKind, NetWorthAction::Create},     {'3', &AssetKind, NetWorthAction::Add},
    {'4', &AssetKind, NetWorthAction::Change},     {'5', &AssetKind, NetWorthAction::Delete},
    {'6', &LiabilityKind, NetWorthAction::Create}, {'7', &LiabilityKind, NetWorthAction::Add},
    {'8', &LiabilityKind, NetWorthAction::Change}, {'9', &LiabilityKind, NetWorthAction::Delete},
};

// A failed file operation of the statement or of the dialogues ends at the
// introductory menu; the printed statement puts a trap of its own in place.
void installNetWorthErrorTrap(App& app) { app.trap = ErrorTrap{"UNKNOWN ERROR", 1, 1, introductoryMenu}; }

void showMenuScreen(App& app, std::string& choice) {
    Screen& screen = app.screen();
    screen.setColours(palette::DarkStandard);
    screen.clear();
    writeAt(app, 21, 16, "YOU ARE IN THE ACCOUNT OF -- " + app.state.accountName);
    screen.setColours(palette::Prompt);
    writeAt(app, 24, 22, " CALCULATOR - F7        NOTE PAD - F3 ");
    showNetWorthMenu(app, choice);
    screen.setColours(palette::Standard);
    screen.setBorder(palette::StandardBorder);
    app.hotKeys.arm(1, HotKeyAction::escape(netWorthMenu));
    app.hotKeys.enable(4);
    // The hint line offers them; a printer set-up on the way here turned
    // every function key off.
    app.hotKeys.enable(3);
    app.hotKeys.enable(7);
}

// Runs a choice other than "M"; returns when the menu is to be shown again.
void runChoice(App& app, char key) {
    if (key == '0') return screenFinancialStatement(app);
    if (key == '1') {
        printerSetUp(app);
        return printFinancialStatement(app);
    }
    for (const FileChoice& file : FileChoices)
        if (file.key == key) return runNetWorthFileAction(app, *file.kind, file.action);
    backToAccountMasterMenu(app);
}

}  // namespace

void netWorthMenu(App& app) {
    Screen& screen = app.screen();
    installNetWorthErrorTrap(app);
    app.hotKeys.disarm(1);
    app.hotKeys.disarm(4);
    app.hotKeys.arm(3, HotKeyAction::escape([](App& a) {
                        a.screen().setColours(palette::Standard);
                        notePad(a);
                    }));
    screen.resetTextWindow();
    loadAccountName(app);
    std::string choice = "0";
    for (;;) {
        showMenuScreen(app, choice);
        screen.newLine();
        if (choice == "M") {
            screen.clear();
            backToAccountMasterMenu(app);
        }
        screen.clear();
        screen.newLine();
        runChoice(app, choice.empty() ? 'M' : choice[0]);
        installNetWorthErrorTrap(app);
    }
}

}  // namespace quorbit
