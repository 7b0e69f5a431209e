// Loaded with LD_PRELOAD into a program under test: the first write to a
// terminal whose bytes contain the text of QUORBIT_FAIL_WRITE_CONTAINING
// fails with EIO, as a passing fault of the terminal device would; every
// other write goes through.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern "C" ssize_t write(int fd, const void* bytes, size_t length) {
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    static bool failed = false;
    const char* marker = std::getenv("QUORBIT_FAIL_WRITE_CONTAINING");
    if (!failed && marker != nullptr && *marker != '\0' && ::isatty(fd) &&
        ::memmem(bytes, length, marker, std::strlen(marker)) != nullptr) {
        failed = true;
        errno = EIO;
        return -1;
    }
    return real(fd, bytes, length);
}
