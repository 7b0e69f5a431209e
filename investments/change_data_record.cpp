/*
 * Lets the user pick a transaction, enter it anew with the old one in view, and store it in the
 * same place. A record sent back at the confirmation leads to choosing a transaction again,
 * without the question about more changes.
 */
#include "investments/change_data_record.h"

#include "investments/classification.h"
#include "investments/record_confirmation.h"
#include "investments/record_editing.h"
#include "investments/transaction_fields.h"
#include "investments/transaction_record_table.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

// The old record over the classification menu, and again over the entry of
// its new values.
void showOldRecord(App& app, const RecordEditing& editing, int topRow, std::uint64_t number,
                   const Transaction& old) {
    drawRecordTable(app, editing.type(), topRow, number, old, editing.header().reinvested());
}

// True when the changed record was stored; false when the user sent it back.
bool changeOne(App& app, RecordEditing& editing, std::uint64_t number) {
    Screen& screen = app.screen();
    // Read once and kept, because the old values are drawn twice, the second time after the screen
    // is cleared.
    const Transaction old = editing.readTransaction(number);
    showOldRecord(app, editing, 1, number, old);
    // Record number 1 opens the investment, so the menu is told to turn income away for it.
    const char classification = chooseClassification(app, number == 1);
    if (classification == 'M') editing.leave();
    const TransactionTerms terms = termsOfTransaction(app, classification, editing.type(), editing.header());

    screen.setColours(palette::Standard);
    screen.setBorder(palette::StandardBorder);
    screen.clear();
    screen.newLine();
    screen.newLine();
    showOldRecord(app, editing, 3, number, old);
    const Transaction changed = enterTransactionFields(app, terms, FieldDialogue::Change, number);
    // Nothing has touched the file up to here, so a refusal leaves the old record as it was.
    if (!confirmRecord(app, editing.type(), changed, ChangedRecordRow)) return false;

    InvestmentFile file(app.drive(), editing.fileName());
    file.writeTransaction(number, changed);
    // The new record is flushed before the editing is told that something was stored.
    file.flush();
    editing.stored();
    return true;
}

}  // namespace

void changeDataRecord(App& app) {
    RecordEditing editing(app);
    for (;;) {
        const std::uint64_t number = editing.chooseTransaction();
        if (!changeOne(app, editing, number)) continue;
        if (!editing.asksForMore(10, 10, "DO YOU HAVE MORE CHANGES (Y OR N)?", 19,
                                 "ANSWER SHOULD BE Y OR N."))
            editing.leave();
        app.screen().clear();
    }
}

}  // namespace quorbit
