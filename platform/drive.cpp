/*
 * Builds operations on the drive's virtual calls, where the order of steps or the way out matters.
 */
#include "platform/drive.h"

#include <exception>

#include "platform/errors.h"

namespace quorbit {

void Drive::replace(std::string_view workFile, std::string_view original) {
    // Opening creates a missing file: an empty one must never take the
    // original's place.
    if (!exists(workFile)) throw FileError("no work file " + std::string(workFile));
    // Contents go to the disk before the rename; otherwise a power loss could leave the original's
    // name on unwritten data.
    open(workFile)->flush();
    renameOver(workFile, original);
    syncDirectory();
}

std::unique_ptr<BlockFile> Drive::openIfPresent(std::string_view name) {
    if (!exists(name)) return nullptr;
    return open(name);
}

DirectoryScope::DirectoryScope(Drive& drive, std::string_view path)
    : drive_(drive), before_(drive.currentDirectory()), exceptionsBefore_(std::uncaught_exceptions()) {
    drive_.changeDirectory(path);
}

DirectoryScope::~DirectoryScope() noexcept(false) {
    try {
        drive_.changeDirectory(before_);
    } catch (const FileError&) {
        // An unchanged count means no exception is unwinding this scope; throwing during unwinding
        // would terminate the program.
        if (std::uncaught_exceptions() == exceptionsBefore_) throw;
    }
}

}  // namespace quorbit
