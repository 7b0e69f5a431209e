#include "shell/leaving.h"

#include <string>

#include "shell/app.h"
#include "shell/palette.h"

namespace quorbit {

void leaveToSystem(App& app) {
    Screen& screen = app.screen();
    app.drive().changeDirectory("\\");
    startPlainScreen(screen, palette::DarkBorder);
    app.io.process.leave(0);
    throw ProgramExit(0);  // a Process must not come back from leave()
}

void runSupplementaryPrograms(App& app) {
    app.screen().clear();
    app.drive().changeDirectory(DataDirectory);
    // The program starts in the data directory on the host too, as it
    // would find its files there.
    const std::string program = app.drive().hostPath("SUPLPROG");
    app.io.process.replaceWith(program, program.substr(0, program.rfind('/')));
}

}  // namespace quorbit
