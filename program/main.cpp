// The program's entry: the real platform services, the terminal, and the
// shell loop. Everything that ends the program comes back here so the
// terminal is restored before the process exits.
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "core/data_directory_name.h"
#include "platform/clock.h"
#include "platform/data_directory_lock.h"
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
#include "shell/start_program.h"

namespace {

// The printer the destination names: a PDF file or directory, or a device.
std::unique_ptr<quorbit::Printer> makePrinter(const std::string& target) {
    if (quorbit::isPdfTarget(target)) return std::make_unique<quorbit::PdfPrinter>(target);
    return std::make_unique<quorbit::DevicePrinter>(target);
}

int runInTerminal(quorbit::HostDrive& drive, quorbit::Printer& printer, quorbit::DataDirectoryLock& lock,
                  std::string& message) {
    using namespace quorbit;
    Screen screen;
    SystemClock clock;
    TerminalSession session;
    TerminalKeyboard keyboard(session, screen);
    // "P" starts the supplementary programs in this process: they take the lock over.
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
    provideActivityScreens(app.activities);
    // Returns with the terminal still held; it is put back as the session
    // goes out of scope, before main prints the farewell.
    return runUntilEnd(app, startProgram, message);
}

constexpr const char* Usage =
    "usage: quorbit [--help | --version]\n"
    "A keyboard-driven personal investment portfolio manager for the terminal.\n"
    "It takes no other arguments; everything is done through its menus.\n"
    "\n"
    "Environment:\n"
    "  QUORBIT_HOME     the drive root; the data directory is FOLIO inside it\n"
    "                   (default $XDG_DATA_HOME/quorbit, else ~/.local/share/quorbit)\n"
    "  QUORBIT_PRINTER  a file, '|command', 'pdf:FILE.pdf' or 'pdf:DIR/'\n"
    "                   (when unset: the destination chosen with quorbit-tools,\n"
    "                   else the file LPT1 in the drive root)\n"
    "\n"
    "Install the data directory first with: quorbit-setup --defaults\n";

// Answers --help and --version; nothing when the program is to run.
std::optional<int> answerArguments(int argc, char** argv) {
    if (argc <= 1) return std::nullopt;
    const std::string argument = argv[1];
    if (argc == 2 && argument == "--help") {
        std::cout << Usage;
        return 0;
    }
    if (argc == 2 && argument == "--version") {
        std::cout << "quorbit " << QUORBIT_VERSION << "\n";
        return 0;
    }
    std::cerr << "quorbit: unknown argument " << argument << "\nTry quorbit --help.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> answered = answerArguments(argc, argv)) return *answered;
    try {
        const quorbit::HostEnvironment environment = quorbit::HostEnvironment::fromProcess();
        const std::string root = quorbit::driveRoot(environment);
        quorbit::HostDrive drive(root);
        // A second copy ends here, before its first screen, having written nothing.
        quorbit::DataDirectoryLock lock = quorbit::lockDataDirectory(
            drive.hostPath(quorbit::DataDirectoryName), quorbit::LockMode::Exclusive);
        const std::unique_ptr<quorbit::Printer> printer =
            makePrinter(quorbit::printerTarget(environment, root));
        std::string message;
        const int status = runInTerminal(drive, *printer, lock, message);
        std::cerr << message;
        return status;
    } catch (const std::exception& error) {
        std::cerr << "quorbit: " << error.what() << "\n";
        return 1;
    }
}
