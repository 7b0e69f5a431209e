#include "shell/shell_loop.h"

#include <new>
#include <stdexcept>

#include "platform/errors.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/start_program.h"

namespace quorbit {
namespace {

// Shows the trap's message and names the screen that follows it.
ScreenFn trapScreen(const ErrorTrap& trap) {
    return [trap](App& app) {
        Screen& screen = app.screen();
        screen.setMode(DisplayMode::Text);
        screen.setColours(14, 9);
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
        } catch (const std::logic_error&) {
            // Any other failure that no screen handles itself goes to the
            // trap too; the exceptions that end the program (ProgramExit,
            // the end of a test script, a signal) are not of these kinds.
            next = trapScreen(app.trap);
        } catch (const std::range_error&) {
            next = trapScreen(app.trap);
        } catch (const std::overflow_error&) {
            next = trapScreen(app.trap);
        }
    }
}

std::string missingDataDirectoryMessage(const std::string& hostDataDirectory) {
    return "The data directory " + hostDataDirectory +
           " does not exist.\nInstall it with:  ./run  (or: quorbit-setup --defaults)\n";
}

}  // namespace quorbit
