// quorbit-tools: the supplementary programs. With a command it works like
// any command-line tool; without one it shows its menu through the same
// terminal front end as the portfolio manager and, when the menu is left,
// starts the portfolio manager again in its place (the way "P" came here).
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "core/data_directory_name.h"
#include "platform/clock.h"
#include "platform/data_directory_lock.h"
#include "platform/drive_root.h"
#include "platform/hidden_line.h"
#include "platform/host_drive.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/supplementary_launcher.h"
#include "platform/terminal/terminal_keyboard.h"
#include "platform/terminal/terminal_session.h"
#include "shell/app.h"
#include "shell/shell_loop.h"
#include "tools/command_line.h"
#include "tools/supplementary_menu.h"

namespace {

// The menu on the terminal; returns the exit status.
int runMenu(quorbit::HostDrive& drive, const std::string& printerTarget) {
    using namespace quorbit;
    DevicePrinter printer(printerTarget);
    Screen screen;
    SystemClock clock;
    TerminalSession session;
    TerminalKeyboard keyboard(session, screen);
    SystemProcess process([&] { session.release(); }, [&] { session.retake(); });
    App app(Platform{screen, keyboard, clock, drive, printer, process});
    try {
        runProgramFrom(app, supplementaryMenu);
    } catch (const ProgramExit& exit) {
        return exit.status();
    } catch (const TerminalSignal& signal) {
        return signal.exitStatus();
    }
}

// The portfolio manager beside this program takes the terminal and the
// lock of the data directory over.
int handBack(quorbit::DataDirectoryLock& lock) {
    const std::string quorbit = quorbit::besideRunningExecutable("quorbit");
    if (quorbit.empty() || ::access(quorbit.c_str(), X_OK) != 0) return 0;
    char* const argv[] = {const_cast<char*>(quorbit.c_str()), nullptr};
    lock.handOver();
    ::execv(quorbit.c_str(), argv);
    lock.keep();
    std::cerr << "quorbit-tools: cannot start " << quorbit << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const auto answered = quorbit::answerToolsArguments(arguments, std::cout)) return *answered;
    try {
        const quorbit::HostEnvironment environment = quorbit::HostEnvironment::fromProcess();
        const std::string root = quorbit::driveRoot(environment);
        quorbit::HostDrive drive(root);
        const quorbit::ToolsCommandIo io{std::cin, ::isatty(STDIN_FILENO) != 0, std::cout, std::cerr,
                                         quorbit::readHiddenLine};
        if (const auto status =
                quorbit::runToolsCommand(arguments, drive, quorbit::SystemClock().today(), io))
            return *status;
        if (!drive.exists(quorbit::DataDirectoryName)) {
            std::cerr << quorbit::missingDataDirectoryMessage(drive.hostPath(quorbit::DataDirectoryName));
            return 1;
        }
        // The menu writes; "P" of the portfolio manager handed its lock over.
        quorbit::DataDirectoryLock lock = quorbit::lockDataDirectory(
            drive.hostPath(quorbit::DataDirectoryName), quorbit::LockMode::Exclusive);
        const int status = runMenu(drive, quorbit::printerTarget(environment, root));
        return status == 0 ? handBack(lock) : status;
    } catch (const std::exception& error) {
        std::cerr << "quorbit-tools: " << error.what() << "\n";
        return 1;
    }
}
