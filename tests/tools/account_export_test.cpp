#include <gtest/gtest.h>

#include <filesystem>

#include "platform/doubles/faulty_drive.h"
#include "platform/errors.h"
#include "platform/host_drive.h"
#include "tests/platform/temp_dir.h"
#include "tools/data/account_export.h"

namespace quorbit::testing {
namespace {

// Every work file is opened, written and flushed before the first takes its
// name: a failure at any of those steps, the flush of the last one
// included, leaves the directory as it was.
TEST(AccountExport, AFailureBeforeEveryWorkFileIsFlushedRenamesNothing) {
    const std::vector<ExportFile> files{{"S1.CSV", "a\r\n"}, {"PTF.CSV", "b\r\n"}, {"JOURNAL.TXT", "c\n"}};
    constexpr long StepsPerWorkFile = 3;  // open, write, flush
    for (long step = 1; step <= StepsPerWorkFile * static_cast<long>(files.size()); ++step) {
        TemporaryDirectory out;
        HostDrive host(out.string());
        FaultyDrive faulty(host);
        faulty.failAt(step);
        EXPECT_THROW(writeExportFiles(faulty, files), FileError) << "step " << step;
        EXPECT_TRUE(std::filesystem::is_empty(out.path())) << "step " << step;
    }
    TemporaryDirectory out;
    HostDrive host(out.string());
    FaultyDrive faulty(host);
    faulty.failAt(StepsPerWorkFile * static_cast<long>(files.size()) + 1);
    EXPECT_THROW(writeExportFiles(faulty, files), FileError);
    EXPECT_FALSE(std::filesystem::is_empty(out.path())) << "the steps counted are all the writing";
}

}  // namespace
}  // namespace quorbit::testing
