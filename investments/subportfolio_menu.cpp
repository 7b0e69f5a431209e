/*
 * Runs the menu for the subportfolios of the current account: the first character of the answer
 * picks listing, renaming or erasing, and any other answer goes straight back to the account
 * master menu. Each branch draws the list box first and places its question and messages by
 * counting rows from the box's bottom border, so they move down as the list grows. The branches
 * and their failure screens do not return, and control passes from one to the next without flags
 * or result codes. The error trap and hot key are set up before the menu is drawn.
 */
#include "investments/subportfolio_menu.h"

#include <string>
#include <string_view>

#include "investments/data/subportfolio_list.h"
#include "investments/subportfolio_display.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/menu_entries.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

constexpr int RenamePromptColumn = 27;
constexpr int KeyFieldColumn = 39;
constexpr int ErasePromptColumn = 21;
constexpr int NewNameRow = 12;
constexpr int NewNameColumn = 21;
constexpr double NotFoundSeconds = 3;

void installSubportfolioErrorTrap(App& app) {
    app.trap = ErrorTrap{"UNKNOWN ERROR", 10, 33, backToAccountMasterMenu};
}

// The subportfolio code a key stands for: its numeric value when that is
// 1 to 9, else 0 (letters, "0", punctuation and extended keys).
int codeOfKey(Key key) {
    // The result 0 can mean "no code" because valid codes start at 1: the key '7' gives 7, while
    // '0' and 'A' give 0 and keep the callers' loops waiting.
    if (key.isExtended() || key.code < '1' || key.code > '9') return 0;
    return key.code - '0';
}

// A line entry that only waits for Enter, at a place and in colours of
// its own.
void waitForEnterAt(App& app, int row, int column, std::string_view prompt, bool questionMark = false) {
    app.screen().locate(row, column);
    lineEntry(app, prompt, questionMark);
    // Some callers set the prompt colours just for this entry, so the standard ones are put back
    // before the next screen.
    app.screen().setColours(palette::Standard);
}

[[noreturn]] void noSuchSubportfolio(App& app, int row, std::string_view message) {
    // Centres the message: 31 characters on an 80-column screen start at (80 - 31) / 2 + 1 =
    // column 25.
    writeAt(app, row, (Screen::Columns - static_cast<int>(message.size())) / 2 + 1, message);
    pause(app, NotFoundSeconds);
    backToAccountMasterMenu(app);
}

[[noreturn]] void listOnly(App& app) {
    const int bottom = showSubportfolioList(app);
    app.screen().setColours(palette::Prompt);
    // One row stays blank between the box and the prompt.
    waitForEnterAt(app, bottom + 2, 30, " PRESS ENTER FOR MENU ");
    backToAccountMasterMenu(app);
}

// Waits in the 3-column field below the rename question for a key 1 to 9;
// other keys are passed over.
int renameCode(App& app, int row) {
    Screen& screen = app.screen();
    screen.setColours(palette::Prompt);
    writeAt(app, row, KeyFieldColumn, "   ");
    screen.setColours(palette::Standard);
    // The cursor stands in the middle of the three blanks just written, which form the visible
    // field.
    screen.locate(row, KeyFieldColumn + 1);
    screen.showCursor(true);
    for (;;)
        if (const int code = codeOfKey(readKey(app))) return code;
}

[[noreturn]] void renameOne(App& app) {
    Screen& screen = app.screen();
    // A name that is too long starts the whole dialogue again, with the list read afresh and the
    // number asked once more. Nothing has been written by then.
    for (;;) {
        const std::vector<Subportfolio> list = listSubportfolios(app.drive());
        const int promptRow = showSubportfolioList(app, list) + 2;
        writeAt(app, promptRow, RenamePromptColumn, " RENAME WHAT SUBPORTFOLIO ");
        const auto number = findSubportfolio(list, renameCode(app, promptRow + 2));
        // This call does not return, so number holds a value wherever it is dereferenced below.
        if (!number) noSuchSubportfolio(app, promptRow + 4, "THE SUBPORTFOLIO DOES NOT EXIST");

        // The box has to go first: its entries start at row 8, so with five or more of them it
        // would cover row 12, where the name is typed.
        screen.clear();
        writeAt(app, NewNameRow - 2, NewNameColumn + 2, "ENTER THE NEW NAME FOR THE PORTFOLIO");
        const std::string name = enterSubportfolioName(app, NewNameRow, NewNameColumn);
        if (name.size() > SubportfolioNameLength) {
            bell(app);
            continue;
        }
        renameSubportfolio(app.drive(), *number, name);
        backToAccountMasterMenu(app);
    }
}

// Waits after the erase question for a key 1 to 9; other keys ring the bell.
int eraseCode(App& app, int row) {
    constexpr std::string_view Question = "WHAT SUBPORTFOLIO DO YOU WISH TO ERASE?";
    writeAt(app, row, ErasePromptColumn, Question);
    // The question is 39 characters long and starts at column 21, so the cursor goes to column 61,
    // one blank after it.
    app.screen().locate(row, ErasePromptColumn + static_cast<int>(Question.size()) + 1);
    app.screen().showCursor(true);
    for (;;) {
        if (const int code = codeOfKey(readKey(app))) return code;
        bell(app);
    }
}

[[noreturn]] void refuseRemoval(App& app, int row) {
    bell(app);
    app.screen().setColours(palette::Prompt);
    // Both lines are padded to 37 characters so that they form one even block in the prompt
    // colours.
    writeAt(app, row, 22, " CAN NOT REMOVE A SUBPORTFOLIO FROM  ");
    writeAt(app, row + 1, 22, " THE LIST IF IT CONTAINS INVESTMENTS ");
    waitForEnterAt(app, row + 3, 26, " PRESS ENTER FOR MASTER MENU ");
    backToAccountMasterMenu(app);
}

[[noreturn]] void removeOne(App& app) {
    const int promptRow = showSubportfolioList(app) + 2;
    const int messageRow = promptRow + 2;
    // The key is read before the removal is attempted. The first two cases need no break because
    // the functions they call never return; only a completed removal reaches the message below.
    switch (removeSubportfolio(app.drive(), eraseCode(app, promptRow))) {
        case SubportfolioRemoval::NotFound:
            noSuchSubportfolio(app, messageRow, "THE SUB PORTFOLIO DOES NOT EXIST");
        case SubportfolioRemoval::HoldsInvestments: refuseRemoval(app, messageRow);
        case SubportfolioRemoval::Removed: break;
    }
    writeAt(app, messageRow, 17, " THE SUBPORTFOLIO HAS BEEN REMOVED FROM THE LIST");
    waitForEnterAt(app, messageRow + 2, 26, "PRESS ENTER FOR MASTER MENU ", true);
    backToAccountMasterMenu(app);
}

}  // namespace

void subportfolioMenuScreen(App& app) {
    installSubportfolioErrorTrap(app);
    app.hotKeys.arm(1, HotKeyAction::escape(escapeToAccountMasterMenu));
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.clear();
    std::string choice = "1";
    showSubPortfolioMenu(app, choice);
    // An empty answer has no first character to look at; 'M' stands in for it and takes the
    // default way out. No case can fall into the next, since none of the calls returns.
    switch (choice.empty() ? 'M' : choice[0]) {
        case '1': listOnly(app);
        case '2': renameOne(app);
        case '3': removeOne(app);
        default: backToAccountMasterMenu(app);
    }
}

}  // namespace quorbit
