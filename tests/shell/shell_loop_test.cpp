#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/errors.h"
#include "shell/shell_loop.h"
#include "tests/shell/menu_fixture.h"

namespace quorbit {
namespace {

// What a screen raises decides how the program goes on: a failure the user
// is to see goes to the error trap, whose screen comes next; the ends of the
// program pass through; a fault of the program itself ends it with a
// message naming the fault.
TEST(ShellLoop, OnlyWhatTheUserIsToSeeGoesToTheTrap) {
    struct Case {
        const char* raised;
        std::function<void()> raise;
        int status;            // how the program ends
        bool trapShown;        // the trap's message was shown first
        std::string farewell;  // part of the message printed at the end
    };
    const Case cases[] = {
        {"FileError", [] { throw FileError("disk"); }, 5, true, ""},
        {"PrinterFault", [] { throw PrinterFault("paper"); }, 5, true, ""},
        {"bad_alloc", [] { throw std::bad_alloc(); }, 5, true, ""},
        {"out_of_range", [] { throw std::out_of_range("index 9 of 3"); }, ProgramFaultStatus, false,
         "(std::out_of_range): index 9 of 3"},
        {"logic_error", [] { throw std::logic_error("a menu without lines"); }, ProgramFaultStatus, false,
         "a menu without lines"},
        {"range_error", [] { throw std::range_error("too large"); }, ProgramFaultStatus, false, "too large"},
        {"ProgramExit", [] { throw ProgramExit(3); }, 3, false, ""},
        {"DataDirectoryMissing", [] { throw DataDirectoryMissing("/home/x/FOLIO"); }, 1, false,
         "The data directory /home/x/FOLIO does not exist."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raised);
        testing::MenuBench b;
        bool trapShown = false;
        b.clock.onPause([&](double) { trapShown = trapShown || b.screen.text(2, 3, 9) == "IT FAILED"; });
        b.app.trap = ErrorTrap{"IT FAILED", 2, 3, [](App& app) { app.io.process.leave(5); }};
        std::string farewell;
        const int status = runUntilEnd(
            b.app, [&](App&) { c.raise(); }, farewell);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(trapShown, c.trapShown);
        if (c.farewell.empty())
            EXPECT_EQ(farewell, "");
        else
            EXPECT_NE(farewell.find(c.farewell), std::string::npos) << farewell;
    }
}

}  // namespace
}  // namespace quorbit
