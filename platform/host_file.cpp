/*
 * Reads and replaces whole files of the host by path, holding the contents in memory. Reading
 * enforces a size limit, and writing goes through a work file that takes the final name only once
 * its contents are on the disk.
 */
#include "platform/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/errors.h"

namespace quorbit {

std::string readHostFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError("cannot open " + path + ": " + std::strerror(errno));
    struct stat st {};
    // Examines the opened descriptor rather than the path, so the answer concerns the very file
    // that is read below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileError(path + " is not a file");
    }
    // Refuses a large file before reading any of it. Exactly 104857600 bytes (100 << 20) still
    // pass.
    if (static_cast<std::size_t>(st.st_size) > HostFileMaxBytes) {
        ::close(fd);
        throw FileError(path + " is larger than 100 MB");
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            throw FileError("cannot read " + path + ": " + std::strerror(error));
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // Counted again because the file may grow after its size was taken.
        if (bytes.size() > HostFileMaxBytes) {
            ::close(fd);
            throw FileError(path + " is larger than 100 MB");
        }
    }
    ::close(fd);
    return bytes;
}

namespace {

// Keeps errno before unlink() can change it, then removes the work file so that a failed write
// leaves none behind.
[[noreturn]] void failed(const std::string& what, const std::string& work) {
    const int error = errno;
    ::unlink(work.c_str());
    throw FileError(what + ": " + std::strerror(error));
}

}  // namespace

void writeHostFile(const std::string& path, const std::string& bytes) {
    const std::string work = path + ".tmp";
    const std::size_t slash = path.rfind('/');
    // "a.csv" gives ".", "/a.csv" gives "/" and "/x/a.csv" gives "/x".
    const std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    ::unlink(work.c_str());
    // O_EXCL ensures that the file is a new one, so mode 0600 applies to it.
    const int fd = ::open(work.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw FileError("cannot write " + path + ": " + std::strerror(errno));
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            ::close(fd);
            failed("cannot write " + path, work);
        }
        done += static_cast<std::size_t>(put);
    }
    // Must come before the rename, or after a power loss the new name could stand for contents
    // that never reached the disk.
    if (::fsync(fd) != 0) {
        ::close(fd);
        failed("cannot write " + path, work);
    }
    // Some file systems report a lost write only at close, so this too is checked before the old
    // file is replaced.
    if (::close(fd) != 0) failed("cannot write " + path, work);
    if (::rename(work.c_str(), path.c_str()) != 0) failed("cannot write " + path, work);
    const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        // The rename has already happened, so a failure here is reported with the new contents in
        // place.
        const int synced = ::fsync(dir);
        ::close(dir);
        if (synced != 0) throw FileError("cannot write " + path + ": " + std::strerror(errno));
    }
}

}  // namespace quorbit
