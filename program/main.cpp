// The program's entry: the real platform services, the terminal, and the
// shell loop. Everything that ends the program comes back here so the
// terminal is restored before the process exits.
#include <iostream>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/drive_root.h"
#include "platform/host_drive.h"
#include "platform/pdf/pdf_printer.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/terminal/terminal_keyboard.h"
#include "platform/terminal/terminal_session.h"
#include "program/activity_screens.h"
#include "shell/app.h"
#include "shell/shell_loop.h"

namespace {

// The printer the destination names: a PDF file or directory, or a device.
std::unique_ptr<quorbit::Printer> makePrinter(const std::string& target) {
    if (quorbit::isPdfTarget(target)) return std::make_unique<quorbit::PdfPrinter>(target);
    return std::make_unique<quorbit::DevicePrinter>(target);
}

int runInTerminal(quorbit::HostDrive& drive, quorbit::Printer& printer, std::string& message) {
    using namespace quorbit;
    Screen screen;
    SystemClock clock;
    TerminalSession session;
    TerminalKeyboard keyboard(session, screen);
    SystemProcess process([&] { session.release(); }, [&] { session.retake(); });
    App app(Platform{screen, keyboard, clock, drive, printer, process});
    provideActivityScreens(app.activities);
    try {
        runProgram(app);
    } catch (const ProgramExit& exit) {
        return exit.status();
    } catch (const DataDirectoryMissing& missing) {
        message = missingDataDirectoryMessage(missing.what());
        return 1;
    } catch (const TerminalSignal& signal) {
        return signal.exitStatus();
    }
}

}  // namespace

int main() {
    try {
        const quorbit::HostEnvironment environment = quorbit::HostEnvironment::fromProcess();
        const std::string root = quorbit::driveRoot(environment);
        quorbit::HostDrive drive(root);
        const std::unique_ptr<quorbit::Printer> printer = makePrinter(quorbit::printerTarget(environment, root));
        std::string message;
        const int status = runInTerminal(drive, *printer, message);
        std::cerr << message;
        return status;
    } catch (const std::exception& error) {
        std::cerr << "quorbit: " << error.what() << "\n";
        return 1;
    }
}
