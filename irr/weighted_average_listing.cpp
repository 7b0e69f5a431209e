/*
 * Lists the runs kept in the work file, with their total value and weighted average, on the screen
 * or on paper. heading and runsAndTotals build the lines and hand them to a LineSink, so both
 * outputs share one layout. Each entry function reads the file for itself and ends in
 * leaveInternalRateOfReturn, which deletes it. Going from the screen to paper therefore has to
 * happen before that call.
 */
#include "irr/weighted_average_listing.h"

#include <functional>
#include <string>
#include <vector>

#include "core/column_line.h"
#include "core/number_layout.h"
#include "core/sound_figure.h"
#include "irr/data/irr_work_file.h"
#include "irr/irr_leaving.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/palette.h"
#include "utilities/printed_lines.h"
#include "utilities/printer_setup.h"

namespace quorbit {
namespace {

constexpr int LinesBetweenPauses = 15;
constexpr std::string_view ValueMask = "#,###,###.##";
constexpr std::string_view RateMask = "####.#";

using LineSink = std::function<void(const std::string&)>;

void send(const ColumnLine& line, const LineSink& sink) { sink(line.text()); }

void heading(const LineSink& sink) {
    send(ColumnLine().at(18, "LISTING OF PORTFOLIO IRR'S WITH WEIGHTED AVERAGE"), sink);
    send(ColumnLine().at(10, std::string(64, '=')), sink);
    send(ColumnLine().at(10, "FILE").at(28, "INVESTMENT").at(57, "VALUE").at(69, "IRR %"), sink);
    send(ColumnLine()
             .at(10, "----")
             .at(15, std::string(34, '-'))
             .at(55, std::string(10, '-'))
             .at(68, std::string(6, '-')),
         sink);
}

// The runs and their totals; the pause every 15 runs is on the screen.
void runsAndTotals(App& app, const std::vector<IrrRun>& runs, const LineSink& sink) {
    int count = 0;
    for (const IrrRun& run : runs) {
        // The count is raised before the test and restarts at 1, because the run at hand opens the
        // next group. With 15 runs there is no pause; with 31 there is one before the 16th and one
        // before the 31st. The pause goes to the screen directly and not through the sink, so a
        // printed listing waits for ENTER too.
        if (++count > LinesBetweenPauses) {
            count = 1;
            lineEntry(app, "PRESS ENTER TO CONTINUE");
        }
        ColumnLine line;
        line.at(10, run.fileName).at(15, run.investmentName);
        if (run.damaged())
            line.at(53, DamagedRecordText);
        else
            line.at(53, formatWithMask(run.value, ValueMask))
                .at(68, formatWithMask(run.ratePercent, RateMask));
        send(line, sink);
    }
    const WeightedAverage totals = weightedAverageOf(runs);
    send(ColumnLine().at(55, std::string(10, '-')).at(68, std::string(6, '-')), sink);
    ColumnLine total;
    total.at(15, "TOTAL VALUE & WEIGHTED AVERAGE IRR").at(53, formatWithMask(totals.totalValue, ValueMask));
    // Runs whose values add up to nothing have no average to show.
    if (totals.averagePercent) total.at(68, formatWithMask(*totals.averagePercent, RateMask));
    send(total, sink);
}

LineSink onScreen(App& app) {
    return [&app](const std::string& line) {
        app.screen().write(line);
        app.screen().newLine();
    };
}

}  // namespace

void weightedAverageOnScreen(App& app) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.clear();
    const LineSink sink = onScreen(app);
    heading(sink);
    const std::vector<IrrRun> runs = readIrrRuns(app.drive());
    // With no runs the visit ends at once, so the code below can count on at least one.
    if (runs.empty()) leaveInternalRateOfReturn(app);
    runsAndTotals(app, runs, sink);
    // A long listing would run its totals under the two choices: the
    // screen moves up until they stand clear above them.
    for (int totalsRow = screen.cursorRow() - 1; totalsRow > 22; --totalsRow) {
        screen.locate(Screen::Rows, 1);
        screen.newLine();
    }
    writeAt(app, 23, 10, "TO RETURN TO MENU (Erases the weighted average file) -- PRESS M");
    writeAt(app, 24, 10, "TO PRINT THE WEIGHTED AVERAGE REPORT (Erases file)----- PRESS P");
    const Key key = readKey(app);
    if (key == Key::ordinary('P') || key == Key::ordinary('p')) {
        printerSetUp(app);
        weightedAverageOnPaper(app);
    }
    // Any key other than P ends here, not just M.
    leaveInternalRateOfReturn(app);
}

void weightedAverageOnPaper(App& app) {
    // A printer that fails on the way says so, as the set-up does.
    app.trap = ErrorTrap{"PRINTER NOT ON LINE", 10, 29, introductoryMenu};
    const LineSink sink = [&app](const std::string& line) { printLine(app, line); };
    heading(sink);
    const std::vector<IrrRun> runs = readIrrRuns(app.drive());
    // Without runs the page holds the heading alone, but it is still ejected and the usual error
    // trap still comes back.
    if (!runs.empty()) {
        runsAndTotals(app, runs, sink);
        for (int i = 0; i < 4; ++i) app.screen().newLine();
    }
    pageEject(app);
    // The printer trap has to go before the menu follows, or a later error there would be reported
    // as a printer that is not on line.
    installShellErrorTrap(app);
    leaveInternalRateOfReturn(app);
}

}  // namespace quorbit
