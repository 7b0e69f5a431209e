/*
 * Reads a whole host file into memory through one descriptor, checking its kind and size before
 * the first byte and the size again as the data arrives. Each way out closes the descriptor.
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
    // Asks the open descriptor, not the path, so the file checked is the one read even if the name
    // is changed meanwhile. A directory can be opened for reading and is turned away here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileError(path + " is not a file");
    }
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
            // Saved because close() may overwrite errno before the message is made.
            const int error = errno;
            ::close(fd);
            throw FileError("cannot read " + path + ": " + std::strerror(error));
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // The file may grow after fstat(), so the limit is also kept on what was really read.
        // Exactly HostFileMaxBytes is still accepted.
        if (bytes.size() > HostFileMaxBytes) {
            ::close(fd);
            throw FileError(path + " is larger than 100 MB");
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace quorbit
