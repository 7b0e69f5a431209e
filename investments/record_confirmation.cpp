/*
 * Stands between typing a transaction in and storing it. confirmRecord takes one key, clears the
 * entry screen, shows the withdrawal reminder where it applies and hands the decision back;
 * storing is left to the caller.
 */
#include "investments/record_confirmation.h"

#include <string>

#include "investments/transaction_prompts.h"
#include "shell/app.h"
#include "shell/box_lines.h"
#include "shell/console.h"

namespace quorbit {
namespace {

// A withdrawal out of a fixed investment must be entered by itself.
void remindOfWithdrawal(App& app) {
    // Columns between the two walls: the left one stands in column 7, the right one in 7 + 67 + 1
    // = 75. The texts start in column 9 and are padded to 66 characters, so they end in column 74,
    // right beside the wall.
    constexpr int Inside = 67;
    app.screen().clear();
    writeAt(app, 10, 7, ruleLine(DoubleTop, Inside));
    writeAt(app, 11, 7, "\xBA");
    writeAt(app, 11, 9, "If the expense was paid out of the investment instead of out of   ");
    writeAt(app, 11, 7 + Inside + 1, "\xBA");
    writeAt(app, 12, 7, "\xBA");
    writeAt(app, 12, 9, "pocket, you must enter a withdrawal record equal to the expense.  ");
    writeAt(app, 12, 7 + Inside + 1, "\xBA");
    writeAt(app, 13, 7, ruleLine(DoubleBottom, Inside));
    app.screen().locate(15, 1);
    lineEntry(app, "                          PRESS ENTER TO CONTINUE");
}

}  // namespace

bool confirmRecord(App& app, const InvestmentType& type, const Transaction& record, int echoRow) {
    writeAt(app, PromptRow, PromptColumn, "IF YOU MADE AN ERROR PRESS 1: IF NOT PRESS ENTER");
    const Key key = readKey(app);
    app.screen().clear();
    writeAt(app, echoRow, 1, std::string(Screen::Columns, ' '));
    // The key is already held, so the ENTER that closes the reminder does not change the answer.
    if (type.letter == FixedCurrencyType.letter && record.expense > 0) remindOfWithdrawal(app);
    if (key == Key::ordinary('1')) {
        app.screen().clear();
        return false;
    }
    return true;
}

void announceRecordingToPortfolio(App& app) {
    app.screen().clear();
    writeAt(app, 10, 15, "RECORDS TO PORTFOLIO IF VALUE IS CHANGED");
    pause(app, 2);
}

}  // namespace quorbit
