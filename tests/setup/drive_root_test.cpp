/*
 * Checks how the host directory behind the drive is chosen and made, and where printer output
 * goes. The choices are made from four strings given by position, so the cases need no real
 * environment variables. Tests that make directories or read a chosen printer from a file work in
 * a temporary directory of their own.
 */
#include "platform/drive_root.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "tests/platform/temp_dir.h"

namespace quorbit {
namespace {

// By position the strings are: a root taken as it stands, a base that gets /quorbit appended, a
// base that gets /.local/share/quorbit, and the printer's destination.
struct RootCase {
    HostEnvironment environment;
    const char* root;
};

class DriveRootChoice : public ::testing::TestWithParam<RootCase> {};

TEST_P(DriveRootChoice, FollowsTheFirstVariableThatIsSet) {
    EXPECT_EQ(driveRoot(GetParam().environment), GetParam().root);
}

// An empty string counts as unset. A relative second path is passed over too: relative/x with /h
// gives /h/.local/share/quorbit.
INSTANTIATE_TEST_SUITE_P(
    Cases, DriveRootChoice,
    ::testing::Values(RootCase{{"/q", "/x", "/h", ""}, "/q"}, RootCase{{"", "/x", "/h", ""}, "/x/quorbit"},
                      RootCase{{"", "", "/h", ""}, "/h/.local/share/quorbit"},
                      RootCase{{"", "relative/x", "/h", ""}, "/h/.local/share/quorbit"}));

TEST(DriveRoot, WithNothingToGoByIsAFileError) { EXPECT_THROW(driveRoot(HostEnvironment{}), FileError); }

TEST(PrinterTarget, IsTheVariableElseLpt1InTheDriveRoot) {
    EXPECT_EQ(printerTarget(HostEnvironment{"", "", "/h", "|lp -o raw"}, "/r"), "|lp -o raw");
    EXPECT_EQ(printerTarget(HostEnvironment{"", "", "/h", ""}, "/r"), "/r/LPT1");
}

TEST(PrinterTarget, TheChosenDestinationComesBetweenTheVariableAndLpt1) {
    testing::TemporaryDirectory root;
    std::filesystem::create_directory(root / "FOLIO");
    const HostEnvironment unset{"", "", "/h", ""};
    // Just the first line of the file counts, without the blanks and carriage return around it. If
    // nothing is left, the answer is LPT1 in the root.
    const struct {
        const char* file;
        std::string target;
    } cases[] = {
        {"pdf:/tmp/out/\n", "pdf:/tmp/out/"},
        {"  |lp -o raw \r\nsecond line\n", "|lp -o raw"},
        {"\n", root.string() + "/LPT1"},
        {"|lp\x1b[2J\n", root.string() + "/LPT1"},  // a control byte: not taken
    };
    for (const auto& c : cases) {
        testing::writeHostFile(root / "FOLIO" / "PRINTER", c.file);
        EXPECT_EQ(printerTarget(unset, root.string()), c.target) << c.file;
    }
    EXPECT_EQ(printerTarget(HostEnvironment{"", "", "/h", "/dev/lp0"}, root.string()), "/dev/lp0");
}

TEST(MakeDriveRoot, MakesEveryMissingDirectoryPrivateAndLeavesExistingOnesAlone) {
    testing::TemporaryDirectory host;
    std::filesystem::create_directory(host / "kept");
    std::filesystem::permissions(host / "kept", std::filesystem::perms(0755));
    makeDriveRoot((host / "kept" / "a" / "b").string() + "/");
    EXPECT_EQ(testing::hostMode(host / "kept"), 0755u);
    EXPECT_EQ(testing::hostMode(host / "kept" / "a"), 0700u);
    EXPECT_EQ(testing::hostMode(host / "kept" / "a" / "b"), 0700u);
    // A second call finds everything in place and must not fail for that.
    EXPECT_NO_THROW(makeDriveRoot((host / "kept" / "a" / "b").string()));
}

TEST(MakeDriveRoot, AFileInTheWayIsAFileError) {
    testing::TemporaryDirectory host;
    testing::writeHostFile(host / "file", "x");
    EXPECT_THROW(makeDriveRoot((host / "file" / "root").string()), FileError);
    EXPECT_THROW(makeDriveRoot((host / "file").string()), FileError);
}

}  // namespace
}  // namespace quorbit
