/*
 * Shows the editing menu under the name of the open account and turns the chosen key into an
 * activity. The key is looked up in EditingChoices, whose row gives the mode code left in
 * app.state and the activity to start. A key without a row leads back to the account master menu
 * with no mode pending.
 */
#include "shell/editing_menu.h"

#include <string>

#include "shell/account_master_menu.h"
#include "shell/activities.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/hint_lines.h"
#include "shell/menu_entries.h"
#include "shell/mode_codes.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

struct EditingChoice {
    char key;
    float modeCode;
    Activity activity;
};

constexpr EditingChoice EditingChoices[] = {
    {'1', mode::AddRecords, Activity::AddInvestmentRecords},
    {'2', mode::ChangeRecord, Activity::ChangeDataRecord},
    {'3', mode::ChangeHeader, Activity::ChangeHeaderRecord},
    {'4', mode::DeleteRecord, Activity::DeleteDataRecord},
    {'5', mode::EraseInvestment, Activity::EraseInvestment},
    {'6', mode::EraseFromPortfolio, Activity::EraseFromPortfolioOnly},
};

}  // namespace

void editingMenu(App& app) {
    Screen& screen = app.screen();
    for (int i = 0; i < 3; ++i) screen.newLine();
    std::string choice = "1";
    // These colours are for the hint line only. writeAccountStatusLine sets the standard ones
    // itself, so the hint has to be written first.
    screen.setColours(palette::Prompt);
    screen.setBorder(palette::BlackBorder);
    writeAt(app, 25, 12, " INVESTMENT LIST - F4    CALCULATOR - F7    NOTE PAD - F3 ");
    writeAccountStatusLine(app, 22, 12);

    showEditingMenu(app, choice);
    screen.setColours(palette::Standard);
    screen.setBorder(palette::StandardBorder);
    screen.newLine();

    for (const EditingChoice& c : EditingChoices) {
        if (choice[0] != c.key) continue;
        // Set before the activity starts, so that it finds the code in the shared state.
        app.state.modeCode = c.modeCode;
        screen.clear();
        startActivity(app, c.activity);
    }
    screen.clear();
    goTo([](App& a) {
        a.state.modeCode = mode::NothingPending;
        accountMasterMenu(a);
    });
}

}  // namespace quorbit
