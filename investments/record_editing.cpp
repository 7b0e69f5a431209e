/*
 * Carries one editing session on an investment file, from choosing the file to the way out. The
 * constructor must finish first, since it sets the file name, type and header that the other
 * methods and the callers use. After that a transaction is chosen and read, and the caller reports
 * each write through stored(), which decides whether leave() goes to the portfolio recording or
 * straight to the menu.
 */
#include "investments/record_editing.h"

#include <cmath>

#include "investments/record_confirmation.h"
#include "investments/record_to_portfolio.h"
#include "shell/account_master_menu.h"
#include "shell/activities.h"
#include "shell/app.h"
#include "shell/console.h"
#include "utilities/open_investment_file.h"
#include "utilities/select_investment_file.h"

namespace quorbit {
namespace {

constexpr int ReviewKey = 5;

// F5 at the review prompt: the investment's records, then a note under them
// and back to the prompt.
void reviewRecords(App& app) {
    // The review takes over the screen, so the text window is reset at the end, before the
    // interrupted prompt goes on.
    app.activities.runPopUp(app, Activity::ReviewInvestmentRecords);
    Screen& screen = app.screen();
    screen.newLine();
    screen.printLine("NOTE THE RECORD NUMBER, THEN PRESS ENTER");
    screen.newLine();
    screen.resetTextWindow();
}

// The mode code tells the recording which portfolio record is the
// investment's; whatever ran in between (the review) may have used it.
[[noreturn]] void reRecord(App& app, float mode) {
    app.state.modeCode = mode;
    app.screen().clear();
    recordToPortfolio(app);
}

}  // namespace

// The mode code is copied before anything else runs, because later screens may change the shared
// one and reRecord has to put it back.
RecordEditing::RecordEditing(App& app) : app_(app), mode_(app.state.modeCode) {
    selectInvestmentFile(app);
    fileName_ = app.state.investmentFileName;
    type_ = investmentTypeOfFile(fileName_);
    // Does not come back, so type_ is never null once the constructor has finished; type() relies
    // on that.
    if (!type_) backToAccountMasterMenu(app);
    app.state.investmentTypeDigit = std::string(1, type_->typeDigit);
    header_ = openInvestmentFile(app).readHeader();
}

std::uint64_t RecordEditing::chooseTransaction() {
    Screen& screen = app_.screen();
    // F5 works through both questions below and is disarmed as soon as the number is in.
    app_.hotKeys.arm(ReviewKey, HotKeyAction::popUp(reviewRecords));
    writeAt(app_, 10, 18, "TO REVIEW RECORDS -- PRESS F5 ELSE ENTER");
    readKey(app_);
    screen.clear();
    screen.locate(10, 22);
    const double answer = numberEntry(app_, "WHAT RECORD DO YOU WISH? ");
    app_.hotKeys.disarm(ReviewKey);
    screen.clear();
    screen.newLine();

    // A missing file keeps the count at 0, so whatever number is typed is refused. With 12
    // transactions, 1 to 12 pass and 0 or 13 do not.
    std::uint64_t count = 0;
    if (app_.drive().exists(fileName_)) count = InvestmentFile(app_.drive(), fileName_).transactionCount();
    // Compared as a number first: 1e30 or 2.5 names no transaction.
    if (answer < 1 || answer > static_cast<double>(count) || answer != std::floor(answer)) {
        screen.clear();
        bell(app_);
        screen.printLine("RECORD DOES NOT EXIST");
        pause(app_, 2);
        leave();
    }
    // The checks above make this conversion exact: the answer is whole and lies between 1 and the
    // count.
    return static_cast<std::uint64_t>(answer);
}

Transaction RecordEditing::readTransaction(std::uint64_t number) const {
    return InvestmentFile(app_.drive(), fileName_).readTransaction(number);
}

void RecordEditing::stored() {
    if (stored_) return;
    stored_ = true;
    // The handler holds its own copy of the mode, not a pointer to this object, so it does not
    // depend on how long the object lives. Arming once is enough, as the mode stays the same.
    app_.hotKeys.arm(1, HotKeyAction::escape([mode = mode_](App& a) {
                         announceRecordingToPortfolio(a);
                         reRecord(a, mode);
                     }));
}

bool RecordEditing::asksForMore(int row, int column, std::string_view question, int refusalColumn,
                                std::string_view refusal) {
    Screen& screen = app_.screen();
    // Cleared once, outside the loop, so a refusal stays in view while the question is asked
    // again.
    screen.clear();
    for (;;) {
        writeAt(app_, row, column, question);
        const Key key = readKey(app_);
        if (key == Key::ordinary('Y') || key == Key::ordinary('y')) return true;
        if (key == Key::ordinary('N') || key == Key::ordinary('n')) return false;
        bell(app_);
        writeAt(app_, row + 2, refusalColumn, refusal);
    }
}

void RecordEditing::leave() {
    // reRecord does not return, so the lines below run only when nothing was stored.
    if (stored_) reRecord(app_, mode_);
    app_.screen().clear();
    backToAccountMasterMenu(app_);
}

}  // namespace quorbit
