/*
 * Checks a file of fixed-length records, numbered from 1, against the raw bytes of the host file
 * behind it. Each test has a drive rooted in its own temporary directory, plants or reads the host
 * file DATA directly, and goes through RecordFile for the other side. Bad record numbers and
 * lengths must raise FileError and leave the host file as it was.
 */
#include "platform/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/errors.h"
#include "platform/host_drive.h"
#include "tests/platform/temp_dir.h"

namespace quorbit {
namespace {

using testing::readHostFile;
using testing::TemporaryDirectory;
using testing::writeHostFile;

using namespace std::string_literals;

class RecordFileTest : public ::testing::Test {
protected:
    std::string hostBytes() const { return readHostFile(root / "DATA"); }
    void setHostBytes(const std::string& bytes) const { writeHostFile(root / "DATA", bytes); }

    // Must be declared before drive, whose initialiser calls root.string().
    TemporaryDirectory root;
    HostDrive drive{root.string()};
};

TEST_F(RecordFileTest, OpeningAMissingFileCreatesItEmpty) {
    // Opened as "data" but read back as "DATA": the drive maps the name to upper case on the host.
    RecordFile file(drive, "data", 4);
    EXPECT_EQ(file.count(), 0u);
    EXPECT_EQ(hostBytes(), "");
}

TEST_F(RecordFileTest, CountIgnoresAPartialLastRecord) {
    const struct {
        std::size_t length;
        // The length divided by 4, rounded down: 11 bytes give 2 records with 3 bytes left over.
        std::uint64_t count;
    } cases[] = {{0, 0}, {3, 0}, {4, 1}, {5, 1}, {8, 2}, {11, 2}};
    for (const auto& c : cases) {
        setHostBytes(std::string(c.length, 'x'));
        EXPECT_EQ(RecordFile(drive, "DATA", 4).count(), c.count) << c.length;
    }
}

TEST_F(RecordFileTest, ReadGivesExactBytesPaddingAPartialRecordAndZerosBeyondTheEnd) {
    // Seven bytes: one full record and three bytes of a second. The literal is split before "A"
    // because A is a hex digit and would join the \xff escape.
    setHostBytes(
        "\x01\x00\xff"
        "A"
        "BC\x80"s);
    const RecordFile file(drive, "DATA", 4);
    EXPECT_EQ(file.read(1),
              "\x01\x00\xff"
              "A"s);
    EXPECT_EQ(file.read(2), "BC\x80\0"s);
    EXPECT_EQ(file.read(3), std::string(4, '\0'));
    EXPECT_EQ(file.read(RecordFile::MaxRecord), std::string(4, '\0'));
}

TEST_F(RecordFileTest, WriteReplacesExactlyOneRecord) {
    setHostBytes("AAAABBBBCCCC");
    RecordFile file(drive, "DATA", 4);
    file.write(2, "\0\xfe\n\r"s);
    file.flush();
    EXPECT_EQ(hostBytes(), "AAAA\0\xfe\n\rCCCC"s);
    EXPECT_EQ(file.read(2), "\0\xfe\n\r"s);
}

TEST_F(RecordFileTest, WritingPastTheEndLengthensTheFileWithZeros) {
    RecordFile file(drive, "DATA", 4);
    // Record 5 starts at byte (5 - 1) * 4 = 16, so bytes 0 to 15 are the zeros expected below.
    file.write(5, "EEEE");
    EXPECT_EQ(file.count(), 5u);
    EXPECT_EQ(hostBytes(), std::string(16, '\0') + "EEEE");
}

TEST_F(RecordFileTest, BadRecordNumbersAndLengthsAreRefused) {
    setHostBytes("AAAA");
    RecordFile file(drive, "DATA", 4);
    EXPECT_THROW(file.read(0), FileError);
    EXPECT_THROW(file.read(RecordFile::MaxRecord + 1), FileError);
    EXPECT_THROW(file.write(0, "XXXX"), FileError);
    EXPECT_THROW(file.write(RecordFile::MaxRecord + 1, "XXXX"), FileError);
    EXPECT_THROW(file.write(1, "XXX"), FileError);
    EXPECT_THROW(file.write(1, "XXXXX"), FileError);
    EXPECT_EQ(hostBytes(), "AAAA");
}

TEST_F(RecordFileTest, RecordLengthZeroIsRefusedBeforeAnythingIsCreated) {
    // The length has to be checked before the file is opened, as opening a missing file creates
    // it.
    EXPECT_THROW(RecordFile(drive, "DATA", 0), FileError);
    EXPECT_FALSE(std::filesystem::exists(root / "DATA"));
}

}  // namespace
}  // namespace quorbit
