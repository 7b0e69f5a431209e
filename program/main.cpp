// The program's entry: the real platform services, the terminal, and the
// shell loop. Everything that ends the program comes back here so the
// terminal is restored before the process exits.
#include <iostream>
#include <string>

#include "platform/clock.h"
#include "platform/drive_root.h"
#include "platform/host_drive.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/terminal/terminal_keyboard.h"
#include "platform/terminal/terminal_session.h"
#include "program/activity_screens.h"
#include "shell/app.h"
#include "shell/shell_loop.h"
#include "shell/start_program.h"

namespace {

int runInTerminal(quorbit::HostDrive& drive, quorbit::Printer& printer, std::string& message) {
    using namespace quorbit;
    Screen screen;
    SystemClock clock;
    TerminalSession session;
    TerminalKeyboard keyboard(session, screen);
    SystemProcess process([&] { session.release(); }, [&] { session.retake(); });
    App app(Platform{screen, keyboard, clock, drive, printer, process});
    provideActivityScreens(app.activities);
    // Returns with the terminal still held; it is put back as the session
    // goes out of scope, before main prints the farewell.
    return runUntilEnd(app, startProgram, message);
}

}  // namespace

int main() {
    try {
        const quorbit::HostEnvironment environment = quorbit::HostEnvironment::fromProcess();
        const std::string root = quorbit::driveRoot(environment);
        quorbit::HostDrive drive(root);
        quorbit::DevicePrinter printer(quorbit::printerTarget(environment, root));
        std::string message;
        const int status = runInTerminal(drive, printer, message);
        std::cerr << message;
        return status;
    } catch (const std::exception& error) {
        std::cerr << "quorbit: " << error.what() << "\n";
        return 1;
    }
}
