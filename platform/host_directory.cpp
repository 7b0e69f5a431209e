#include "platform/host_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace quorbit {

RenameOutcome renameWithoutReplacing(const std::string& from, const std::string& to) {
    // The kernel refuses to replace a file that is there, even one made
    // after any check of ours could look.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return RenameOutcome::Renamed;
    if (errno == EEXIST) return RenameOutcome::NameTaken;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return RenameOutcome::Failed;
    // A file system that cannot refuse in the rename: a second name made
    // with link() fails just as surely when the new name is taken.
    if (::link(from.c_str(), to.c_str()) == 0)
        return ::unlink(from.c_str()) == 0 ? RenameOutcome::Renamed : RenameOutcome::Failed;
    if (errno == EEXIST) return RenameOutcome::NameTaken;
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) return RenameOutcome::Failed;
    // Nor links: the check and the rename are as close as they can be.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return RenameOutcome::NameTaken;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? RenameOutcome::Renamed : RenameOutcome::Failed;
}

bool syncHostDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced == 0;
}

}  // namespace quorbit
