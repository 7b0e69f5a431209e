/*
 * Builds the platform objects as locals, each after the ones it refers to, and hands run an App
 * over them.
 */
#include "program/terminal_platform.h"

#include "platform/clock.h"
#include "platform/data_directory_lock.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/terminal/terminal_keyboard.h"
#include "platform/terminal/terminal_session.h"
#include "shell/app.h"

namespace quorbit {

int runOnTerminal(Drive& drive, Printer& printer, DataDirectoryLock& lock,
                  const std::function<int(App&)>& run) {
    Screen screen;
    SystemClock clock;
    TerminalSession session;
    TerminalKeyboard keyboard(session, screen);
    // Giving up the terminal comes before handing over the lock; the second callback takes both
    // back in that order.
    SystemProcess process(
        [&] {
            session.release();
            lock.handOver();
        },
        [&] {
            session.retake();
            lock.keep();
        });
    App app(Platform{screen, keyboard, clock, drive, printer, process});
    return run(app);
}

}  // namespace quorbit
