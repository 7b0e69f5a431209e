/*
 * Draws the title picture in graphics mode: two nested frames, a star of rays from the centre and
 * the name over it, held until a key and then cleared.
 */
#include "shell/opening_picture.h"

#include <cmath>
#include <numbers>

#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

constexpr int CentreX = 160;
constexpr int CentreY = 100;
// Each ray is 50 units long at 5/4 pixel per unit.
constexpr double RayLength = 50 * 5.0 / 4.0;

void drawRays(Screen& screen) {
    // The step of 3 gives 121 lines; the last, at 360, falls on the first.
    for (int angle = 0; angle <= 360; angle += 3) {
        // Angle 0 points straight up; growing angles turn counter-clockwise.
        const double radians = angle * std::numbers::pi / 180.0;
        // Screen rows grow downward, so subtracting the cosine points up. At 90 degrees 62.5
        // rounds to 63 and the ray ends at (97, 100).
        const int x = CentreX - static_cast<int>(std::lround(RayLength * std::sin(radians)));
        const int y = CentreY - static_cast<int>(std::lround(RayLength * std::cos(radians)));
        screen.line(CentreX, CentreY, x, y, 1);
    }
}

}  // namespace

void showOpeningPicture(App& app) {
    Screen& screen = app.screen();
    screen.setMode(DisplayMode::Graphics320);
    screen.setColours(palette::OpeningPicture);
    screen.rectangle(20, 20, 300, 180, 1, false);
    screen.rectangle(23, 23, 297, 177, 3, false);
    drawRays(screen);
    writeAt(app, 11, 15, "The");
    writeAt(app, 13, 16, "QUORBIT");
    writeAt(app, 15, 23, "DESK");
    screen.showCursor(true);
    writeAt(app, 22, 15, "Press any key");
    waitForAnyKey(app);
    screen.clear();
}

}  // namespace quorbit
