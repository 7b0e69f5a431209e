/*
 * Records requests to end or replace the program and ends it by throwing ProgramExit.
 */
#include "platform/doubles/recorded_process.h"

#include "platform/errors.h"

namespace quorbit {

void RecordedProcess::leave(int status) {
    left_ = true;
    status_ = status;
    throw ProgramExit(status);
}

void RecordedProcess::replaceWith(const std::string& hostPath, const std::string& workingDirectory) {
    // Stored before the check, so a failed start can be inspected too.
    replacement_ = hostPath;
    workingDirectory_ = workingDirectory;
    if (replacementMissing_) throw FileError("cannot start " + hostPath);
    leave(0);
}

}  // namespace quorbit
