/*
 * Places report text on the screen or on paper and turns a printer failure into a change of
 * screen. Screen lines are built by moving the cursor to the column of each piece, while paper
 * lines are composed whole by paperLines first. A report passes its paper output as a function to
 * whilePrinting, which catches the fault and transfers to the message and from there to the
 * follow-up screen.
 */
#include "reports/report_output.h"

#include "core/number_layout.h"
#include "core/sound_figure.h"
#include "platform/errors.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"
#include "utilities/data/dates.h"
#include "utilities/printed_lines.h"

namespace quorbit {

void writeColumns(Screen& screen, std::span<const ColumnPiece> texts) {
    for (const ColumnPiece& item : texts) {
        screen.moveToColumn(item.column);
        screen.print(item.text);
    }
}

void printColumns(App& app, std::span<const ColumnPiece> texts) {
    for (const std::string& line : paperLines(texts)) printLine(app, line);
}

void printEmptyLines(App& app, int count) {
    for (int n = 0; n < count; ++n) printLine(app);
}

ColumnPiece damagedRecordPiece(int column) { return ColumnPiece{column, std::string(DamagedRecordText)}; }

void writeGain(Screen& screen, int column, float gain, std::string_view mask) {
    screen.moveToColumn(column);
    screen.setColours(gain >= 0 ? palette::Gain : palette::Loss);
    screen.print(formatWithMask(gain, mask));
    screen.setColours(palette::Standard);
}

std::string reportDate(App& app) { return monthDayFullYear(app.io.clock.today()); }

namespace {

// A report may have left another mode, window or colour behind, so these are reset before the
// message is written.
[[noreturn]] void printerNotOnLine(App& app, const ScreenFn& next) {
    Screen& screen = app.screen();
    screen.setMode(DisplayMode::Text);
    screen.resetTextWindow();
    screen.setColours(palette::Standard);
    screen.clear();
    bell(app);
    writeAt(app, 10, 29, "PRINTER NOT ON LINE");
    pause(app, 2);
    screen.clear();
    goTo(next);
}

}  // namespace

void whilePrinting(const std::function<void()>& output) { whilePrinting(output, backToAccountMasterMenu); }

void whilePrinting(const std::function<void()>& output, const ScreenFn& afterFault) {
    try {
        output();
    } catch (const PrinterFault&) {
        // The lambda keeps its own copy of afterFault, because the reference may no longer be
        // valid when the next screen runs.
        goTo([afterFault](App& app) { printerNotOnLine(app, afterFault); });
    }
}

void installReportErrorTrap(App& app) {
    app.trap = ErrorTrap{"UNKNOWN ERROR", 10, 32, backToAccountMasterMenu};
}

}  // namespace quorbit
