/*
 * Turns the fault of a failed run into a message and picks where the user goes next. Faults of the
 * investment file lead to the master menu with the kept runs left on disk, and a run that merely
 * has no rate leads to the menu after a result. A bad typed date offers a new run, and the
 * remaining faults leave the visit and delete the runs.
 */
#include "irr/irr_messages.h"

#include <string>

#include "core/number_layout.h"
#include "irr/internal_rate_of_return.h"
#include "irr/irr_leaving.h"
#include "irr/irr_result.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"

namespace quorbit {
namespace {

// A fault of the investment file: the user is sent to correct it.
[[noreturn]] void correctTheFile(App& app, const std::string& line) {
    // This goes straight to the master menu and not through leaveInternalRateOfReturn, so the work
    // file stays until the next visit starts and deletes it.
    Screen& screen = app.screen();
    screen.clear();
    bell(app);
    screen.newLine();
    screen.printLine(line);
    lineEntry(app, "PRESS ENTER TO RETURN TO MASTER MENU.");
    backToAccountMasterMenu(app);
}

// No blanks are added around the number here, so the spacing of the message depends on what
// plainNumber returns.
std::string recordLine(std::size_t record, std::string_view what) {
    return "RECORD" + plainNumber(record) + std::string(what) + " - CORRECT THE INVESTMENT FILE.";
}

// No rate comes of this run; others can still be made.
[[noreturn]] void noRate(App& app, int column, std::string_view message) {
    // The runs kept so far are not touched, and nothing is added for this one, since only
    // showResult appends a record.
    Screen& screen = app.screen();
    screen.clear();
    bell(app);
    writeAt(app, 10, column, message);
    screen.locate(12, 25);
    lineEntry(app, "TO CONTINUE PRESS ENTER ");
    // The menu is drawn from wherever the cursor stands. The same lines are therefore run now and
    // handed on as the redraw, so that the menu lands on the same row again after a pop-up.
    auto aboveTheMenu = [](App& a) {
        a.screen().clear();
        for (int i = 0; i < 3; ++i) a.screen().newLine();
    };
    aboveTheMenu(app);
    menuAfterResult(app, aboveTheMenu);
}

// The typed date cannot be used: another run, or back to the menu.
[[noreturn]] void rerunOrReturn(App& app, std::string_view message) {
    // Key 1 goes to irrRun and not to internalRateOfReturn, which keeps the earlier runs of the
    // visit. Any other key leaves and deletes them.
    bell(app);
    writeAt(app, 10, 15, message);
    writeAt(app, 12, 24, "TO RERUN THE IRR ---------- PRESS 1");
    writeAt(app, 13, 24, "TO RETURN TO MASTER MENU -- PRESS 2");
    // A new run starts afresh: what this one had open is closed on the way.
    if (readKey(app) == Key::ordinary('1')) goTo(irrRun);
    leaveInternalRateOfReturn(app);
}

}  // namespace

void reportRateFailure(App& app, const RateFailure& failure) {
    Screen& screen = app.screen();
    // No case has a break because each one ends in a call that does not return. A new case must
    // end the same way, or it would run on into the next message.
    switch (failure.fault) {
        case RateFault::FirstRecordNotInvestment:
            bell(app);
            screen.clear();
            screen.newLine();
            lineEntry(app, "RECORD #1 MUST BE AN INVESTMENT - PRESS ENTER TO ABORT");
            backToAccountMasterMenu(app);
        case RateFault::NoGrossInvested:
            bell(app);
            screen.clear();
            writeAt(app, 10, 9, "THE GROSS INVESTED IN FIRST RECORD MUST BE GREATER THAN ZERO");
            screen.locate(12, 29);
            lineEntry(app, "PRESS ENTER FOR MENU");
            leaveInternalRateOfReturn(app);
        case RateFault::DateBeforeLastRecord:
            rerunOrReturn(app, "DATE ENTERED MUST NOT BE EARLIER THAN LAST RECORD DATE.");
        case RateFault::TypedDateNotValid:
            rerunOrReturn(app, "DATE ENTERED MUST HAVE A MONTH FROM 01 TO 12.");
        // Both record numbers are shown, since either of the two dates may be the wrong one.
        case RateFault::OutOfSequence:
            correctTheFile(app, "DATES IN RECORDS" + plainNumber(failure.previousRecord) + "AND" +
                                    plainNumber(failure.record) + "ARE OUT OF SEQUENCE" +
                                    " - CORRECT THE INVESTMENT FILE.");
        case RateFault::RecordDateNotValid:
            correctTheFile(app, recordLine(failure.record, "HAS NO VALID DATE"));
        case RateFault::AmountNotNumber:
            correctTheFile(app, recordLine(failure.record, "HOLDS AMOUNTS THAT CANNOT BE COMPUTED"));
        // The limit comes from MaxRateTransactions, so this text follows a change of the constant.
        case RateFault::TooManyTransactions:
            correctTheFile(app, "THE IRR TAKES AT MOST" + plainNumber(MaxRateTransactions) + "TRANSACTIONS.");
        case RateFault::SameMonth:
            screen.clear();
            writeAt(app, 10, 10, "DATE ENTERED MUST NOT BE IN THE SAME MONTH AS THE FIRST RECORD.");
            bell(app);
            screen.locate(12, 35);
            lineEntry(app, "PRESS ENTER");
            leaveInternalRateOfReturn(app);
        case RateFault::TotalLoss: noRate(app, 22, "THE INVESTMENT WAS A TOTAL LOSS.");
        case RateFault::NoRateFound: noRate(app, 25, "NO RATE OF RETURN CAN BE FOUND.");
        // The 360 is part of the text, so a change of the limit in the computation has to be
        // repeated here.
        case RateFault::TooManyMonths:
            noRate(app, 12, "THE IRR TAKES A HOLDING PERIOD OF AT MOST 360 MONTHS.");
        case RateFault::AmountsTooLarge: noRate(app, 18, "THE AMOUNTS ARE TOO LARGE TO COMPUTE.");
    }
    // Reached only by a fault that has no case above.
    leaveInternalRateOfReturn(app);
}

}  // namespace quorbit
