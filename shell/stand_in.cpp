/*
 * Shows a one-line notice in place of an activity, either as a pop-up that returns or as a screen
 * that transfers onward.
 */
#include "shell/stand_in.h"

#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {

void showStandIn(App& app, const std::string& activity) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.resetTextWindow();
    screen.clear();
    screen.showCursor(false);
    writeAt(app, 12, 5, activity + " -- NOT YET AVAILABLE.  PRESS ANY KEY");
    waitForAnyKey(app);
}

ScreenFn standIn(std::string activity, ScreenFn next) {
    // Both values are held in the function object itself, because it runs after standIn has
    // returned.
    return [activity = std::move(activity), next = std::move(next)](App& app) {
        showStandIn(app, activity);
        goTo(next);
    };
}

}  // namespace quorbit
