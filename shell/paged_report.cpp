#include "shell/paged_report.h"

#include "shell/app.h"
#include "shell/console.h"
#include "shell/continue_pause.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

// The body fills the rows below the heading down to this one; the pause
// stands alone two rows further down.
constexpr int LastBodyRow = 22;
constexpr int PauseRow = 24;
constexpr int PauseColumn = 28;

void writeLine(App& app, int row, const std::string& line) {
    writeAt(app, row, 1, line.substr(0, Screen::Columns));
}

// A cleared screen with the heading; the row the body starts on.
int newScreen(App& app, const std::vector<std::string>& heading) {
    startPlainScreen(app.screen());
    app.screen().showCursor(false);
    int row = 1;
    for (const std::string& line : heading) writeLine(app, row++, line);
    return row;
}

void stopForKey(App& app) {
    app.screen().locate(PauseRow, PauseColumn);
    continuePause(app);
}

}  // namespace

void showPagedReport(App& app, const std::vector<std::string>& heading,
                     const std::vector<std::string>& body) {
    int row = newScreen(app, heading);
    for (const std::string& line : body) {
        if (row > LastBodyRow) {
            stopForKey(app);
            row = newScreen(app, heading);
        }
        writeLine(app, row++, line);
    }
    stopForKey(app);
}

}  // namespace quorbit
