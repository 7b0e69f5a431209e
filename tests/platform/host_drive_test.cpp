/*
 * Checks that HostDrive offers a host directory as a DOS drive, with case-blind names and
 * backslash paths, and keeps every operation tested here inside that directory. The fixture builds
 * a small tree in a temporary directory and makes FOLIO current. Most tests act through the drive
 * and look at the result through the host's own file system, or the other way round. Refusals are
 * expected as FileError, and where something could be damaged the test also checks that it was
 * left as it was.
 */
#include "platform/host_drive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "tests/platform/temp_dir.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;
using testing::hostMode;
using testing::hostTree;
using testing::readHostFile;
using testing::TemporaryDirectory;
using testing::writeHostFile;

// A drive whose root holds FOLIO\ACNT7, FOLIO\ACNT8, OTHER and the file
// FOLIO\NOTES, with FOLIO current.
class HostDriveTest : public ::testing::Test {
protected:
    HostDriveTest() {
        fs::create_directories(root / "FOLIO" / "ACNT7");
        fs::create_directories(root / "FOLIO" / "ACNT8");
        fs::create_directories(root / "OTHER");
        writeHostFile(root / "FOLIO" / "NOTES", "notes");
        // The tree has to be there first, because changing to a missing directory throws.
        drive.changeDirectory("\\FOLIO");
    }

    // The names of the entries of a host directory below the root.
    std::set<std::string> entries(const fs::path& relative = "FOLIO") const {
        // The host lists entries in no particular order; a set makes the comparison independent of
        // it.
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(root / relative))
            names.insert(e.path().filename().string());
        return names;
    }

    TemporaryDirectory root;
    // Must stay declared after root: members are built in the order of declaration, and the drive
    // needs the path of the finished directory.
    HostDrive drive{root.string()};
};

TEST_F(HostDriveTest, CurrentDirectoryIsShownAsADosPath) {
    drive.changeDirectory("\\");
    EXPECT_EQ(drive.currentDirectory(), "C:\\");
    drive.changeDirectory("FOLIO");
    EXPECT_EQ(drive.currentDirectory(), "C:\\FOLIO");
    drive.changeDirectory("ACNT7");
    EXPECT_EQ(drive.currentDirectory(), "C:\\FOLIO\\ACNT7");
    // hostPath only translates the name; no file PTF exists here.
    EXPECT_EQ(drive.hostPath("PTF"), (root / "FOLIO" / "ACNT7" / "PTF").string());
}

TEST_F(HostDriveTest, ChangeDirectoryTakesAbsoluteRelativeAndDriveLetterPaths) {
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"ACNT7", "C:\\FOLIO\\ACNT7"},
        {"acnt7", "C:\\FOLIO\\ACNT7"},
        {"C:ACNT8", "C:\\FOLIO\\ACNT8"},
        {"\\", "C:\\"},
        {"C:\\", "C:\\"},
        {"\\OTHER", "C:\\OTHER"},
        {"c:\\folio\\acnt8", "C:\\FOLIO\\ACNT8"},
        {"C:\\FOLIO\\ACNT7\\", "C:\\FOLIO\\ACNT7"},
    };
    for (const auto& c : cases) {
        // Going back to FOLIO each time keeps the relative cases independent of the one before.
        // "C:ACNT8", with no backslash after the colon, is also relative to the current directory.
        drive.changeDirectory("\\FOLIO");
        drive.changeDirectory(c.path);
        EXPECT_EQ(drive.currentDirectory(), c.expected) << c.path;
    }
}

TEST_F(HostDriveTest, ChangeDirectoryToAnythingButADirectoryFailsAndStaysPut) {
    // One backslash at the end is accepted in the test above, two are not. Dot names are refused
    // even where they would lead to a directory that exists, as "\FOLIO\..\OTHER" would, and so
    // are forward slashes and other drive letters.
    const char* const paths[] = {
        "MISSING",   "\\MISSING", "\\FOLIO\\MISSING",   "NOTES",
        "D:\\FOLIO", "..",        "\\FOLIO\\..\\OTHER", "ACNT7\\\\",
        "\\\\",      "/FOLIO",    "\\FOLIO/ACNT7",      "ACNT7\\.",
    };
    for (const char* path : paths) {
        EXPECT_THROW(drive.changeDirectory(path), FileError) << path;
        // A refused change must leave the current directory alone, or later relative names would
        // land elsewhere.
        EXPECT_EQ(drive.currentDirectory(), "C:\\FOLIO") << path;
    }
}

TEST_F(HostDriveTest, NewDirectoriesAndFilesArePrivateToTheUser) {
    // With no umask to mask them, the modes asked for are the modes made.
    const mode_t saved = ::umask(0);
    drive.makeDirectory("ACNT9");
    // Opening a missing name creates the file, so its mode can be checked below.
    drive.open("PTF");
    drive.open("TEMP")->writeAt(0, "new");
    drive.replace("TEMP", "NOTES");
    ::umask(saved);
    EXPECT_EQ(hostMode(root / "FOLIO" / "ACNT9"), 0700u);
    EXPECT_EQ(hostMode(root / "FOLIO" / "PTF"), 0600u);
    // NOTES was made by the fixture through the host. After the replacement it is the former TEMP
    // and has that file's private mode.
    EXPECT_EQ(hostMode(root / "FOLIO" / "NOTES"), 0600u);
}

TEST_F(HostDriveTest, MakeDirectoryRefusesATakenName) {
    EXPECT_THROW(drive.makeDirectory("ACNT7"), FileError);
    EXPECT_THROW(drive.makeDirectory("NOTES"), FileError);
    EXPECT_EQ(readHostFile(root / "FOLIO" / "NOTES"), "notes");
}

TEST_F(HostDriveTest, RemoveDirectoryRemovesOnlyAnEmptyDirectory) {
    // A single file inside is enough to protect the directory; nothing in it is deleted on the way
    // to the refusal.
    writeHostFile(root / "FOLIO" / "ACNT7" / "S99", "DUMMY");
    EXPECT_THROW(drive.removeDirectory("ACNT7"), FileError);
    EXPECT_TRUE(fs::exists(root / "FOLIO" / "ACNT7" / "S99"));
    EXPECT_THROW(drive.removeDirectory("NOTES"), FileError);
    EXPECT_THROW(drive.removeDirectory("MISSING"), FileError);
    drive.removeDirectory("acnt8");
    EXPECT_EQ(entries(), (std::set<std::string>{"ACNT7", "NOTES"}));
}

TEST_F(HostDriveTest, DeleteFileDeletesOneFileAndNeverADirectory) {
    drive.deleteFile("notes");
    EXPECT_FALSE(fs::exists(root / "FOLIO" / "NOTES"));
    // The name is already gone, and deleting a missing file is an error, not a quiet success.
    EXPECT_THROW(drive.deleteFile("NOTES"), FileError);
    EXPECT_THROW(drive.deleteFile("ACNT7"), FileError);
    EXPECT_TRUE(fs::is_directory(root / "FOLIO" / "ACNT7"));
}

TEST_F(HostDriveTest, DeleteMatchingDeletesMatchingFilesButNoDirectories) {
    const std::set<std::string> files = {"S1", "S2", "STOCK.DAT", "B1", "B12", "PTF", "A.B"};
    // SDIR and X1 fit the patterns "S*" and "?1" on purpose: a directory stays even when its name
    // matches.
    const std::set<std::string> directories = {"ACNT7", "ACNT8", "SDIR", "X1"};
    // "*.*" also takes names without a dot, such as PTF, and "S*" reaches across the dot to
    // STOCK.DAT. "?" stands for one character, so "?1" takes B1 but leaves B12. A pattern that
    // matches nothing is no error.
    const struct {
        const char* pattern;
        std::set<std::string> kept;  // files left besides the directories
    } cases[] = {
        {"*.*", {}},
        {"S*", {"B1", "B12", "PTF", "A.B"}},
        {"s*", {"B1", "B12", "PTF", "A.B"}},
        {"?1", {"S2", "STOCK.DAT", "B12", "PTF", "A.B"}},
        {"*.DAT", {"S1", "S2", "B1", "B12", "PTF", "A.B"}},
        {"NONE*", files},
    };
    for (const auto& c : cases) {
        // The directory is removed and made again while it is the drive's current one, so the
        // drive has to find it by name each time.
        fs::remove_all(root / "FOLIO");
        fs::create_directory(root / "FOLIO");
        for (const auto& d : directories) fs::create_directory(root / "FOLIO" / d);
        for (const auto& f : files) writeHostFile(root / "FOLIO" / f, f);
        drive.deleteMatching(c.pattern);
        std::set<std::string> expected = c.kept;
        expected.insert(directories.begin(), directories.end());
        EXPECT_EQ(entries(), expected) << c.pattern;
    }
}

TEST_F(HostDriveTest, RenameMovesTheFileButNeverOverAnExistingOne) {
    writeHostFile(root / "FOLIO" / "TEMPFILE", "work");
    // A plain POSIX rename would silently overwrite NOTES, so the drive has to refuse a taken name
    // itself. replace() is the operation meant to overwrite.
    EXPECT_THROW(drive.rename("TEMPFILE", "NOTES"), FileError);
    EXPECT_THROW(drive.rename("TEMPFILE", "ACNT7"), FileError);
    EXPECT_THROW(drive.rename("MISSING", "TIK"), FileError);
    EXPECT_EQ(readHostFile(root / "FOLIO" / "NOTES"), "notes");
    drive.rename("tempfile", "tik");
    EXPECT_EQ(readHostFile(root / "FOLIO" / "TIK"), "work");
    EXPECT_EQ(entries(), (std::set<std::string>{"ACNT7", "ACNT8", "NOTES", "TIK"}));
}

TEST_F(HostDriveTest, ReplacePutsTheWorkFileOverTheOriginal) {
    drive.open("TEMP")->writeAt(0, "rewritten");
    drive.replace("TEMP", "NOTES");
    EXPECT_EQ(readHostFile(root / "FOLIO" / "NOTES"), "rewritten");
    EXPECT_FALSE(fs::exists(root / "FOLIO" / "TEMP"));

    // The first replacement used up TEMP. Without a work file the call fails, and the contents
    // already in place survive.
    EXPECT_THROW(drive.replace("TEMP", "NOTES"), FileError);
    EXPECT_EQ(readHostFile(root / "FOLIO" / "NOTES"), "rewritten");
}

// The directory sync that makes a replacement durable is a disk operation
// like any other: its failure is reported, never passed over.
TEST_F(HostDriveTest, ADirectoryThatCannotBeSyncedIsAFileError) {
    // The sync works on the current directory, so the drive enters ACNT8 before it is removed.
    // ACNT8 is empty, which lets fs::remove take it.
    drive.changeDirectory("ACNT8");
    fs::remove(root / "FOLIO" / "ACNT8");  // gone behind the drive's back
    EXPECT_THROW(drive.syncDirectory(), FileError);
}

TEST_F(HostDriveTest, ExistsAndFileLengthSeeFilesAndDirectories) {
    writeHostFile(root / "FOLIO" / "STORE", std::string(37, 'x'));
    EXPECT_TRUE(drive.exists("STORE"));
    EXPECT_TRUE(drive.exists("acnt7"));
    EXPECT_FALSE(drive.exists("MISSING"));
    EXPECT_EQ(drive.fileLength("store"), 37u);
    EXPECT_EQ(drive.fileLength("NOTES"), 5u);
    EXPECT_THROW(drive.fileLength("MISSING"), FileError);
}

TEST_F(HostDriveTest, NamesAreCaseBlindAndStoredInUpperCase) {
    drive.open("Setit")->writeAt(0, "abc");
    drive.makeDirectory("acnt9");
    EXPECT_EQ(entries(), (std::set<std::string>{"ACNT7", "ACNT8", "ACNT9", "NOTES", "SETIT"}));
    EXPECT_TRUE(drive.exists("sEtIt"));
    // A size of 3 shows that the upper-case name reaches the file written as "Setit" and does not
    // create an empty second one.
    EXPECT_EQ(drive.open("SETIT")->size(), 3u);
}

TEST_F(HostDriveTest, OpenReadsAndWritesAtOffsets) {
    auto file = drive.open("NOTES");
    char bytes[8] = {};
    // "notes" has 5 bytes, so a read of 8 from offset 2 returns the 3 that are left and is no
    // error.
    EXPECT_EQ(file->readAt(2, bytes, sizeof bytes), 3u);
    EXPECT_EQ(std::string(bytes, 3), "tes");
    // Writing beyond the end leaves a gap: bytes 5 and 6 become zero and the file grows to 7 + 2 =
    // 9 bytes.
    file->writeAt(7, "XY");
    file->flush();
    // The length is spelled out because the zero bytes would otherwise end the expected string
    // after "notes".
    EXPECT_EQ(readHostFile(root / "FOLIO" / "NOTES"), std::string("notes\0\0XY", 9));
    EXPECT_EQ(file->size(), 9u);
}

// Readers that must not create anything open this way: a missing or
// impossible name is null, a file is opened where it is, for reading only
// (nothing written through it reaches the file), a directory fails.
TEST_F(HostDriveTest, OpenIfPresentCreatesNothing) {
    EXPECT_EQ(drive.openIfPresent("MISSING"), nullptr);
    EXPECT_EQ(drive.openIfPresent("NO/NAME"), nullptr);
    // Neither failed lookup may leave an empty file behind, as open() would for a missing name.
    EXPECT_EQ(entries(), (std::set<std::string>{"ACNT7", "ACNT8", "NOTES"}));
    const auto file = drive.openIfPresent("notes");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->size(), 5u);
    char bytes[5] = {};
    EXPECT_EQ(file->readAt(0, bytes, sizeof bytes), 5u);
    EXPECT_EQ(std::string(bytes, 5), "notes");
    EXPECT_THROW(file->writeAt(0, "NOTES!"), FileError);
    EXPECT_EQ(readHostFile(root / "FOLIO" / "NOTES"), "notes");
    EXPECT_THROW(drive.openIfPresent("ACNT7"), FileError);
}

// Links planted in the drive lead outside it; no operation may follow them.
TEST_F(HostDriveTest, PlantedLinksAreNotFollowed) {
    TemporaryDirectory outside;
    fs::create_directory(outside / "DIR");
    writeHostFile(outside / "SECRET", "secret");
    fs::create_symlink(outside / "SECRET", root / "FOLIO" / "FILELINK");
    // This link points to a name that does not exist. Since open() creates missing files,
    // following the link would create NEWFILE outside the drive.
    fs::create_symlink(outside / "NEWFILE", root / "FOLIO" / "DANGLING");
    fs::create_symlink(outside / "DIR", root / "FOLIO" / "DIRLINK");
    fs::create_symlink(outside.path(), root / "OUTLINK");
    // Taken once the outside tree is complete; the last line compares against it, so a single
    // changed, added or missing entry there fails the test.
    const auto before = hostTree(outside.path());

    EXPECT_THROW(drive.open("FILELINK"), FileError);
    EXPECT_THROW(drive.open("DANGLING"), FileError);
    EXPECT_THROW(drive.openIfPresent("FILELINK"), FileError);
    EXPECT_THROW(drive.openIfPresent("DANGLING"), FileError);
    EXPECT_THROW(drive.replace("FILELINK", "NOTES"), FileError);
    EXPECT_THROW(drive.changeDirectory("DIRLINK"), FileError);
    // Here the link is in the middle of the path and the last part is a real directory, so each
    // part has to be checked, not just the last.
    EXPECT_THROW(drive.changeDirectory("\\OUTLINK\\DIR"), FileError);
    EXPECT_EQ(drive.currentDirectory(), "C:\\FOLIO");
    EXPECT_THROW(drive.makeDirectory("DANGLING"), FileError);
    drive.open("TEMP")->writeAt(0, "work");
    drive.replace("TEMP", "FILELINK");  // the link is replaced, not its target
    // Deleting removes the link itself, although it points to a directory; DIR outside must
    // remain.
    drive.deleteFile("DIRLINK");
    // The sweep meets the link that is still there, DANGLING, as well as ordinary files.
    drive.deleteMatching("*.*");

    EXPECT_EQ(hostTree(outside.path()), before);
}

}  // namespace
}  // namespace quorbit
