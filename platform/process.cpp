#include "platform/process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors.h"

namespace quorbit {

bool standardInputIsTerminal() { return ::isatty(STDIN_FILENO) != 0; }

void SystemProcess::replaceWith(const std::string& hostPath, const std::string& workingDirectory) {
    struct stat st {};
    if (::stat(hostPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(hostPath.c_str(), X_OK) != 0)
        throw FileError("cannot start " + hostPath);
    // Kept to come back to when the exec fails: the drive works with whole
    // paths, but whatever else this process opens stays where it was.
    const int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (here < 0) throw FileError("cannot start " + hostPath + ": no working directory");
    if (::chdir(workingDirectory.c_str()) != 0) {
        ::close(here);
        throw FileError("cannot start " + hostPath + " in " + workingDirectory);
    }
    if (release_) release_();
    char* const argv[] = {const_cast<char*>(hostPath.c_str()), nullptr};
    ::execv(hostPath.c_str(), argv);
    if (retake_) retake_();
    const bool back = ::fchdir(here) == 0;
    ::close(here);
    throw FileError("cannot start " + hostPath + (back ? "" : " (and the working directory was lost)"));
}

}  // namespace quorbit
