/*
 * Shows the final screens of a portfolio report that has nothing to list or cannot give a
 * breakdown. The three public functions write their message, wait for the user and leave through
 * toAccountMasterMenu, so callers can put them behind a plain if without handling a return.
 */
#include "reports/portfolio_messages.h"
#include "reports/portfolio_selection.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

// "THE PORTFOLIO HAS NO INVESTMENTS" and, for an empty subportfolio, how to
// take it off the list.
void writeNoInvestments(App& app, const PortfolioRun& run) {
    Screen& screen = app.screen();
    writeAt(app, 10, 25, "THE PORTFOLIO HAS NO INVESTMENTS");
    // The advice is about one subportfolio, so a run over the whole portfolio or without
    // subportfolios stops after the first message.
    if (run.selection.exclusion != Exclusion::OneSub) return;
    screen.setColours(palette::Prompt);
    writeAt(app, 12, 6, " THE SUBPORTFOLIO SHOULD BE REMOVED FROM THE LIST OF SUBPORTFOLIOS. ");
    writeAt(app, 13, 6, "        AT THE MASTER MENU PRESS F2 AND FOLLOW INSTRUCTIONS.        ");
    screen.setColours(palette::Standard);
}

[[noreturn]] void toAccountMasterMenu(App& app) {
    app.screen().resetTextWindow();
    app.screen().clear();
    backToAccountMasterMenu(app);
}

}  // namespace

void emptyPortfolioOnScreen(App& app, const PortfolioRun& run) {
    Screen& screen = app.screen();
    bell(app);
    // The screen listing leaves the text window on rows 9 to 24, and the message starts on row 10
    // of the full screen, so the window is reset before clearing and writing.
    screen.resetTextWindow();
    screen.clear();
    writeNoInvestments(app, run);
    screen.locate(15, 27);
    // The entry serves as a pause; its value is dropped.
    numberEntry(app, "PRESS ENTER FOR MASTER MENU ");
    toAccountMasterMenu(app);
}

void emptySelectionOnPaper(App& app, const PortfolioRun& run) {
    Screen& screen = app.screen();
    if (run.selection.exclusion == Exclusion::OneSub) {
        writeAt(app, 17, 20, std::string(40, ' '));
        bell(app);
        screen.clear();
        writeNoInvestments(app, run);
        writeAt(app, 15, 27, "PRESS ENTER FOR MASTER MENU");
        screen.locate(19, 40);
        // This branch writes the prompt as plain text and waits for a key with the cursor hidden,
        // while the other branch reads an entry at its prompt.
        screen.showCursor(false);
        waitForAnyKey(app);
    } else {
        bell(app);
        screen.clear();
        screen.setColours(palette::Prompt);
        writeAt(app, 10, 23, " THE PORTFOLIO HAS NO INVESTMENTS ");
        screen.setColours(palette::Standard);
        screen.locate(15, 26);
        numberEntry(app, "PRESS ENTER FOR MASTER MENU ");
    }
    toAccountMasterMenu(app);
}

// onPaper changes nothing but the wording. Both report forms come here when the class breakdown is
// chosen after a run over a single portfolio kind.
void breakdownRefused(App& app, bool onPaper) {
    Screen& screen = app.screen();
    screen.resetTextWindow();
    screen.clear();
    if (onPaper)
        writeAt(app, 10, 5, "BREAKDOWN BY CLASS ONLY AVAILABLE IF COMPLETE PORTFOLIO WAS PRINTED");
    else
        writeAt(app, 10, 6, "BREAKDOWN IS AVAILABLE ONLY IF 'ALL CLASSIFICATIONS' WAS SELECTED");
    screen.locate(12, 23);
    numberEntry(app, "PRESS ENTER FOR MASTER MENU");
    toAccountMasterMenu(app);
}

}  // namespace quorbit
