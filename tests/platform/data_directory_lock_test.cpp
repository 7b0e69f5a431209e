#include "platform/data_directory_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/platform/temp_dir.h"

namespace quorbit::testing {
namespace {

using std::chrono::milliseconds;

// The text a refused lock gives; empty when the lock was taken.
std::string refusal(const std::string& directory, LockMode mode, milliseconds wait = milliseconds(0)) {
    try {
        lockDataDirectory(directory, mode, wait);
        return {};
    } catch (const DataInUse& inUse) {
        return inUse.what();
    }
}

std::string thisProcess() {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return "process " + std::to_string(::getpid()) + " on " + host;
}

// Each copy opens the file for itself, so two locks of one test process
// meet as two programs would.
TEST(DataDirectoryLock, AWriterIsAloneReadersShare) {
    TemporaryDirectory folio;
    const std::string dir = folio.string();
    {
        const DataDirectoryLock writer = lockDataDirectory(dir, LockMode::Exclusive);
        const std::string inUse =
            "the data in " + dir + " are in use by " + thisProcess() + "; end that copy first";
        EXPECT_EQ(refusal(dir, LockMode::Exclusive), inUse);
        EXPECT_EQ(refusal(dir, LockMode::Shared, milliseconds(250)), inUse)
            << "a reader waits, then gives up";
        struct stat st {};
        ASSERT_EQ(::stat((folio.path() / "LOCK").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    {
        const DataDirectoryLock reader = lockDataDirectory(dir, LockMode::Shared);
        EXPECT_EQ(refusal(dir, LockMode::Shared), "");
        // The last writer's name went with it: nobody is named.
        EXPECT_EQ(refusal(dir, LockMode::Exclusive),
                  "the data in " + dir + " are in use by another copy of the program; end that copy first");
    }
    EXPECT_EQ(refusal(dir, LockMode::Exclusive), "");
    // Nothing to protect where there is no directory yet.
    EXPECT_EQ(refusal(dir + "/missing", LockMode::Exclusive), "");
}

TEST(DataDirectoryLock, AKilledHolderBlocksNothing) {
    TemporaryDirectory folio;
    const std::string dir = folio.string();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const DataDirectoryLock lock = lockDataDirectory(dir, LockMode::Exclusive);
        (void)!::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char got = 0;
    ASSERT_EQ(::read(ready[0], &got, 1), 1);
    EXPECT_NE(refusal(dir, LockMode::Exclusive).find("in use by process " + std::to_string(child) + " on "),
              std::string::npos);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(refusal(dir, LockMode::Exclusive), "");
}

// What the exec of the other program does: the process stays, the lock
// goes over to the program that starts in it, and nobody else gets in.
TEST(DataDirectoryLock, AHandedOverLockIsTakenOverByTheNextProgram) {
    TemporaryDirectory folio;
    const std::string dir = folio.string();
    // After a real exec only the second of these is left; here both name
    // one descriptor, and the second is the one that counts.
    DataDirectoryLock first = lockDataDirectory(dir, LockMode::Exclusive);
    first.handOver();
    const DataDirectoryLock next = lockDataDirectory(dir, LockMode::Exclusive);
    EXPECT_EQ(std::getenv("QUORBIT_LOCK_FD"), nullptr);
    EXPECT_NE(refusal(dir, LockMode::Exclusive), "") << "nobody else gets in";
}

TEST(DataDirectoryLock, AfterAFailedExecTheLockIsNoLongerOffered) {
    TemporaryDirectory folio;
    DataDirectoryLock lock = lockDataDirectory(folio.string(), LockMode::Exclusive);
    lock.handOver();
    lock.keep();
    EXPECT_EQ(std::getenv("QUORBIT_LOCK_FD"), nullptr);
    EXPECT_NE(refusal(folio.string(), LockMode::Exclusive), "");
}

}  // namespace
}  // namespace quorbit::testing
