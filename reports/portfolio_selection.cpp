/*
 * Asks which portfolio kind, which exclusion and, if needed, which subportfolio a report should
 * cover, and returns the answers with the title and tag for its heading. Both report forms start
 * here; onPaper changes some wording, the title column and the loading of the account name. A run
 * comes back only for exclusion choices '1' to '3', so callers need not handle a cancelled menu.
 */
#include "reports/portfolio_selection.h"

#include <string>

#include "core/number_layout.h"
#include "core/text.h"
#include "investments/subportfolio_display.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/load_account_name.h"
#include "shell/menu_entries.h"
#include "shell/palette.h"
#include "utilities/choose_portfolio_kind.h"

namespace quorbit {
namespace {

// The one key that names the subportfolio, under the list of them.
char askSubportfolioKey(App& app, bool onPaper) {
    Screen& screen = app.screen();
    showSubportfolioList(app);
    // The cursor row after the list decides where the question goes, so it follows the list
    // whatever its length. The answer field stands two rows lower, three columns wide with the
    // cursor in its middle.
    const int row = screen.cursorRow() + 1;
    screen.setColours(palette::Note);
    writeAt(
        app, row, 20,
        onPaper ? "WHAT SUBPORTFOLIO DO YOU WISH TO PRINT?" : " WHAT SUBPORTFOLIO DO YOU WISH TO SCREEN? ");
    screen.setColours(palette::Prompt);
    writeAt(app, row + 2, 39, "   ");
    screen.locate(row + 2, 40);
    screen.showCursor(true);
    screen.setColours(palette::Standard);
    const Key key = readKey(app);
    screen.showCursor(false);
    // An extended key has no character of its own, so it counts as a blank and its code is not
    // mistaken for a letter.
    return key.isExtended() ? ' ' : static_cast<char>(key.code);
}

}  // namespace

std::string recordNumberText(std::uint64_t record) {
    // Three digits fill the four columns before the name: the blank kept
    // for a sign goes first, so the number still stands apart from the name.
    std::string text = plainNumber(record);
    // 123 arrives as " 123 ", five characters, and becomes "123 ". 1234 loses both blanks and just
    // fits the four columns. No digit is removed: 12345 stays five characters wide.
    if (text.size() > 4) text.erase(0, 1);
    if (text.size() > 4) text.pop_back();
    return text;
}

PortfolioRun choosePortfolioRun(App& app, bool onPaper) {
    Screen& screen = app.screen();
    PortfolioRun run;
    run.selection.onPaper = onPaper;
    // The account number is read from characters 5 to 7 of the directory name. The start is capped
    // at the name's length because substr throws when it begins beyond the end; a short name gives
    // an empty text instead.
    run.accountNumber = static_cast<int>(leadingNumber(app.state.accountDirectoryName.substr(
        std::min<std::size_t>(4, app.state.accountDirectoryName.size()), 3)));

    const PortfolioKind kind = choosePortfolioKind(app);
    run.selection.kind = kind.kind;
    run.title = kind.title;

    screen.setColours(palette::Standard);
    if (onPaper) screen.setBorder(palette::StandardBorder);
    screen.clear();
    std::string exclusion = "1";
    showPortfolioExclusionMenu(app, exclusion);
    screen.setColours(palette::Standard);
    // The printed heading shows the account name, so it is loaded before the run is handed back.
    if (onPaper) loadAccountName(app);
    const char choice = exclusion.empty() ? 'M' : exclusion.front();
    if (choice != '1' && choice != '2' && choice != '3') {
        screen.clear();
        backToAccountMasterMenu(app);
    }
    // The values of Exclusion are the menu's own characters, which is why the choice is checked
    // before the cast.
    run.selection.exclusion = static_cast<Exclusion>(choice);
    if (choice == '2') {
        // Replaces the title of the chosen kind, though the kind itself still limits which records
        // are taken.
        run.title = "INVESTMENT PORTFOLIO LESS SUBS";
        run.tag = "- SUBS";
    } else if (choice == '3') {
        run.selection.subportfolioKey = askSubportfolioKey(app, onPaper);
        run.tag = "SUB";
        // When no subportfolio has this key, the title of the portfolio kind remains and is
        // centred in its place.
        if (const auto title =
                subportfolioTitle(listSubportfolios(app.drive()), run.selection.subportfolioKey))
            run.title = *title;
        run.titleColumn = centredTitleColumn(run.title);
    }
    if (choice != '3') run.titleColumn = onPaper ? 21 : 23;
    screen.clear();
    return run;
}

}  // namespace quorbit
