/*
 * Shows the menu of screen reports or of printed reports, then hands control to the report chosen.
 * Both menus start from one prepared screen, on which the error trap and the hot keys are set
 * before the user can answer. The answer comes back in a string, and where a mode code is stored,
 * it is stored before the step it belongs to is called. Neither menu returns to its caller:
 * control goes to a report or back to the account master menu.
 */
#include "reports/report_menus.h"

#include <string>

#include "reports/allocation_table.h"
#include "reports/investment_report.h"
#include "reports/portfolio_printed_report.h"
#include "reports/portfolio_screen_report.h"
#include "reports/report_output.h"
#include "reports/yearly_income_report.h"
#include "shell/account_master_menu.h"
#include "shell/activities.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/hint_lines.h"
#include "shell/menu_entries.h"
#include "shell/mode_codes.h"
#include "shell/palette.h"
#include "utilities/print_screen.h"
#include "utilities/printer_setup.h"
#include "utilities/select_investment_file.h"

namespace quorbit {
namespace {

// The account master menu's note pad, investment list and calculator, each
// on the whole screen again: a report scrolls inside a window of its own.
template <void (*activity)(App&)>
void onWholeScreen(App& app) {
    app.screen().resetTextWindow();
    app.screen().setColours(palette::Standard);
    activity(app);
}

// The three armed keys match the hint line that drawMenuScreen writes. Key 1 is disarmed here; a
// report that offers it as a way out arms it through armReportEscape.
void armReportHotKeys(App& app) {
    app.hotKeys.arm(3, HotKeyAction::escape(onWholeScreen<notePad>));
    app.hotKeys.arm(4, HotKeyAction::escape(onWholeScreen<accountInvestmentList>));
    app.hotKeys.arm(7, HotKeyAction::escape(onWholeScreen<calculator>));
    app.hotKeys.disarm(1);
}

// The screen both menus stand on.
void drawMenuScreen(App& app) {
    Screen& screen = app.screen();
    installReportErrorTrap(app);
    armReportHotKeys(app);
    screen.setColours(palette::Standard);
    screen.clear();
    writeAccountStatusLine(app, 19, 19);
    screen.setColours(palette::Prompt);
    writeAt(app, 23, 12, " INVESTMENT LIST - F4   CALCULATOR - F7    NOTE PAD - F3 ");
    screen.setColours(palette::Standard);
}

[[noreturn]] void toAccountMasterMenu(App& app) {
    app.screen().clear();
    backToAccountMasterMenu(app);
}

}  // namespace

void screeningMenu(App& app) {
    drawMenuScreen(app);
    std::string choice = "1";
    showScreeningMenu(app, choice);
    app.screen().setColours(palette::Standard);
    // Each report screen can be copied to the printer, as a PC's own key did.
    armPrintScreenKey(app);
    if (choice == "1") {
        app.state.modeCode = mode::ReportFileChoice;
        selectInvestmentFile(app);
        screenInvestmentReport(app);
    } else if (choice == "2") {
        app.screen().clear();
        app.state.modeCode = mode::ScreenPortfolio;
        screenPortfolioReport(app);
    } else if (choice == "3") {
        yearlyIncomeReport(app);
    } else if (choice == "4") {
        allocationTable(app);
    }
    // Reached when the chosen report has returned, and also for an answer outside 1 to 4.
    toAccountMasterMenu(app);
}

void printingMenu(App& app) {
    drawMenuScreen(app);
    std::string choice = "1";
    showPrintingMenu(app, choice);
    app.screen().setColours(palette::Standard);
    if (choice == "1") {
        app.state.modeCode = mode::ReportFileChoice;
        selectInvestmentFile(app);
    } else if (choice != "2") {
        // This call does not come back, so the printer set-up below is met with answers 1 and 2
        // alone.
        toAccountMasterMenu(app);
    }
    printerSetUp(app);
    if (choice == "1") printInvestmentReport(app, std::nullopt);
    app.state.modeCode = mode::PrintPortfolio;
    printPortfolioReport(app);
}

}  // namespace quorbit
