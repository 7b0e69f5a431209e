/*
 * Shows the outcome of a run, keeps it for the weighted average and offers what to do next.
 * showResult tries to encode the record, draws the result and only then appends to the work file;
 * it hands menuAfterResult a function that can draw the same result again. The menu loops until a
 * choice passes control elsewhere, so neither function returns to its caller.
 */
#include "irr/irr_result.h"

#include <string>

#include "core/number_layout.h"
#include "core/text.h"
#include "irr/data/irr_work_file.h"
#include "irr/internal_rate_of_return.h"
#include "irr/irr_leaving.h"
#include "irr/weighted_average_listing.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"
#include "utilities/investment_list.h"
#include "utilities/printer_setup.h"

namespace quorbit {
namespace {

constexpr std::string_view MenuLines[] = {
    "FOR ANOTHER IRR RUN ------------------ PRESS 1", "TO SCREEN THE WEIGHTED AVERAGE ------- PRESS 2",
    "TO PRINT THE WEIGHTED AVERAGE -------- PRESS 3", "",
    "TO RETURN TO MASTER MENU ------------- PRESS M",
};

void drawResult(App& app, const ShownResult& shown, bool refused) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.clear();
    writeAt(app, 6, 13, "INVESTMENT -");
    writeAt(app, 6, 26, withoutTrailingBlanks(shown.investmentName));
    writeAt(app, 6, 57, "FILE -- ");
    writeAt(app, 6, 66, shown.fileName);
    writeAt(app, 7, 13, std::string(56, '\xCD'));
    writeAt(app, 8, 29, "COMPUTED AS OF ");
    writeAt(app, 8, 46, shown.date);
    writeAt(app, 9, 29, std::string(25, '\xC4'));
    writeAt(app, 11, 18, "THE HOLDING PERIOD WAS ----------  ");
    screen.moveToColumn(54);
    screen.write(formatWithMask(shown.rate.holdingMonths, "###") + " MONTHS");
    writeAt(app, 12, 18,
            "THE PRESENT VALUE IS ------------ " + formatWithMask(shown.rate.presentValue, "#,###,###.##"));
    writeAt(app, 14, 18, "INTERNAL RATE OF RETURN IS ------ ");
    screen.moveToColumn(57);
    screen.write(formatWithMask(shown.rate.ratePercent, "####.#"));
    screen.moveToColumn(63);
    screen.write("%");
    // A rate too wide for its field is shown but not averaged.
    if (refused) writeAt(app, 16, 14, "THIS RATE IS TOO LARGE TO BE KEPT FOR THE WEIGHTED AVERAGE");
    // The menu starts from the cursor: two new lines take it from row 15 to row 17, clear of the
    // refusal notice in row 16. Its five lines then end in row 21, above the prompt in row 23.
    screen.locate(15, 1);
}

void drawMenu(App& app) {
    Screen& screen = app.screen();
    screen.newLine();
    screen.newLine();
    for (const std::string_view line : MenuLines) {
        screen.moveToColumn(18);
        screen.write(line);
        screen.newLine();
    }
    screen.setColours(palette::Prompt);
    writeAt(app, 23, 10, " COMPUTE ALL DESIRED IRRs BEFORE CALLING FOR WEIGHTED AVERAGE ");
    screen.setColours(palette::Standard);
}

}  // namespace

void showResult(App& app, const ShownResult& shown) {
    enableIrrHotKeys(app, true);
    bool refused = false;
    if (shown.completeFile) {
        // Encoding comes before drawing because the screen has to say whether the rate was
        // refused; an empty optional means it was.
        const std::optional<std::string> record = encodeIrrRecord(
            irrRunOf(shown.fileName, shown.investmentName, shown.rate.presentValue, shown.rate.ratePercent));
        // The result is on the screen first, so a failing disk leaves the
        // user knowing the rate.
        drawResult(app, shown, !record);
        if (record) appendIrrRecord(app.drive(), *record);
        refused = !record;
    } else {
        drawResult(app, shown, false);
    }
    // The lambda keeps its own copies of the result and the refusal, so a redraw also brings the
    // notice back.
    menuAfterResult(app, [shown, refused](App& a) { drawResult(a, shown, refused); });
}

void menuAfterResult(App& app, std::function<void(App&)> redraw) {
    // Repeated here for callers that come to the menu without passing through showResult.
    enableIrrHotKeys(app, true);
    app.hotKeys.arm(4, HotKeyAction::popUp([](App& a) { showInvestmentList(a); }));
    for (;;) {
        drawMenu(app);
        // After a pop-up both parts are rebuilt, the upper one first, since drawMenu goes on from
        // where the cursor was left. The lambda refers to `redraw` itself, so the replacement made
        // at the end of the loop takes effect in the next wait.
        const Key key = readKey(app, [&] {
            redraw(app);
            drawMenu(app);
        });
        if (key == Key::ordinary('M') || key == Key::ordinary('m')) leaveInternalRateOfReturn(app);
        if (key == Key::ordinary('1')) {
            app.screen().clear();
            goTo(irrRun);
        }
        if (key == Key::ordinary('2')) weightedAverageOnScreen(app);
        if (key == Key::ordinary('3')) {
            printerSetUp(app);
            weightedAverageOnPaper(app);
        }
        // A key that fits no choice wipes the result. From then on the menu stands alone, and a
        // redraw must only clear the screen, or a pop-up would bring the old result back above it.
        bell(app);
        app.screen().clear();
        redraw = [](App& a) { a.screen().clear(); };
    }
}

}  // namespace quorbit
