/*
 * Checks that the drive refuses names that are not plain entries of the current directory. A table
 * of operations is run with each bad name and each wildcard, and the host tree is compared before
 * and after, so an operation that throws but still leaves something behind is caught as well.
 * Changing directory is tested separately because it takes whole paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/host_drive.h"
#include "platform/record_file.h"
#include "tests/platform/temp_dir.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;
using testing::hostTree;
using testing::TemporaryDirectory;
using testing::writeHostFile;

using namespace std::string_literals;

// Names that could reach beyond one entry of the current directory, or that
// the host would take differently from the drive.
const std::string badNames[] = {
    ""s,     "."s,   ".."s,    "..A"s,     "A..B"s,  "/"s,  "A/B"s,  "\\"s,        "A\\B"s,
    "A:"s,   "C:X"s, "A\x01"s, "\x1b[2J"s, "A\x7f"s, "\t"s, "A\0B"s, "\xE9T\xE9"s, "ABCDEFGHIJKLM"s,
    "A\"B"s, "A<B"s, "A>B"s,   "A|B"s,
};
// Wildcards are fine in a pattern but not in a name.
const std::string wildcardNames[] = {"*"s, "S*"s, "?1"s, "*.*"s};

// One drive operation with the name under test as its argument; the label tells in a failure
// message which one it was.
struct NameOperation {
    const char* what;
    std::function<void(Drive&, const std::string&)> run;
};

// Where an operation takes two names, the other one is good, so a refusal can only come from the
// name under test. A new operation that takes a name belongs in this table.
const NameOperation nameOperations[] = {
    {"makeDirectory", [](Drive& d, const std::string& n) { d.makeDirectory(n); }},
    {"removeDirectory", [](Drive& d, const std::string& n) { d.removeDirectory(n); }},
    {"fileLength", [](Drive& d, const std::string& n) { d.fileLength(n); }},
    {"deleteFile", [](Drive& d, const std::string& n) { d.deleteFile(n); }},
    {"rename from", [](Drive& d, const std::string& n) { d.rename(n, "FRESH"); }},
    {"rename to", [](Drive& d, const std::string& n) { d.rename("GOOD", n); }},
    {"replace work file", [](Drive& d, const std::string& n) { d.replace(n, "GOOD"); }},
    {"replace original", [](Drive& d, const std::string& n) { d.replace("GOOD", n); }},
    {"open", [](Drive& d, const std::string& n) { d.open(n); }},
    {"hostPath", [](Drive& d, const std::string& n) { d.hostPath(n); }},
    {"record file", [](Drive& d, const std::string& n) { RecordFile(d, n, 8); }},
};

// The drive root is a directory inside the temporary one, so that a name
// escaping the root would show beside it.
class DriveNamesTest : public ::testing::Test {
protected:
    DriveNamesTest() {
        fs::create_directories(top / "ROOT" / "GOODDIR");
        writeHostFile(top / "ROOT" / "GOOD", "good");
    }
    TemporaryDirectory top;
    HostDrive drive{(top / "ROOT").string()};
};

TEST_F(DriveNamesTest, EveryOperationRefusesABadNameAndTouchesNothing) {
    // Taken from the directory above the drive root, so that a file made or removed beside ROOT
    // shows too.
    const auto before = hostTree(top.path());
    for (const auto& name : badNames) {
        for (const auto& op : nameOperations)
            EXPECT_THROW(op.run(drive, name), FileError) << op.what << " '" << name << "'";
        // Kept out of the table because it takes a pattern: it has to refuse the bad names, but
        // wildcards are its normal use.
        EXPECT_THROW(drive.deleteMatching(name), FileError) << "'" << name << "'";
        // Asking whether a bad name exists is no error; the answer is simply no.
        EXPECT_FALSE(drive.exists(name)) << "'" << name << "'";
    }
    for (const auto& name : wildcardNames)
        for (const auto& op : nameOperations)
            EXPECT_THROW(op.run(drive, name), FileError) << op.what << " '" << name << "'";
    EXPECT_EQ(hostTree(top.path()), before);
}

TEST_F(DriveNamesTest, ChangeDirectoryRefusesABadComponent) {
    for (const auto& name : badNames) {
        if (name.empty() || name == "\\") continue;  // "" stays put and "\" is the root
        // The name stands alone, after the root, after a good directory and before one. For "A:"
        // these are "A:", "\A:", "GOODDIR\A:" and "C:\A:\GOODDIR".
        for (const std::string& path : {name, "\\" + name, "GOODDIR\\" + name, "C:\\" + name + "\\GOODDIR"}) {
            EXPECT_THROW(drive.changeDirectory(path), FileError) << "'" << path << "'";
            // The path is taken whole or not at all: a good first part such as GOODDIR is not
            // entered when a later one fails.
            EXPECT_EQ(drive.currentDirectory(), "C:\\") << "'" << path << "'";
        }
    }
}

TEST_F(DriveNamesTest, TwelveCharactersAreTheLongestName) {
    // 8 + 1 + 3 = 12 characters; the list of bad names has one of 13. Opening a missing file
    // creates it, which the next line uses.
    drive.open("ABCDEFGH.IJK");
    EXPECT_TRUE(fs::exists(top / "ROOT" / "ABCDEFGH.IJK"));
}

}  // namespace
}  // namespace quorbit
