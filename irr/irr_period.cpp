/*
 * Asks which part of a file a run covers and gives the answer as a RunPeriod. askPeriod repeats
 * the choice screen until a key fits; for a limited period it takes the record number from
 * askStartTransaction first and then the market value. M and record number 0 end the visit through
 * leaveInternalRateOfReturn, which does not return, so the caller gets back only a completed
 * answer.
 */
#include "irr/irr_period.h"

#include <cmath>

#include "irr/framed_box.h"
#include "irr/irr_leaving.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

void showPeriodChoice(App& app) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.clear();
    screen.setColours(palette::NoteBox);
    drawFramedBox(app, 3, 13,
                  {" You may compute the IRR for the entire holding period ",
                   "                       or ask                          ",
                   "          What have you done for me lately?            ",
                   "                                                       ",
                   "  (An IRR computed for a limited period will not be    ",
                   "  reflected in the weighted average of the portfolio). "});
    screen.setColours(palette::RateOfReturnText);
    writeAt(app, 13, 20, "FOR THE IRR OF THE COMPLETE FILE ---- PRESS 1");
    writeAt(app, 14, 20, "FOR THE IRR OF A LIMITED PERIOD ----- PRESS 2");
    writeAt(app, 16, 20, "TO ABORT & RETURN TO MASTER MENU ---- PRESS M");
    screen.setColours(palette::Standard);
}

// The transaction a limited period starts with; 0 leaves.
std::size_t askStartTransaction(App& app, std::size_t transactionCount) {
    Screen& screen = app.screen();
    screen.clear();
    for (;;) {
        screen.setColours(palette::NoteBox);
        drawFramedBox(
            app, 4, 18,
            {" You must know the starting record number ", " and the value at the date of the record. "});
        screen.setColours(palette::Prompt);
        writeAt(app, 18, 22, " To abort press zero (e.g. 0) and ENTER ");
        screen.setColours(palette::Standard);
        screen.locate(11, 20);
        const double answer = numberEntry(app, "START COMPUTATION WITH WHAT RECORD NUMBER", true);
        if (answer == 0) leaveInternalRateOfReturn(app);
        // The tests come before the cast, because converting a double that does not fit a size_t
        // is undefined. With 12 transactions, 12 is taken, 13 and 13.5 are too big, and 2.5 or -1
        // is not a record number.
        const bool whole = answer >= 1 && answer == std::floor(answer);
        if (whole && answer <= static_cast<double>(transactionCount)) return static_cast<std::size_t>(answer);
        // Cleared here and not at the head of the loop, so the message in row 1 still stands when
        // the box is drawn again.
        screen.clear();
        // A negative or broken number names no record either.
        if (answer > static_cast<double>(transactionCount)) {
            writeAt(app, 1, 37, "TOO BIG");
        } else {
            writeAt(app, 1, 31, "NOT A RECORD NUMBER");
        }
        bell(app);
    }
}

}  // namespace

RunPeriod askPeriod(App& app, std::size_t transactionCount) {
    for (;;) {
        showPeriodChoice(app);
        const Key key = readKey(app);
        // An extended key becomes '\0', which matches no choice, so it cannot pass for the letter
        // or digit with the same code.
        const char choice = key.isExtended() ? '\0' : static_cast<char>(key.code);
        if (choice == 'M' || choice == 'm') leaveInternalRateOfReturn(app);
        // The default period starts at transaction 1 and has no startValue.
        if (choice == '1') return RunPeriod{};
        if (choice == '2') {
            // A limited period has a startValue even when it starts at record 1, which tells it
            // apart from the complete file.
            RunPeriod period;
            period.startTransaction = askStartTransaction(app, transactionCount);
            app.screen().locate(13, 19);
            period.startValue =
                static_cast<float>(numberEntry(app, "ENTER THE MARKET VALUE AT THE STARTING DATE. "));
            return period;
        }
        bell(app);
    }
}

}  // namespace quorbit
