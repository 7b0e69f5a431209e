/*
 * Settles where the drive and its printer output live on the host, from environment variables
 * first and fallbacks after. fromProcess() takes a snapshot of the environment, and driveRoot()
 * and printerTarget() go by that snapshot instead of asking the process again. printerTarget()
 * needs the root already chosen, because the settings file and the last fallback lie beneath it.
 * driveRoot() only composes a path; the directories themselves are made by makeDriveRoot().
 */
#include "platform/drive_root.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/errors.h"

namespace quorbit {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string passwordDatabaseHome() {
    // sysconf() gives -1 when the system sets no limit, hence the fixed size. The strings of the
    // entry live in this buffer, so the directory is copied into the result before it goes.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr)
        return {};
    return found->pw_dir;
}

// Follows symbolic links, so a link to a directory serves as a step of the root path.
bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

HostEnvironment HostEnvironment::fromProcess() {
    HostEnvironment environment;
    environment.quorbitHome = variable("QUORBIT_HOME");
    environment.xdgDataHome = variable("XDG_DATA_HOME");
    environment.home = variable("HOME");
    if (environment.home.empty()) environment.home = passwordDatabaseHome();
    environment.quorbitPrinter = variable("QUORBIT_PRINTER");
    return environment;
}

std::string driveRoot(const HostEnvironment& environment) {
    if (!environment.quorbitHome.empty()) return environment.quorbitHome;
    if (!environment.xdgDataHome.empty() && environment.xdgDataHome.front() == '/')
        return environment.xdgDataHome + "/quorbit";
    if (environment.home.empty()) throw FileError("no home directory is known; set QUORBIT_HOME");
    return environment.home + "/.local/share/quorbit";
}

std::string printerTarget(const HostEnvironment& environment, const std::string& root) {
    if (!environment.quorbitPrinter.empty()) return environment.quorbitPrinter;
    if (std::string chosen = chosenPrinterDestination(root); !chosen.empty()) return chosen;
    return root + "/LPT1";
}

std::string chosenPrinterDestination(const std::string& root) {
    std::ifstream in(root + "/FOLIO/" + PrinterDestinationFile, std::ios::binary);
    std::string line;
    // The one byte above the limit leaves room for the '\r' of a line ended in DOS style, taken
    // off next.
    if (!in || !std::getline(in, line) || line.size() > PrinterDestinationMaxLength + 1) return {};
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    line = line.substr(first, line.find_last_not_of(' ') - first + 1);
    for (const char c : line)
        if (static_cast<unsigned char>(c) < 32 || c == 127) return {};
    return line;
}

void makeDriveRoot(const std::string& path) {
    if (path.empty()) throw FileError("the drive root is empty");
    // Each directory on the way down, the last one included.
    for (std::size_t cut = path.find('/', 1);; cut = path.find('/', cut + 1)) {
        // For "/home/u/q" the steps are "/home", "/home/u" and "/home/u/q"; the search starts at 1
        // so that the leading slash makes no empty step. A step ending in "/" comes from a doubled
        // or trailing slash and names a directory already dealt with.
        const std::string step = path.substr(0, cut);
        if (step.back() != '/' && !isDirectory(step) && ::mkdir(step.c_str(), 0700) != 0) {
            // Kept before isDirectory() can overwrite errno. EEXIST with a directory in place
            // means another process made it after the first look, which is as good as making it
            // here.
            const int error = errno;
            if (!(error == EEXIST && isDirectory(step)))
                throw FileError("cannot make the directory " + step + ": " + std::strerror(error));
        }
        if (cut == std::string::npos) break;
    }
}

}  // namespace quorbit
