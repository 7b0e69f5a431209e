// The readers of the note pads, the rate of return work file and the net
// worth files over damaged files: far too long ones are refused from their
// length before a byte is read, the longest sound ones are read whole, and
// NaN, infinite, huge or zero figures come back as they are stored.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "irr/data/irr_work_file.h"
#include "networth/data/net_worth_files.h"
#include "platform/errors.h"
#include "platform/host_drive.h"
#include "tests/platform/temp_dir.h"
#include "tests/support/counting_drive.h"
#include "utilities/data/note_pad_file.h"

namespace quorbit::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t Gibibyte = std::uintmax_t{1} << 30;

struct Reader {
    const char* file;
    std::size_t recordLength;
    std::uint64_t mostRecords;
    // Reads the file in the current directory; gives the records read.
    std::function<std::size_t(Drive&)> read;
};

const Reader Readers[] = {
    {"NOTEPAD.DAT", NoteLineLength, HighestNoteLine, [](Drive& d) { return readNotePad(d).size(); }},
    {"IRRDAT", IrrRecordLength, MostIrrRuns, [](Drive& d) { return readIrrRuns(d).size(); }},
    {"ASSETS", AssetFile.recordLength(), MaxAssetRecords,
     [](Drive& d) { return readNetWorthFile(d, AssetFile).size(); }},
    {"LIABIL", LiabilityFile.recordLength(), MostLiabilityRecords,
     [](Drive& d) { return readNetWorthFile(d, LiabilityFile).size(); }},
};

class OversizedReaders : public ::testing::Test {
protected:
    void resize(const char* file, std::uintmax_t length) {
        testing::writeHostFile(root / file, "");
        fs::resize_file(root / file, length);
    }
    TemporaryDirectory root;
    HostDrive host{root.string()};
    CountingDrive drive{host};
};

TEST_F(OversizedReaders, RefuseAFileFarLongerThanItsKindBeforeReadingIt) {
    for (const Reader& reader : Readers) {
        for (const std::uintmax_t length :
             {Gibibyte, std::uintmax_t{(reader.mostRecords + 1) * reader.recordLength}}) {
            resize(reader.file, length);
            drive.reads = 0;
            EXPECT_THROW(reader.read(drive), FileError) << reader.file << " of " << length;
            EXPECT_EQ(drive.reads, 0) << reader.file << " of " << length;
            EXPECT_EQ(fs::file_size(root / reader.file), length) << reader.file;
        }
        fs::remove(root / reader.file);
    }
}

TEST_F(OversizedReaders, ReadTheLongestSoundFileWhole) {
    for (const Reader& reader : Readers) {
        resize(reader.file, reader.mostRecords * reader.recordLength);
        EXPECT_EQ(reader.read(drive), reader.mostRecords) << reader.file;
        fs::remove(root / reader.file);
    }
}

// Damaged figures are the check's to report and the screens' to show: the
// readers hand them on unchanged.
TEST(DamagedFigures, ComeBackFromTheNetWorthFilesAsStored) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float Infinite = std::numeric_limits<float>::infinity();
    TemporaryDirectory root;
    HostDrive drive(root.string());
    writeHostFile(root / "ASSETS", encodeNetWorthRecord(AssetFile, "A", {NaN, -Infinite}) +
                                       encodeNetWorthRecord(AssetFile, "B", {3e38f, -NaN}) +
                                       std::string(AssetFile.recordLength(), '\0'));
    const std::vector<NetWorthRecord> records = readNetWorthFile(drive, AssetFile);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_TRUE(std::isnan(records[0].amounts[0]));
    EXPECT_EQ(records[0].amounts[1], -Infinite);
    EXPECT_EQ(records[1].amounts[0], 3e38f);
    EXPECT_TRUE(std::isnan(records[1].amounts[1]) && std::signbit(records[1].amounts[1]));
    EXPECT_EQ(records[2].amounts, (std::array<float, 2>{0, 0}));
    EXPECT_FALSE(isEmptyItem(records[2])) << "a zero item is no deleted record";
}

TEST(DamagedFigures, ReadFromTheRateOfReturnTextsAsZero) {
    TemporaryDirectory root;
    HostDrive drive(root.string());
    std::string record = *encodeIrrRecord(irrRunOf("S1", "STEEL", 1000, 5));
    record.replace(33, 10, "NaN       ");
    record.replace(43, 7, "inf    ");
    writeHostFile(root / "IRRDAT", record + std::string(IrrRecordLength, '\0'));
    const std::vector<IrrRun> runs = readIrrRuns(drive);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].value, 0);
    EXPECT_EQ(runs[0].ratePercent, 0);
    EXPECT_EQ(runs[1].value, 0);
}

}  // namespace
}  // namespace quorbit::testing
