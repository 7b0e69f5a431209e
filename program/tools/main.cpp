// quorbit-tools: the supplementary programs. With a command it works like
// any command-line tool; without one it shows its menu through the same
// terminal front end as the portfolio manager and, when the menu is left,
// starts the portfolio manager again in its place (the way "P" came here).
#include <iostream>
#include <string>
#include <vector>

#include "core/data_directory_name.h"
#include "platform/clock.h"
#include "platform/drive_root.h"
#include "platform/errors.h"
#include "platform/host_drive.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/supplementary_launcher.h"
#include "platform/terminal/terminal_session.h"
#include "program/terminal_platform.h"
#include "shell/app.h"
#include "shell/shell_loop.h"
#include "tools/command_line.h"
#include "tools/supplementary_menu.h"

namespace {

// The menu on the terminal; returns the exit status.
int runMenu(quorbit::HostDrive& drive, const std::string& printerTarget) {
    using namespace quorbit;
    DevicePrinter printer(printerTarget);
    return runOnTerminal(drive, printer, [](App& app) {
        try {
            runProgramFrom(app, supplementaryMenu);
        } catch (const ProgramExit& exit) {
            return exit.status();
        } catch (const TerminalSignal& signal) {
            return signal.exitStatus();
        }
    });
}

// The portfolio manager beside this program takes the terminal over, in
// this program's own working directory.
int handBack() {
    const std::string quorbit = quorbit::runnableBesideRunningExecutable("quorbit");
    if (quorbit.empty()) return 0;
    try {
        quorbit::SystemProcess process({}, {});
        process.replaceWith(quorbit, ".");
    } catch (const quorbit::FileError&) {
    }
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
        if (const auto status =
                quorbit::runToolsCommand(arguments, drive, quorbit::SystemClock().today(), std::cin,
                                         quorbit::standardInputIsTerminal(), std::cout, std::cerr))
            return *status;
        if (!drive.exists(quorbit::DataDirectoryName)) {
            std::cerr << quorbit::missingDataDirectoryMessage(drive.hostPath(quorbit::DataDirectoryName));
            return 1;
        }
        const int status = runMenu(drive, quorbit::printerTarget(environment, root));
        return status == 0 ? handBack() : status;
    } catch (const std::exception& error) {
        std::cerr << "quorbit-tools: " << error.what() << "\n";
        return 1;
    }
}
