/*
 * Shows the menu of the supplementary programs and passes control to the one chosen. goTo does not
 * return, so each case ends there and needs no break. Leaving the switch means that no program was
 * chosen, and the process then ends with status 0.
 */
#include "tools/supplementary_menu.h"

#include <array>
#include <string>

#include "gains/realized_gains_screen.h"
#include "shell/app.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

using menu_tables::blankLine;
using menu_tables::keyLine;

// The key named in a line must have its case in supplementaryMenu; a key without one would end the
// process. The order here is that of the display, not of the keys.
inline constexpr std::array SupplementaryLines{
    keyLine("TO CHANGE THE SETTINGS ----------------- PRESS 1"),
    blankLine,
    keyLine("TO EXPORT AN ACCOUNT (CSV AND JOURNAL) - PRESS 2"),
    keyLine("TO IMPORT PRICES FROM A CSV FILE ------- PRESS 3"),
    keyLine("TO IMPORT TRANSACTIONS FROM A CSV FILE - PRESS 6"),
    keyLine("TO FETCH PRICES FROM THE QUOTE SOURCE -- PRESS 7"),
    blankLine,
    keyLine("TO CHART VALUE AND RETURN OVER TIME ---- PRESS 8"),
    keyLine("TO REPORT REALIZED GAINS FOR A YEAR ---- PRESS 9"),
    blankLine,
    keyLine("TO CHECK AND REPAIR THE DATA FILES ----- PRESS 4"),
    keyLine("TO INSTALL THE TUTORIAL ACCOUNT -------- PRESS 5"),
    blankLine,
    keyLine("TO RETURN TO THE QUORBIT DESK ---------- PRESS R"),
};

// The line count comes from the array, so an added line is counted without a change here.
Menu supplementaryMenuData() {
    return {{"SUPPLEMENTARY PROGRAMS", static_cast<std::int16_t>(SupplementaryLines.size()), 4, 14, 67, 0, 15,
             15, 1},
            {SupplementaryLines.begin(), SupplementaryLines.end()}};
}

}  // namespace

void supplementaryMenu(App& app) {
    Screen& screen = app.screen();
    // Set before anything is drawn, replacing the trap of the screen that was left.
    app.trap = ErrorTrap{"UNKNOWN ERROR", 1, 1, supplementaryMenu};
    startPlainScreen(screen);
    screen.showCursor(false);
    std::string choice = "1";
    showMenu(app, supplementaryMenuData(), choice);
    screen.setColours(palette::Standard);
    switch (choice[0]) {
        case '1': goTo(settingsScreen);
        case '2': goTo(exportScreen);
        case '3': goTo(priceImportScreen);
        case '6': goTo(transactionImportScreen);
        case '4': goTo(checkScreen);
        case '5': goTo(tutorialScreen);
        case '7': goTo(fetchPricesScreen);
        case '8': goTo(chartScreen);
        // realizedGainsScreen also wants the screen to return to, so a lambda taking only the App
        // supplies it.
        case '9': goTo([](App& a) { realizedGainsScreen(a, supplementaryMenu); });
        default: break;
    }
    screen.clear();
    app.io.process.leave(0);
}

}  // namespace quorbit
