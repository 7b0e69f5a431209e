/*
 * Checks the pause that shows a line of text and waits for one key. Keys are queued before each
 * call so that it can return; those still pending afterwards show how many it took. The cursor
 * must end where the text began, which lets the next output write over it.
 */
#include "shell/continue_pause.h"

#include <gtest/gtest.h>

#include "platform/doubles/memory_printer.h"
#include "platform/doubles/recorded_process.h"
#include "platform/doubles/scripted_keyboard.h"
#include "platform/doubles/virtual_clock.h"
#include "platform/host_drive.h"
#include "platform/screen.h"
#include "shell/app.h"

namespace quorbit {
namespace {

constexpr std::string_view Text = "PRESS ANY KEY TO CONTINUE";

// The pause touches only the screen and the keyboard.
class ContinuePause : public ::testing::Test {
protected:
    Screen screen;
    ScriptedKeyboard keys;
    VirtualClock clock;
    HostDrive drive{::testing::TempDir()};
    MemoryPrinter printer;
    RecordedProcess process;
    // Declared last because it is built from the members above, which are constructed in the order
    // of their declaration.
    App app{Platform{screen, keys, clock, drive, printer, process}};
};

TEST_F(ContinuePause, WaitsForOneKeyAndPutsTheCursorBackSoTheNextLineCoversTheText) {
    screen.locate(12, 1);
    keys.press(Key::extended(scan::Down)).type("X");
    continuePause(app);
    EXPECT_EQ(screen.text(12, 1, static_cast<int>(Text.size())), Text);
    EXPECT_EQ(keys.pending(), 1u);  // the extended key alone ended the wait
    EXPECT_EQ(screen.cursorRow(), 12);
    EXPECT_EQ(screen.cursorColumn(), 1);
    screen.write(std::string(Text.size(), '-'));
    EXPECT_EQ(screen.text(12, 1, static_cast<int>(Text.size())), std::string(Text.size(), '-'));
}

TEST_F(ContinuePause, StartsInTheMiddleOfALineWhereTheCursorIs) {
    screen.locate(5, 30);
    keys.type(" ");
    continuePause(app);
    EXPECT_EQ(screen.text(5, 30, static_cast<int>(Text.size())), Text);
    EXPECT_EQ(screen.cursorRow(), 5);
    EXPECT_EQ(screen.cursorColumn(), 30);
}

TEST_F(ContinuePause, TextThatWouldWrapStartsOnTheNextLineAndTheCursorReturnsThere) {
    // From column 70 the 25 characters would run to column 94, past column 80. Below row 25 there
    // is no line, so the screen scrolls: the text lands on row 25, and the old line, blank from
    // column 70 on, moves to row 24.
    screen.locate(25, 70);
    keys.enter();
    continuePause(app);
    EXPECT_EQ(screen.text(25, 1, static_cast<int>(Text.size())), Text);
    EXPECT_EQ(screen.text(24, 70, 11), std::string(11, ' '));
    EXPECT_EQ(screen.cursorRow(), 25);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST_F(ContinuePause, APopUpKeyRunsAndTheWaitGoesOn) {
    int popUps = 0;
    app.hotKeys.arm(5, HotKeyAction::popUp([&](App&) { ++popUps; }));
    screen.locate(3, 1);
    // F5 runs the pop-up without ending the wait, A ends it, and B stays pending.
    keys.fkey(5).type("A").type("B");
    continuePause(app);
    EXPECT_EQ(popUps, 1);
    EXPECT_EQ(keys.pending(), 1u);
    EXPECT_EQ(screen.cursorRow(), 3);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

}  // namespace
}  // namespace quorbit
