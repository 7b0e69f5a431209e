#include "platform/data_directory_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <thread>

#include "platform/errors.h"

namespace quorbit {
namespace {

// The environment variable that names the descriptor handed over an exec.
constexpr const char* HandedOverVariable = "QUORBIT_LOCK_FD";

std::string hostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return "?";
    return name;
}

// The descriptor a program that ran in this process before the exec handed
// over, when it is the lock file opened here; -1 otherwise. A variable that
// names anything else (a stale one, a different file) is ignored.
int handedOverDescriptor(int opened) {
    const char* text = std::getenv(HandedOverVariable);
    if (!text) return -1;
    ::unsetenv(HandedOverVariable);
    int descriptor = -1;
    const std::string_view value(text);
    const auto parsed = std::from_chars(value.data(), value.data() + value.size(), descriptor);
    if (parsed.ec != std::errc{} || parsed.ptr != value.data() + value.size() || descriptor < 0 ||
        descriptor == opened)
        return -1;
    struct stat handed {
    }, here{};
    if (::fstat(descriptor, &handed) != 0 || ::fstat(opened, &here) != 0) return -1;
    if (handed.st_dev != here.st_dev || handed.st_ino != here.st_ino) return -1;
    ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    return descriptor;
}

// Who holds the directory, from what its writer wrote into the file: a
// process of this host that is no longer alive wrote it before it died, and
// the holder now is a copy that only reads.
std::string holderText(int descriptor) {
    char buffer[300] = {};
    const ssize_t got = ::pread(descriptor, buffer, sizeof buffer - 1, 0);
    if (got <= 0) return "another copy of the program";
    const std::string_view text(buffer, static_cast<std::size_t>(got));
    const std::size_t blank = text.find(' ');
    long pid = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), pid);
    if (blank == std::string_view::npos || parsed.ec != std::errc{} || pid <= 0)
        return "another copy of the program";
    std::string host(text.substr(blank + 1));
    while (!host.empty() && (host.back() == '\n' || host.back() == '\r')) host.pop_back();
    for (char& c : host)
        if (static_cast<unsigned char>(c) < ' ' || c == 127) c = '?';
    if (host == hostName() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return "another copy of the program";
    return "process " + std::to_string(pid) + " on " + host;
}

}  // namespace

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : descriptor_(other.descriptor_), mode_(other.mode_) {
    other.descriptor_ = -1;
}

DataDirectoryLock::~DataDirectoryLock() {
    if (descriptor_ < 0) return;
    // Nobody holds the data once this copy is gone. Should the name stay
    // (a full disk, a kill), the next copy finds that process dead and
    // names none.
    if (mode_ == LockMode::Exclusive && ::ftruncate(descriptor_, 0) != 0) {
    }
    ::close(descriptor_);
}

void DataDirectoryLock::handOver() {
    if (descriptor_ < 0) return;
    ::fcntl(descriptor_, F_SETFD, 0);
    ::setenv(HandedOverVariable, std::to_string(descriptor_).c_str(), 1);
}

void DataDirectoryLock::keep() {
    if (descriptor_ < 0) return;
    ::fcntl(descriptor_, F_SETFD, FD_CLOEXEC);
    ::unsetenv(HandedOverVariable);
}

DataDirectoryLock lockDataDirectory(const std::string& hostDataDirectory, LockMode mode,
                                    std::chrono::milliseconds wait) {
    struct stat st {};
    if (::stat(hostDataDirectory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return DataDirectoryLock(-1, mode);
    const std::string path = hostDataDirectory + "/" + DataDirectoryLockFile;
    int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A copy that only reads may work in a directory it cannot write.
    if (descriptor < 0 && mode == LockMode::Shared)
        descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) throw FileError("cannot open the lock file " + path);
    if (const int handed = handedOverDescriptor(descriptor); handed >= 0) {
        ::close(descriptor);
        descriptor = handed;
    }
    DataDirectoryLock lock(descriptor, mode);

    const int operation = (mode == LockMode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    while (::flock(descriptor, operation) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) throw FileError("cannot lock " + path);
        if (std::chrono::steady_clock::now() >= giveUp) {
            lock.mode_ = LockMode::Shared;  // what the holder wrote stays
            throw DataInUse("the data in " + hostDataDirectory + " are in use by " + holderText(descriptor) +
                            "; end that copy first");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (mode == LockMode::Exclusive) {
        const std::string holder = std::to_string(::getpid()) + " " + hostName() + "\n";
        if (::ftruncate(descriptor, 0) != 0 ||
            ::pwrite(descriptor, holder.data(), holder.size(), 0) != static_cast<ssize_t>(holder.size()))
            throw FileError("cannot write the lock file " + path);
    }
    return lock;
}

}  // namespace quorbit
