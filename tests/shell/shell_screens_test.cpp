#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/return_dispatcher.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_picture.h"

namespace quorbit {
namespace {

using testing::FolioFiles;
using testing::Scenario;

// Where the opening box names the data directory on the host.
constexpr testing::Masked DataDirectoryLine{17, 24, 36};

void insideAccountSeven(Scenario& s) {
    s.folio().accounts(FolioFiles::numberedNames(7, {}, "ACCOUNT NUMBER "));
    s.drive.changeDirectory("\\FOLIO\\ACNT7");
    s.app.state.modeCode = 20;
    s.runFrom(returnDispatcher);
}

// The screens of the shell as the user sees them while the program waits
// for a key.
TEST(ShellScreens, AsTheUserSeesThem) {
    const struct {
        const char* name;
        std::function<void(Scenario&)> reach;
        std::vector<testing::Masked> masked = {};
    } cases[] = {
        {"opening_box",
         [](Scenario& s) {
             s.writeSettings('0');
             s.run();
         },
         {DataDirectoryLine}},
        // With colour graphics: the picture (its text; the pixels have a test
        // of their own), then the box a key brings.
        {"opening_picture",
         [](Scenario& s) {
             s.writeSettings('1');
             s.run();
         }},
        {"opening_box_after_picture",
         [](Scenario& s) {
             s.writeSettings('1');
             s.keys.type("x");
             s.run();
         },
         {DataDirectoryLine}},
        {"introductory_menu",
         [](Scenario& s) {
             s.keys.type(" ");
             s.run();
         }},
        {"account_master_menu", insideAccountSeven},
        {"editing_menu",
         [](Scenario& s) {
             s.keys.type("3");
             insideAccountSeven(s);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        c.reach(s);
        EXPECT_SCREEN(s.screen, std::string("shell/screens/") + c.name, c.masked);
    }
}

// The message of the trap stands for its pause; the screen named after it
// follows.
TEST(ShellScreens, TheErrorTrapDuringItsPause) {
    Scenario s;
    // A screen that waits for a key and goes back to the account.
    s.app.activities.provide(Activity::ScreeningMenu, [](App& app) {
        waitForAnyKey(app);
        goTo(backToAccountMasterMenu);
    });
    s.keys.type("4");
    insideAccountSeven(s);
    s.drive.failAt(1);  // the account name is read when the menu comes back
    s.keys.type(" ");
    s.run();
    ASSERT_EQ(s.pausedScreens.size(), 1u);
    EXPECT_SCREEN(s.pausedScreens.front(), "shell/screens/error_trap");
}

}  // namespace
}  // namespace quorbit
