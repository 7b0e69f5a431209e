#include "shell/start_program.h"
#include "shell/mode_codes.h"
#include "shell/palette.h"

#include "platform/errors.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/data_directory.h"
#include "shell/introductory_menu.h"
#include "shell/opening_picture.h"
#include "shell/product_box.h"
#include "utilities/data/settings_file.h"

namespace quorbit {
namespace {

// The colour flag of the settings; a settings file that cannot be read at
// all counts like a missing one, so the title screens always appear.
bool colourGraphics(App& app) {
    try {
        return readSettings(app.drive()).colourGraphics();
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

void startProgram(App& app) {
    app.state.titleFlag = 1;
    app.state.modeCode = mode::RateOfReturnNow;
    app.menus.build();
    if (app.state.titleFlag == 1) {
        app.state.titleFlag = 0;
        showOpeningScreens(app);
    }
}

void showOpeningScreens(App& app) {
    Screen& screen = app.screen();
    screen.clear();
    enterDataDirectory(app);
    const bool graphics = colourGraphics(app);
    screen.clear();
    if (graphics) showOpeningPicture(app);

    for (int key = 1; key <= 10; ++key) app.hotKeys.enable(key);
    screen.setMode(DisplayMode::Text);
    screen.setColours(palette::Standard);
    screen.clear();
    drawProductBox(app, graphics);
    screen.setColours(palette::ContinueBar);
    writeAt(app, 24, 28, " PRESS ANY KEY TO CONTINUE ");
    waitForAnyKey(app);
    goTo(introductoryMenu);
}

}  // namespace quorbit
