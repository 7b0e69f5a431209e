/*
 * Checks the faulty drive, which fails at a chosen step, and the loop that moves the fault through
 * an operation one step at a time. The first tests settle what counts as a step and that a failed
 * step leaves the disk alone; the later ones run a rewrite through a work file and a rewrite in
 * place to show that the loop tells them apart. Starting states are written through the host, so
 * that preparing them takes no steps.
 */
#include "platform/doubles/faulty_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/whole_file.h"
#include "platform/errors.h"
#include "platform/host_drive.h"
#include "platform/record_file.h"
#include "tests/platform/fault_loop.h"
#include "tests/platform/temp_dir.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;
using testing::forEachFaultStep;
using testing::hostTree;
using testing::readHostFile;
using testing::TemporaryDirectory;
using testing::writeHostFile;

class FaultyDriveTest : public ::testing::Test {
protected:
    FaultyDriveTest() {
        fs::create_directory(root / "EMPTY");
        writeHostFile(root / "DATA", "OLD1OLD2");
    }
    std::string data() const { return readHostFile(root / "DATA"); }

    TemporaryDirectory root;
    HostDrive host{root.string()};
    FaultyDrive drive{host};
};

TEST_F(FaultyDriveTest, EveryChangeOfTheDiskIsAStepAndAFailedStepChangesNothing) {
    const struct {
        const char* what;
        std::function<void(Drive&)> run;
    } changes[] = {
        {"makeDirectory", [](Drive& d) { d.makeDirectory("NEW"); }},
        {"removeDirectory", [](Drive& d) { d.removeDirectory("EMPTY"); }},
        {"deleteFile", [](Drive& d) { d.deleteFile("DATA"); }},
        {"deleteMatching", [](Drive& d) { d.deleteMatching("*.*"); }},
        {"rename", [](Drive& d) { d.rename("DATA", "NEW"); }},
        {"renameOver", [](Drive& d) { d.renameOver("DATA", "NEW"); }},
        {"replace", [](Drive& d) { d.replace("DATA", "NEW"); }},
        {"syncDirectory", [](Drive& d) { d.syncDirectory(); }},
        {"open", [](Drive& d) { d.open("NEW"); }},
    };
    const auto before = hostTree(root.path());
    for (const auto& change : changes) {
        // Counting starts again here, so the first step of each operation fails, even of one like
        // replace that takes several.
        drive.failAt(1);
        EXPECT_THROW(change.run(drive), FileError) << change.what;
        EXPECT_TRUE(drive.faultHappened()) << change.what;
        EXPECT_EQ(hostTree(root.path()), before) << change.what;
    }
    // The total is not reset when a fault is set: nine operations, each stopped at its first step,
    // make 9.
    EXPECT_EQ(drive.stepsTaken(), 9);
}

TEST_F(FaultyDriveTest, WritesAndFlushesOfAnOpenFileAreStepsReadsOnlyWhenAsked) {
    // Opened before the fault is set, since opening is itself a step and would use it up.
    auto file = drive.open("DATA");
    drive.failAt(1);
    EXPECT_THROW(file->writeAt(0, "NEW1"), FileError);
    // A fault happens once unless asked otherwise, so it has to be set again for the flush.
    drive.failAt(1);
    EXPECT_THROW(file->flush(), FileError);
    EXPECT_EQ(data(), "OLD1OLD2");

    const struct {
        const char* what;
        std::function<void()> run;
    } accesses[] = {
        {"readAt",
         [&] {
             char bytes[4];
             file->readAt(0, bytes, 4);
         }},
        {"size", [&] { file->size(); }},
        {"fileLength", [&] { drive.fileLength("DATA"); }},
        {"changeDirectory", [&] { drive.changeDirectory("\\"); }},
    };
    for (const auto& access : accesses) {
        // Counting changes only, the access passes and the fault stays unused; counting every
        // access, the same call meets it.
        drive.count(FaultyDrive::Counted::Changes);
        drive.failAt(1);
        EXPECT_NO_THROW(access.run()) << access.what;
        drive.count(FaultyDrive::Counted::EveryAccess);
        drive.failAt(1);
        EXPECT_THROW(access.run(), FileError) << access.what;
    }
    drive.failAt(0);
    drive.exists("DATA");
    drive.currentDirectory();
    EXPECT_EQ(drive.currentDirectory(), "C:\\");
}

// A failed read is a FileError wherever it comes from, never a record of
// zeros: the record reader and the whole-file reader at every access.
TEST_F(FaultyDriveTest, AFailedReadIsAFileErrorNeverZeros) {
    drive.count(FaultyDrive::Counted::EveryAccess);
    // Made before the fault is set, so that the failure falls in the read and not in opening the
    // file.
    const RecordFile file(drive, "DATA", 4);
    drive.failAt(1);
    std::string record;
    EXPECT_THROW(record = file.read(2), FileError);
    // The read threw before the assignment, so the string is untouched; four zero bytes here would
    // mean a failure passed off as a record.
    EXPECT_TRUE(record.empty());
    forEachFaultStep(
        drive,
        [&] {
            // A run that meets the fault leaves by the exception and never gets to compare. Zeros
            // returned in place of a failed read would fail here, which is why the check after
            // each run has nothing to do.
            EXPECT_EQ(readAllRecords(drive, "DATA", 4), (std::vector<std::string>{"OLD1", "OLD2"}));
        },
        [](long, bool) {});
    EXPECT_EQ(file.read(3), std::string(4, '\0'));  // beyond the end: zeros, as always
}

TEST_F(FaultyDriveTest, TheNthStepFailsOnceOrForGood) {
    for (const bool forGood : {false, true}) {
        // Steps 1 and 2 pass and step 3 fails. Steps 4 and 5 fail only if the fault is for good,
        // hence the flag itself in the last two places of the expected list.
        drive.failAt(3, forGood);
        std::vector<bool> failed;
        for (int i = 0; i < 5; ++i) {
            try {
                drive.step();
                failed.push_back(false);
            } catch (const FileError&) {
                failed.push_back(true);
            }
        }
        const std::vector<bool> expected = {false, false, true, forGood, forGood};
        EXPECT_EQ(failed, expected) << forGood;
    }
    drive.failAt(0);
    EXPECT_NO_THROW(drive.step());
    EXPECT_FALSE(drive.faultHappened());
}

// The crash-safe rewrite: a work file written whole, then put over the
// original (open, two writes, then the replacement's open, flush, rename
// and directory sync: seven steps).
void rewriteThroughWorkFile(Drive& drive) {
    RecordFile work(drive, "TEMP", 4);
    work.write(1, "NEW1");
    work.write(2, "NEW2");
    drive.replace("TEMP", "DATA");
}

TEST_F(FaultyDriveTest, TheFaultLoopRunsEveryStepUntilTheOperationCompletes) {
    std::vector<std::pair<long, bool>> runs;
    const long last = forEachFaultStep(
        drive,
        [&] {
            // Each run starts from the old contents and without a work file, as an earlier run may
            // have left either changed.
            writeHostFile(root / "DATA", "OLD1OLD2");
            fs::remove(root / "TEMP");
            rewriteThroughWorkFile(drive);
        },
        [&](long step, bool completed) {
            runs.emplace_back(step, completed);
            const std::string now = data();
            // An incomplete run may show either: when the directory sync at step 7 fails, the
            // rename of step 6 has already put the new contents in place.
            EXPECT_TRUE(now == "OLD1OLD2" || now == "NEW1NEW2") << "step " << step << ": " << now;
            if (completed) {
                EXPECT_EQ(now, "NEW1NEW2");
            }
        });
    // The rewrite has seven steps, so a fault set at step 8 is the first that is not met.
    EXPECT_EQ(last, 8);
    ASSERT_EQ(runs.size(), 8u);
    for (long step = 1; step <= 8; ++step) EXPECT_EQ(runs[step - 1], std::make_pair(step, step == 8));
}

TEST_F(FaultyDriveTest, TheFaultLoopCatchesARewriteInPlace) {
    std::vector<std::string> seen;
    forEachFaultStep(
        drive,
        [&] {
            writeHostFile(root / "DATA", "OLD1OLD2");
            RecordFile original(drive, "DATA", 4);
            original.write(1, "NEW1");
            original.write(2, "NEW2");
        },
        [&](long, bool) { seen.push_back(data()); });
    // Step 1 is the opening and steps 2 and 3 are the writes. A fault at step 3 leaves the first
    // record new and the second old, the mix that a rewrite through a work file avoids; at step 4
    // the run completes.
    const std::vector<std::string> expected = {"OLD1OLD2", "OLD1OLD2", "NEW1OLD2", "NEW1NEW2"};
    EXPECT_EQ(seen, expected);
}

TEST_F(FaultyDriveTest, TheFaultLoopCanFailEveryStepAfterTheFirstFault) {
    // The operation tidies up after a failure; with the fault for good the
    // tidying fails too.
    std::vector<bool> tidied;
    forEachFaultStep(
        drive,
        [&] {
            fs::remove(root / "TEMP");
            try {
                rewriteThroughWorkFile(drive);
            } catch (const FileError&) {
                try {
                    // Deleting is a step of its own, so with the fault for good it fails too,
                    // whether or not TEMP is there.
                    drive.deleteFile("TEMP");
                    tidied.push_back(true);
                } catch (const FileError&) {
                    tidied.push_back(false);
                }
            }
        },
        [](long, bool) {}, true);
    // One entry for each of the seven failing runs; the eighth completes and has nothing to tidy.
    EXPECT_EQ(tidied, std::vector<bool>(7, false));
}

}  // namespace
}  // namespace quorbit
