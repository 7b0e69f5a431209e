#pragma once
#include <chrono>
#include <stdexcept>
#include <string>

namespace quorbit {

// One data directory, one writer. A copy that writes (the portfolio
// manager, the supplementary menu, a command that changes files) holds the
// lock of the file LOCK in the data directory alone; commands that only
// read share it. The kernel drops the lock with the process that held it,
// so a copy that was killed never blocks the next one. The writer keeps
// its process number and host in the file (private to the user) so that a
// second copy can say who holds the data.
inline constexpr const char* DataDirectoryLockFile = "LOCK";

enum class LockMode { Shared, Exclusive };

// The data are in use by another copy; the text says so and by whom, when
// that can be told.
class DataInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataDirectoryLock {
public:
    DataDirectoryLock(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock& operator=(DataDirectoryLock&&) = delete;
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

    // Just before this program replaces itself by another (exec): the lock
    // stays open across the exec and the environment names it, so the
    // program started in its place takes it over with no moment in which a
    // third copy could take it.
    void handOver();
    // The exec failed: the lock is this program's own again.
    void keep();

private:
    friend DataDirectoryLock lockDataDirectory(const std::string&, LockMode, std::chrono::milliseconds);
    DataDirectoryLock(int descriptor, LockMode mode) : descriptor_(descriptor), mode_(mode) {}
    int descriptor_;
    LockMode mode_;
};

// Locks the host data directory. An exclusive lock is refused at once when
// another copy holds the directory; a shared one waits up to `wait` for a
// writer to finish. A lock handed over by the program this one replaced is
// taken over. A missing directory has nothing to protect (the lock holds
// nothing; the caller's own check of the directory speaks). Throws
// DataInUse, or FileError when the lock file cannot be made or locked.
DataDirectoryLock lockDataDirectory(const std::string& hostDataDirectory, LockMode mode,
                                    std::chrono::milliseconds wait = std::chrono::milliseconds(0));

}  // namespace quorbit
