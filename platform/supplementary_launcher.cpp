/*
 * Builds the launcher script, installs it and finds programs next to the running executable.
 * installLauncher() first looks at what already holds the target name, then prepares a complete
 * work file and renames it into place, so the target never shows a half-written script. The path
 * functions build on each other and pass an empty string on as failure.
 */
#include "platform/supplementary_launcher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/errors.h"

namespace quorbit {
namespace {

std::string shellQuoted(const std::string& text) {
    std::string out = "'";
    // A quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
    // reopens them: it's becomes 'it'\''s'.
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

bool isOurLauncher(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;  // nothing there to keep
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    // The second line must match the mark exactly, so an empty file counts as another program and
    // is kept.
    return second == LauncherMark;
}

[[noreturn]] void fail(const std::string& what) { throw FileError(what + ": " + std::strerror(errno)); }

}  // namespace

std::string launcherScript(const std::string& toolsBinary) {
    return std::string("#!/bin/sh\n") + LauncherMark + "\nexec " + shellQuoted(toolsBinary) + " \"$@\"\n";
}

LauncherOutcome installLauncher(const std::string& hostDataDirectory, const std::string& toolsBinary) {
    const std::string target = hostDataDirectory + "/" + SupplementaryProgramFile;
    if (!isOurLauncher(target)) return LauncherOutcome::OtherProgramKept;
    // The work file shares the target's directory because rename() cannot cross file systems.
    std::string work = hostDataDirectory + "/.SUPLPROG.XXXXXX";
    // mkstemp() writes the name it chose into work, which the rename and the unlink then use.
    const int fd = ::mkstemp(work.data());
    if (fd < 0) fail("cannot write in " + hostDataDirectory);
    const std::string script = launcherScript(toolsBinary);
    // A short write counts as failure, and the chain stops at the first step that fails.
    const bool written = ::write(fd, script.data(), script.size()) == static_cast<ssize_t>(script.size()) &&
                         ::fchmod(fd, 0700) == 0 && ::fsync(fd) == 0;
    // close() and unlink() may change errno, so the cause is kept for the message in fail().
    const int saved = errno;
    ::close(fd);
    if (!written || ::rename(work.c_str(), target.c_str()) != 0) {
        const int error = written ? errno : saved;
        ::unlink(work.c_str());
        errno = error;
        fail("cannot install " + target);
    }
    return LauncherOutcome::Installed;
}

std::string runningExecutable() {
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return {};
    // readlink() adds no terminating zero, so the length it returned sets the end.
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string besideRunningExecutable(const std::string& program) {
    const std::string self = runningExecutable();
    const std::size_t slash = self.rfind('/');
    // An empty path has no slash either, so an unknown executable also ends here.
    if (slash == std::string::npos) return {};
    return self.substr(0, slash + 1) + program;
}

std::string runnableBesideRunningExecutable(const std::string& program) {
    std::string path = besideRunningExecutable(program);
    if (path.empty() || ::access(path.c_str(), X_OK) != 0) return {};
    return path;
}

}  // namespace quorbit
