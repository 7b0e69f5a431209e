/*
 * Checks that a directory scope enters a directory and goes back to the one before, whether its
 * block ends normally or by an exception. The fixture starts two levels down, so that a wrong way
 * back shows, and puts a faulty drive over the host drive to make the return itself fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/doubles/faulty_drive.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/host_drive.h"
#include "tests/platform/temp_dir.h"

namespace quorbit {
namespace {

class DirectoryScopeTest : public ::testing::Test {
protected:
    DirectoryScopeTest() {
        std::filesystem::create_directories(root / "FOLIO" / "ACNT7");
        drive.changeDirectory("\\FOLIO\\ACNT7");
    }
    testing::TemporaryDirectory root;
    HostDrive host{root.string()};
    // Changing directory alters nothing on the disk, so it counts as a step only when every access
    // is counted. Without this the faults below would not be met.
    FaultyDrive drive{host, FaultyDrive::Counted::EveryAccess};
};

TEST_F(DirectoryScopeTest, TheDirectoryBeforeIsCurrentAgainOnEveryWayOut) {
    {
        const DirectoryScope scope(drive, "\\FOLIO");
        EXPECT_EQ(drive.currentDirectory(), "C:\\FOLIO");
    }
    EXPECT_EQ(drive.currentDirectory(), "C:\\FOLIO\\ACNT7");
    EXPECT_THROW(
        {
            const DirectoryScope scope(drive, "\\");
            throw std::runtime_error("left early");
        },
        std::runtime_error);
    EXPECT_EQ(drive.currentDirectory(), "C:\\FOLIO\\ACNT7");
    // A directory that cannot be entered changes nothing.
    EXPECT_THROW(DirectoryScope(drive, "\\MISSING"), FileError);
    EXPECT_EQ(drive.currentDirectory(), "C:\\FOLIO\\ACNT7");
}

TEST_F(DirectoryScopeTest, AFailedWayBackIsReportedUnlessAnotherFailureIsOnItsWay) {
    EXPECT_THROW(
        {
            const DirectoryScope scope(drive, "\\FOLIO");
            drive.failAt(1);
        },
        FileError);
    drive.failAt(0);
    // The way back failed above, so the starting directory has to be set again with the fault off.
    drive.changeDirectory("\\FOLIO\\ACNT7");
    try {
        const DirectoryScope scope(drive, "\\FOLIO");
        drive.failAt(1);
        // The scope now ends while this exception is on its way. A second one leaving the
        // destructor would end the program, so the failed return has to be kept quiet.
        throw std::logic_error("the first failure");
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "the first failure");
    }
}

}  // namespace
}  // namespace quorbit
