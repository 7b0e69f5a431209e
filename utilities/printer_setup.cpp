/*
 * Sends the installed printer its control codes before a report and feeds the paper afterwards.
 * printerSetUp waits for a key, reads the settings, has controlCodes build the byte string and
 * sends it in one piece, then changes to the account directory. A PrinterFault or FileError on
 * that path goes to failSetUp, which shows a message and leaves for the given screen. advancePaper
 * relies on its caller for the count of lines already on the sheet.
 */
#include "utilities/printer_setup.h"

#include <string>

#include "platform/errors.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/palette.h"
#include "utilities/data/settings_file.h"
#include "utilities/printed_lines.h"

namespace quorbit {
namespace {

constexpr char Esc = 27;
constexpr int LaserPrinter = 300;
constexpr int LinesPerSheet = 60;

// Reset, top margin of 4 lines, 12 characters per inch, left margin at
// column 9, the cursor up 4 rows.
constexpr const char* LaserCodes[] = {"E", "&l4E", "&k4S", "&a9L", "&a-4R"};

// What the installed printer is sent before a report.
std::string controlCodes(const Settings& settings) {
    std::string bytes;
    // 300 is a marker, not a byte to send: it has to be tested before the range check below, which
    // would reject it. The second code is ignored in this case.
    if (settings.printerCode1 == LaserPrinter) {
        for (const char* code : LaserCodes) bytes += std::string(1, Esc) + code + "\r\n";
        return bytes;
    }
    // A code that is no character cannot be sent: the set-up fails like any
    // other error of its own.
    for (const int code : {settings.printerCode1, settings.printerCode2})
        if (code < 0 || code > 255) throw FileError("printer code out of range");
    bytes += Esc;
    bytes += static_cast<char>(settings.printerCode1);
    bytes += static_cast<char>(settings.printerCode2);
    bytes += Esc;
    bytes += '\n';
    bytes += "\r\n";
    return bytes;
}

[[noreturn]] void failSetUp(App& app, int column, std::string_view message, const ScreenFn& next) {
    Screen& screen = app.screen();
    screen.clear();
    bell(app);
    writeAt(app, 10, column, message);
    pause(app, 2);
    goTo(next);
}

}  // namespace

void printerSetUp(App& app) { printerSetUp(app, introductoryMenu); }

void printerSetUp(App& app, const ScreenFn& whenItFails) {
    Screen& screen = app.screen();
    try {
        screen.setColours(palette::Standard);
        screen.setBorder(palette::StandardBorder);
        screen.clear();
        for (int key = 1; key <= 10; ++key) app.hotKeys.disarm(key);
        screen.clear();
        app.drive().changeDirectory(DataDirectory);
        writeAt(app, 8, 28, "PUT PRINTER ON LINE");
        writeAt(app, 10, 25, "PRESS ANY KEY TO CONTINUE");
        waitForAnyKey(app);
        const Settings settings = readSettings(app.drive());
        // The whole sequence is built before the first byte goes out, so a code out of range
        // throws with nothing sent.
        printControl(app, controlCodes(settings));
        screen.clear();
        // The account directory is entered from the data directory; without an account the drive
        // stays in the latter.
        app.drive().changeDirectory(DataDirectory);
        if (!app.state.accountDirectoryName.empty())
            app.drive().changeDirectory(app.state.accountDirectoryName);
    } catch (const PrinterFault&) {
        failSetUp(app, 29, "PRINTER NOT ON LINE", whenItFails);
    } catch (const FileError&) {
        failSetUp(app, 32, "UNKNOWN ERROR", whenItFails);
    }
}

void advancePaper(App& app, int linesOnSheet) {
    Screen& screen = app.screen();
    writeAt(app, 8, 25, "For laser printers press '2'");
    for (;;) {
        writeAt(app, 10, 20, "TO ADVANCE CONTINUOUS PAPER -- PRESS 1");
        writeAt(app, 11, 20, "FOR NO ADVANCEMENT OF PAPER -- PRESS 2");
        const Key key = readKey(app);
        if (key == Key::ordinary('1')) {
            std::string feed;
            // With 52 lines on the sheet, 8 line ends are sent; with 60 or more, none. They go
            // through printControl because printable would turn them into blanks.
            for (int line = linesOnSheet; line < LinesPerSheet; ++line) feed += "\r\n";
            if (!feed.empty()) printControl(app, feed);
            break;
        }
        if (key == Key::ordinary('2')) break;
        bell(app);
        writeAt(app, 12, 1, "ERROR");
    }
    app.io.printer.endJob();
    screen.newLine();
    screen.clear();
    backToAccountMasterMenu(app);
}

}  // namespace quorbit
