#include "investments/delete_data_record.h"

#include "investments/data/transaction_rewrite.h"
#include "investments/record_editing.h"
#include "investments/transaction_record_table.h"
#include "shell/app.h"
#include "shell/console.h"

namespace quorbit {

// Lets the user delete transactions one after another, showing each record and asking for
// confirmation first. The loop has no exit of its own: it ends through editing.leave(), which must
// not return, or a refused deletion would go on to the delete call below.
void deleteDataRecord(App& app) {
    RecordEditing editing(app);
    Screen& screen = app.screen();
    for (;;) {
        // Chosen anew on each pass, because a deletion moves the later transactions down by one.
        const std::uint64_t number = editing.chooseTransaction();
        drawRecordTable(app, editing.type(), 2, number, editing.readTransaction(number),
                        editing.header().reinvested());
        screen.locate(8, 1);
        const double answer =
            numberEntry(app, "PRESS 1 TO DELETE THE RECORD: OTHERWISE PRESS 2 (AND ENTER) ");
        if (answer != 1) {
            screen.newLine();
            screen.moveToColumn(20);
            screen.print("THE RECORD WAS NOT DELETED.");
            pause(app, 2);
            editing.leave();
        }
        screen.clear();
        deleteTransaction(app.drive(), editing.fileName(), number);
        editing.stored();
        if (!editing.asksForMore(10, 19, "DO YOU HAVE MORE DELETIONS (Y OR N)?", 15, "INPUT ERROR."))
            editing.leave();
        screen.clear();
    }
}

}  // namespace quorbit
