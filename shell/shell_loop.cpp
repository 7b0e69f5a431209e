#include "shell/shell_loop.h"

#include <cxxabi.h>

#include <cstdlib>
#include <new>
#include <typeinfo>

#include "platform/errors.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/palette.h"
#include "shell/start_program.h"

namespace quorbit {
namespace {

// Shows the trap's message and names the screen that follows it.
ScreenFn trapScreen(const ErrorTrap& trap) {
    return [trap](App& app) {
        Screen& screen = app.screen();
        screen.setMode(DisplayMode::Text);
        screen.setColours(palette::Standard);
        screen.clear();
        bell(app);
        writeAt(app, trap.row, trap.column, trap.message);
        pause(app, 2);
        goTo(trap.destination ? trap.destination : ScreenFn(introductoryMenu));
    };
}

}  // namespace

void runProgram(App& app) { runProgramFrom(app, startProgram); }

void runProgramFrom(App& app, ScreenFn first) {
    ScreenFn next = std::move(first);
    for (;;) {
        try {
            next(app);
            // A screen that simply ends leaves for the introductory menu.
            next = introductoryMenu;
        } catch (Transfer& transfer) {
            next = std::move(transfer.next);
        } catch (const FileError&) {
            next = trapScreen(app.trap);
        } catch (const PrinterFault&) {
            next = trapScreen(app.trap);
        } catch (const std::bad_alloc&) {
            next = trapScreen(app.trap);
        }
        // Nothing else is caught: the exceptions that end the program go on
        // to main, and so does a fault of the program itself (a logic_error,
        // an out_of_range ...), which must not pass for a failure of a file.
    }
}

std::string missingDataDirectoryMessage(const std::string& hostDataDirectory) {
    return "The data directory " + hostDataDirectory +
           " does not exist.\nInstall it with:  ./run  (or: quorbit-setup --defaults)\n";
}

std::string DataDirectoryMissing::farewell() const { return missingDataDirectoryMessage(what()); }

std::string programFaultMessage(const std::exception& fault) {
    // The kind of the exception says as much as its text (an out_of_range
    // names no index the user could act on, but the report of it does).
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(fault).name(), nullptr, nullptr, &status);
    const std::string kind = status == 0 && demangled != nullptr ? demangled : typeid(fault).name();
    std::free(demangled);
    return "quorbit stopped on a fault of its own (" + kind + "): " + fault.what() + "\n";
}

int runUntilEnd(App& app, const ScreenFn& first, std::string& farewell) {
    try {
        runProgramFrom(app, first);
    } catch (const ProgramEnd& end) {
        farewell = end.farewell();
        return end.exitStatus();
    } catch (const std::exception& fault) {
        farewell = programFaultMessage(fault);
        return ProgramFaultStatus;
    }
}

}  // namespace quorbit
