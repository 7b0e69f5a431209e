#include "platform/process.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors.h"

namespace quorbit {

void SystemProcess::replaceWith(const std::string& hostPath) {
    struct stat st {};
    if (::stat(hostPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(hostPath.c_str(), X_OK) != 0)
        throw FileError("cannot start " + hostPath);
    if (release_) release_();
    char* const argv[] = {const_cast<char*>(hostPath.c_str()), nullptr};
    ::execv(hostPath.c_str(), argv);
    if (retake_) retake_();
    throw FileError("cannot start " + hostPath);
}

}  // namespace quorbit
