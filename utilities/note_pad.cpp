/*
 * Runs the note pad screen, for the general pad or an account's, from the listing of its lines to
 * the menu and the chosen action. notePadScreen loops without end: each pass lists the pad afresh,
 * arms F6, asks the menu and calls one action, whose return brings the next pass. Nothing of the
 * pad is kept in memory between actions; each reads the file in the working directory again. An
 * empty account directory name in the application state marks the general pad. The ways out are
 * leave, the printer failure screen and an exception.
 */
#include "utilities/note_pad.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/number_layout.h"
#include "platform/errors.h"
#include "shell/account_master_menu.h"
#include "shell/activities.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/continue_pause.h"
#include "shell/introductory_menu.h"
#include "shell/load_account_name.h"
#include "shell/menu_entries.h"
#include "shell/mode_codes.h"
#include "shell/palette.h"
#include "utilities/data/note_pad_file.h"
#include "utilities/printed_lines.h"

namespace quorbit {
namespace {

constexpr int RestartKey = 6;
constexpr int TextColumn = 7;
// One less than the 15 rows of the window from 2 to 16, as showLines begins with an empty row.
constexpr int LinesBetweenPauses = 14;
// The opening of the pad from the net worth menu and from the portfolio
// screen, which it goes back to.
constexpr float FromNetWorthMenu = mode::NetWorth;
constexpr float FromPortfolioScreen = mode::ScreenPortfolio;

bool isGeneralPad(const App& app) { return app.state.accountDirectoryName.empty(); }

void writeLine(App& app, const NoteLine& line) {
    Screen& screen = app.screen();
    screen.print(plainNumber(line.number));
    screen.moveToColumn(TextColumn);
    screen.print(noteLineText(line.record));
    screen.newLine();
}

// The non-empty lines between rows 2 and 16, a pause after every 14.
void showLines(App& app) {
    Screen& screen = app.screen();
    screen.setTextWindow(2, 16);
    screen.clear();
    screen.newLine();
    int written = 0;
    // The whole pad is read before the first line is written, so a damaged one fails without a
    // partial listing.
    for (const NoteLine& line : readNotePad(app.drive())) {
        if (isEmptyNoteLine(line.record)) continue;
        writeLine(app, line);
        // Only lines shown are counted, not line numbers: with 30 lines of which 2 are empty, the
        // pauses come after the 14th and the 28th shown.
        if (++written % LinesBetweenPauses == 0) continuePause(app);
    }
    screen.setTextWindow(1, 24);
}

// Rows 15 to 24 made ready for typing, with the bar that says how.
void showTypingBar(App& app, int row, std::string_view bar) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    for (int r = 15; r <= 24; ++r) writeAt(app, r, 1, std::string(65, ' '));
    screen.setColours(palette::Prompt);
    writeAt(app, row, row == 15 ? 2 : 1, bar);
    screen.setColours(palette::Standard);
    screen.newLine();
}

// Stores the text as line n; a text too long for a line is refused whole
// (false), with the number of the line to type again.
bool storeLine(App& app, std::uint64_t number, const std::string& text) {
    // Tested here because writeNoteLine answers a text over 73 characters with a FileError, which
    // would end the dialogue instead of letting the user type the line again.
    if (text.size() > NoteLineLength) {
        Screen& screen = app.screen();
        screen.clear();
        screen.newLine();
        bell(app);
        screen.print("TOO LONG - REDO RECORD # " + plainNumber(number));
        pause(app, 2);
        return false;
    }
    writeNoteLine(app.drive(), number, text);
    return true;
}

void addLines(App& app) {
    showTypingBar(app, 15, "        TYPE TEXT & PRESS ENTER          PRESS ENTER FOR NOTEPAD MENU         ");
    for (;;) {
        const std::uint64_t number = noteLineCount(app.drive()) + 1;
        const std::string text = lineEntry(app, "      ", false, LongestTypedLine);
        if (text.empty()) {
            app.screen().clear();
            return;
        }
        // After a refused text the bar is gone from the screen, so the way on is through the menu,
        // which draws everything anew.
        if (!storeLine(app, number, text)) return;
    }
}

// A line number from 1; 0, an empty answer, a negative or broken number
// and one beyond the highest line are asked again.
std::uint64_t askLineNumber(App& app) {
    for (;;) {
        app.screen().locate(25, 5);
        const double answer =
            numberEntry(app, "ENTER THE LINE NUMBER TO CHANGE OR DELETE - (F6 & ENTER TO ESCAPE)", true);
        // The range is tested before the conversion, since a double outside the range of the
        // integer type must not be cast. The comparison with floor refuses 2.5, and a NaN fails
        // the first test.
        if (answer >= 1 && answer <= static_cast<double>(HighestNoteLine) && answer == std::floor(answer))
            return static_cast<std::uint64_t>(answer);
        bell(app);
    }
}

// The lines from n - 5 to n + 4 that are not empty.
void showNeighbourhood(App& app, std::uint64_t number) {
    const std::uint64_t first = number < 6 ? 1 : number - 5;
    for (const NoteLine& line : readNotePad(app.drive()))
        if (line.number >= first && line.number <= number + 4 && !isEmptyNoteLine(line.record))
            writeLine(app, line);
}

void changeLine(App& app) {
    Screen& screen = app.screen();
    const std::uint64_t number = askLineNumber(app);
    screen.clear();
    screen.newLine();
    showNeighbourhood(app, number);
    screen.newLine();
    showTypingBar(app, 16, "   ENTER REVISED TEXT    OR PRESS ENTER TO DELETE    F6 & ENTER TO ESCAPE    ");
    const std::string text = lineEntry(app, "    ", false, LongestTypedLine);
    // An empty text is stored as a record of blanks, which counts as an empty line: the deleted
    // line keeps its number and the later ones do not move up. A number past the end lengthens the
    // pad.
    if (storeLine(app, number, text)) screen.clear();
}

void eraseNotePad(App& app) {
    app.screen().locate(25, 19);
    const std::string answer = lineEntry(app, "     ARE YOU SURE --------- Y OR N?    ");
    // Any answer other than a single Y or y keeps the pad. Once the file is gone, numbering starts
    // again from 1.
    if ((answer == "Y" || answer == "y") && app.drive().exists(NotePadFileName))
        app.drive().deleteFile(NotePadFileName);
}

[[noreturn]] void printerNotOnLine(App& app) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.clear();
    bell(app);
    writeAt(app, 10, 29, "PRINTER NOT ON LINE");
    pause(app, 2);
    goTo(introductoryMenu);
}

void printPad(App& app) {
    Screen& screen = app.screen();
    screen.clear();
    writeAt(app, 8, 28, "PUT PRINTER ON LINE");
    screen.newLine();
    screen.locate(10, 25);
    numberEntry(app, "PRESS ANY KEY WHEN READY", true);
    // Read before anything is printed, so a pad that cannot be read does not leave a heading alone
    // on the paper.
    const std::vector<NoteLine> lines = readNotePad(app.drive());
    try {
        if (isGeneralPad(app)) {
            printLine(app, std::string(19, ' ') + "GENERAL NOTEPAD");
        } else {
            // The name is loaded only when the state has none yet, as the heading needs it.
            if (app.state.accountName.empty()) loadAccountName(app);
            printLine(app, std::string(14, ' ') + "NOTEPAD FOR ACCOUNT -- " + app.state.accountName);
        }
        printLine(app);
        for (const NoteLine& line : lines)
            if (!isEmptyNoteLine(line.record)) printLine(app, "  " + noteLineText(line.record));
        screen.clear();
        writeAt(app, 10, 20, "IF USING A LASER PRINTER PRESS 1, ELSE 2");
        // Any key other than 1 ends the job without the page eject.
        if (readKey(app) == Key::ordinary('1'))
            pageEject(app);
        else
            app.io.printer.endJob();
    } catch (const PrinterFault&) {
        // Does not return, so the menu loop is not resumed after a printer fault. Lines printed
        // before the fault stay on the paper.
        printerNotOnLine(app);
    }
    screen.setColours(palette::Standard);
}

void viewPortfolio(App& app) {
    Screen& screen = app.screen();
    // F6 is disarmed before the portfolio screen takes over; the next pass of notePadScreen arms
    // it again.
    app.hotKeys.disarm(RestartKey);
    screen.clear();
    if (isGeneralPad(app)) {
        bell(app);
        writeAt(app, 10, 10, "YOU ARE IN THE GENERAL NOTE PAD - NO PORTFOLIO EXISTS");
        pause(app, 3);
        return;
    }
    app.activities.runPopUp(app, Activity::PortfolioScreenReport);
}

// "M": the menu of the place the pad was opened from. F6 is the pad's own
// and goes with it.
[[noreturn]] void leave(App& app) {
    app.hotKeys.disarm(RestartKey);
    // This test comes first, so for the general pad the mode code does not matter. For an
    // account's pad, a mode code other than the two below leads to the account master menu.
    if (isGeneralPad(app)) goTo(introductoryMenu);
    if (app.state.modeCode == FromNetWorthMenu) startActivity(app, Activity::NetWorthMenu);
    if (app.state.modeCode == FromPortfolioScreen)
        app.activities.runPopUp(app, Activity::PortfolioScreenReport);
    app.screen().clear();
    backToAccountMasterMenu(app);
}

// The F6 action. It enters notePadScreen anew and does not come back from it normally, as that
// loop has no exit of its own.
void restart(App& app) {
    app.screen().clear();
    notePadScreen(app);
}

}  // namespace

void notePadScreen(App& app) {
    Screen& screen = app.screen();
    app.trap = ErrorTrap{"UNKNOWN ERROR", 10, 32, introductoryMenu};
    for (;;) {
        screen.resetTextWindow();
        app.hotKeys.disarm(1);
        app.hotKeys.disarm(4);
        screen.setColours(palette::Standard);
        screen.clear();
        screen.newLine();
        showLines(app);
        // Armed on each pass, because viewPortfolio disarms it.
        app.hotKeys.arm(RestartKey, HotKeyAction::escape(restart));
        writeAt(app, 25, 24, " TO RESCREEN NOTES - PRESS ENTER");
        std::string choice = "1";
        showNotePadMenu(app, choice);
        // Only the first character counts. An empty or unknown choice falls to the default and
        // just draws the screen again; 'M' needs no break, as leave does not return.
        switch (choice.empty() ? ' ' : choice[0]) {
            case '1': addLines(app); break;
            case '2': changeLine(app); break;
            case '3': eraseNotePad(app); break;
            case '4': printPad(app); break;
            case '5': viewPortfolio(app); break;
            case 'M': leave(app);
            default: break;
        }
    }
}

}  // namespace quorbit
