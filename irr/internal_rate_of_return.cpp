/*
 * Runs the dialogue for one rate of return: account line, investment, final value, date and
 * period, then the computation and its result. The screens hand the chosen file and investment
 * name on through app.state, while irrRun gathers the figures in a RateOfReturnRun. The first
 * record and the typed date are checked before the period is asked for, and the period must be
 * known before the rate is computed. Every path ends in a function that does not return, so
 * control goes on from the result, a failure message or the way out of the visit.
 */
#include "irr/internal_rate_of_return.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "accounts/data/account_directory.h"
#include "core/number_layout.h"
#include "core/text.h"
#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"
#include "investments/data/portfolio_file.h"
#include "irr/data/irr_work_file.h"
#include "irr/data/rate_of_return.h"
#include "irr/framed_box.h"
#include "irr/irr_leaving.h"
#include "irr/irr_messages.h"
#include "irr/irr_period.h"
#include "irr/irr_result.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/load_account_name.h"
#include "shell/mode_codes.h"
#include "shell/palette.h"
#include "shell/return_dispatcher.h"
#include "utilities/data/dates.h"
#include "utilities/data/settings_file.h"
#include "utilities/date_entry.h"
#include "utilities/select_investment_file.h"

namespace quorbit {
namespace {

// The account line of the first screen, centred on its text.
void showStartScreen(App& app) {
    Screen& screen = app.screen();
    app.state.accountDirectoryName = accountDirectoryOfPath(app.drive().currentDirectory());
    loadAccountName(app);
    armIrrHotKeys(app);
    screen.setColours(palette::Standard);
    screen.clear();
    screen.showCursor(false);
    screen.setColours(palette::TitleBox);
    drawFramedBox(app, 5, 15, {"     COMPUTING THE INTERNAL RATE OF RETURN     "});
    screen.setColours(palette::RateOfReturnText);
    screen.newLine();
    // The 28 in the column below is the 25 characters of fixed text plus three for the account
    // number. A name of 9 characters gives 40 - 18.5 = 21.5, so column 22; one of 7 gives 22.5,
    // which is column 22 as well.
    const std::string& name = app.state.accountName;
    // Rounded to the nearest column, a half to the even one.
    const int column = static_cast<int>(std::lrint(40 - (static_cast<double>(name.size()) + 28) / 2));
    screen.setColours(palette::Prompt);
    writeAt(app, 10, column,
            " YOU ARE IN ACCOUNT #" + plainNumber(accountNumberOf(app.state.accountDirectoryName)) + " - " +
                name + " ");
    writeAt(app, 22, 24, " CALCULATOR - F7   TO ABORT - F1 ");
    screen.setColours(palette::Standard);
    writeAt(app, 13, 28, "PRESS ANY KEY TO CONTINUE");
    waitForAnyKey(app);
}

// Asks for the investment until one with a file is named. The file is only
// read.
InvestmentContents chooseInvestment(App& app) {
    Screen& screen = app.screen();
    for (;;) {
        selectInvestmentFile(app);
        std::optional<InvestmentContents> contents =
            readInvestmentFile(app.drive(), app.state.investmentFileName);
        // A file that reads but has no header is treated like a missing one and the question is
        // put again. The state takes the name and the reinvestment flag only once a file has
        // passed.
        if (contents && contents->hasHeader) {
            app.state.investmentName = contents->header.name;
            app.state.reinvestmentFlag = contents->header.reinvestmentFlag;
            // The contents sit inside an optional, so without the explicit move the whole
            // transaction list would be copied.
            return std::move(*contents);
        }
        bell(app);
        screen.clear();
        writeAt(app, 10, 28, "FILE DOES NOT EXIST");
        screen.locate(11, 28);
        lineEntry(app, "TO TRY AGAIN PRESS ENTER ");
    }
}

// Waits for the user, then leaves the visit, which deletes the runs kept so far. As it does not
// return, askFinalValue needs no value for an investment that is not found.
[[noreturn]] void notInPortfolio(App& app) {
    app.screen().clear();
    bell(app);
    writeAt(app, 10, 20, "THE INVESTMENT WAS NOT IN THE PORTFOLIO");
    app.screen().locate(11, 20);
    lineEntry(app, "TO RETURN TO MASTER MENU PRESS ENTER ");
    leaveInternalRateOfReturn(app);
}

// Gives the value that closes the flows, either typed or the market value of the first portfolio
// record with the chosen file name. Any other key rings the bell and draws the question again.
// Neither sign nor size is checked here: buildMonthlyFlows refuses a value that is not finite.
float askFinalValue(App& app) {
    Screen& screen = app.screen();
    for (;;) {
        screen.setColours(palette::Standard);
        screen.clear();
        screen.setColours(palette::Prompt);
        writeAt(app, 17, 23, " F1 TO ABORT & RETURN TO MASTER MENU ");
        screen.setColours(palette::Note);
        drawFramedBox(app, 4, 10,
                      {" NOTE: If you abort at any time in this program the report ",
                       " of the weighted average IRR of the portfolio is wiped out."});
        screen.setColours(palette::Standard);
        writeAt(app, 10, 18, "TO USE THE PRESENT PORTFOLIO VALUE ---- PRESS 1");
        writeAt(app, 12, 18, "TO USE AN EXPECTED FUTURE VALUE ------- PRESS 2");
        const Key key = readKey(app);
        if (key == Key::ordinary('2')) {
            screen.locate(14, 18);
            return static_cast<float>(numberEntry(app, "ENTER THE EXPECTED FUTURE VALUE "));
        }
        if (key == Key::ordinary('1')) {
            for (const PortfolioRecord& record : readPortfolio(app.drive()))
                if (record.fileName == app.state.investmentFileName) return record.marketValue();
            notInPortfolio(app);
        }
        bell(app);
    }
}

// The date typed, or nothing for the date of the last transaction.
std::optional<std::string> askComputationDate(App& app) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.clear();
    screen.setColours(palette::Prompt);
    writeAt(app, 18, 23, "F1 TO ABORT AND RETURN TO MASTER MENU");
    screen.setColours(palette::NoteBox);
    drawFramedBox(app, 5, 13,
                  {" NOTE: The date style used must be consistent with  ",
                   " the style selected in SETUP or an error will occur.",
                   "      CHOICE '1' AUTOMATICALLY ENTERS THE DATE.     "});
    screen.setColours(palette::Standard);
    writeAt(app, 12, 16, "COMPUTE AS OF THE LAST TRANSACTION DATE --- PRESS 1");
    writeAt(app, 14, 16, "COMPUTE THE IRR AS OF A LATER DATE -------- PRESS 2");
    // With no date the final value is added to the month of the last transaction; a typed date
    // gives it an end month of its own. Any key but 1 leads to the date entry.
    if (readKey(app) == Key::ordinary('1')) return std::nullopt;
    screen.clear();
    screen.setColours(palette::NoteBox);
    drawFramedBox(app, 4, 7,
                  {" MONTH AND YEAR MUST BE ENTERED ACCURATELY FOR CORRECT RESULTS.",
                   "         IF INVESTMENT IS CLOSED ENTER CLOSING DATE            ",
                   "     OTHERWISE USE THE LAST RECORD DATE OR A LATER DATE        "});
    screen.setColours(palette::RateOfReturnText);
    std::string date;
    enterDate(app, date);
    return date;
}

// A failure is reported by a function that does not return, so showResult gets only a rate that
// was found. A run without a start value counts as the complete file, the only kind kept for the
// weighted average.
[[noreturn]] void computeAndShow(App& app, const RateOfReturnRun& run, const std::string& shownDate) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.clear();
    writeAt(app, 10, 18, "PLEASE WAIT - MAY TAKE SEVERAL SECONDS");
    const RateOutcome outcome = computeRateOfReturn(run);
    if (outcome.failure) reportRateFailure(app, *outcome.failure);
    showResult(app, ShownResult{app.state.investmentFileName, app.state.investmentName, shownDate,
                                outcome.result, !run.startValue.has_value()});
}

}  // namespace

void internalRateOfReturn(App& app) {
    // Runs left by an earlier visit (one left by a function key or a
    // message that keeps the file) are no part of this one's average.
    deleteIrrWorkFile(app.drive());
    irrRun(app);
}

void irrRun(App& app) {
    app.state.modeCode = mode::RateOfReturnWanted;
    showStartScreen(app);
    const InvestmentContents investment = chooseInvestment(app);
    // The file question armed its own F1, which would keep the runs; from
    // here on F1 aborts as the note on the next screen says.
    armIrrHotKeys(app);
    const float finalValue = askFinalValue(app);

    const Settings settings = readSettings(app.drive());
    const std::optional<std::string> typedDate = askComputationDate(app);
    app.screen().setColours(palette::Standard);
    app.screen().clear();
    enableIrrHotKeys(app, false);

    const InvestmentType* type = investmentTypeOfFile(app.state.investmentFileName);
    RateOfReturnRun run;
    // This is a view, not a copy: investment has to live as long as run does. The account name
    // below is likewise a view into app.state.
    run.transactions = investment.transactions;
    // A file name that matches no type is reckoned in units, so its amounts are quantity x unit
    // price.
    run.kind = type ? type->quantityKind : QuantityKind::Units;
    run.reinvested = investment.header.reinvested();
    run.finalValue = finalValue;
    run.typedDate = typedDate;
    run.dateStyle = settings.dateStyle;
    run.accountName = app.state.accountName;
    // This also refuses a file without transactions, which the call of back() further down relies
    // on.
    if (const std::optional<RateFailure> failure = checkFirstRecord(run)) reportRateFailure(app, *failure);
    // Only months are compared. A last record in 03/99 and a typed 02/00 give (2 - 3) + 12 x (100
    // - 99) = 11, which passes; a typed 02/99 gives -1 and is refused.
    if (const std::optional<RateFailure> failure = checkTypedDate(run)) reportRateFailure(app, *failure);

    const RunPeriod period = askPeriod(app, investment.transactions.size());
    // Transactions count from 1. Starting at 5 with a value of 2000 leaves out records 1 to 4,
    // makes the month of record 5 month 0 and takes 2000 as the initial investment.
    run.startTransaction = period.startTransaction;
    run.startValue = period.startValue;

    // Both dates pass through month/day/year because their styles can differ: a typed one is in
    // the installed style, a stored one depends on the account too.
    const std::string monthDayYear = typedDate ? toMonthDayYear(*typedDate, settings.dateStyle)
                                               : toMonthDayYear(investment.transactions.back().date,
                                                                settings.dateStyle, app.state.accountName);
    computeAndShow(app, run, fromMonthDayYear(monthDayYear, settings.dateStyle));
}

}  // namespace quorbit
