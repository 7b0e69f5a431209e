#include "shell/leaving.h"

#include "shell/app.h"

namespace quorbit {

void leaveToSystem(App& app) {
    Screen& screen = app.screen();
    app.drive().changeDirectory("\\");
    screen.setMode(DisplayMode::Text);
    screen.setColours(14, 9);
    screen.setBorder(1);
    screen.resetTextWindow();
    screen.clear();
    app.io.process.leave(0);
    throw ProgramExit(0);  // a Process must not come back from leave()
}

void runSupplementaryPrograms(App& app) {
    app.screen().clear();
    app.drive().changeDirectory(DataDirectory);
    app.io.process.replaceWith(app.drive().hostPath("SUPLPROG"));
}

}  // namespace quorbit
