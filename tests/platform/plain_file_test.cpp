#include <gtest/gtest.h>

#include <filesystem>

#include "platform/host_drive.h"
#include "tests/platform/temp_dir.h"

namespace quorbit::testing {
namespace {

namespace fs = std::filesystem;

// Only a file of its own is a data file: a directory, a link (wherever it
// leads) or a missing name is not.
TEST(HostDrive, TellsAPlainFileFromWhatElseMayStandInItsPlace) {
    TemporaryDirectory root;
    writeHostFile(root / "FILE", "x");
    fs::create_directory(root / "DIR");
    fs::create_symlink("FILE", root / "TOFILE");
    fs::create_symlink("NOWHERE", root / "DANGLING");
    fs::create_symlink("/etc/passwd", root / "OUTSIDE");
    HostDrive drive(root.string());
    const struct {
        const char* name;
        bool plain;
    } cases[] = {{"FILE", true},      {"file", true},     {"DIR", false},     {"TOFILE", false},
                 {"DANGLING", false}, {"OUTSIDE", false}, {"MISSING", false}, {"..", false}};
    for (const auto& c : cases) EXPECT_EQ(drive.isPlainFile(c.name), c.plain) << c.name;
}

}  // namespace
}  // namespace quorbit::testing
