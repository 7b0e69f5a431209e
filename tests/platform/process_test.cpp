#include "platform/doubles/recorded_process.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/errors.h"
#include "tests/platform/temp_dir.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryDirectory;
using testing::writeHostFile;

// A system process that notes what happened to the terminal.
class SystemProcessTest : public ::testing::Test {
protected:
    TemporaryDirectory dir;
    std::string terminal;  // "r" for each release, "t" for each retake
    SystemProcess process{[this] { terminal += "r"; }, [this] { terminal += "t"; }};
};

TEST_F(SystemProcessTest, WhatCannotBeStartedKeepsTheTerminal) {
    writeHostFile(dir / "PLAIN", "#!/bin/sh\nexit 0\n");
    fs::permissions(dir / "PLAIN", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directory(dir / "SUBDIR");
    for (const auto& path : {dir / "MISSING", dir / "PLAIN", dir / "SUBDIR"}) {
        EXPECT_THROW(process.replaceWith(path.string(), dir.string()), FileError) << path;
        EXPECT_EQ(terminal, "") << path;
    }
}

TEST_F(SystemProcessTest, AnExecutableTheSystemRefusesGivesTheTerminalBack) {
    // Marked executable but no program: the exec itself fails.
    writeHostFile(dir / "SUPLPROG", "not a program\n");
    fs::permissions(dir / "SUPLPROG", fs::perms::owner_all);
    const std::string before = fs::current_path().string();
    EXPECT_THROW(process.replaceWith((dir / "SUPLPROG").string(), dir.string()), FileError);
    EXPECT_EQ(terminal, "rt");
    EXPECT_EQ(fs::current_path().string(), before) << "this program's own directory is kept";
}

// The program started runs in the directory given, not in the one this
// program was launched from. The replacement happens in a child process,
// which the started program then is.
TEST_F(SystemProcessTest, TheProgramStartedRunsInTheDirectoryGiven) {
    fs::create_directory(dir / "FOLIO");
    writeHostFile(dir / "FOLIO" / "SUPLPROG", "#!/bin/sh\npwd -P > WHERE\n");
    fs::permissions(dir / "FOLIO" / "SUPLPROG", fs::perms::owner_all);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SystemProcess quiet{{}, {}};
        try {
            quiet.replaceWith((dir / "FOLIO" / "SUPLPROG").string(), (dir / "FOLIO").string());
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(testing::readHostFile(dir / "FOLIO" / "WHERE"), fs::canonical(dir / "FOLIO").string() + "\n");
}

TEST(RecordedProcess, LeavingAndReplacingEndTheProgram) {
    RecordedProcess left;
    try {
        left.leave(3);
        ADD_FAILURE() << "leave returned";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.status(), 3);
    }
    EXPECT_TRUE(left.left());
    EXPECT_EQ(left.status(), 3);

    RecordedProcess replaced;
    try {
        replaced.replaceWith("/drive/FOLIO/SUPLPROG", "/drive/FOLIO");
        ADD_FAILURE() << "replaceWith returned";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.status(), 0);
    }
    EXPECT_EQ(replaced.replacement(), "/drive/FOLIO/SUPLPROG");
    EXPECT_EQ(replaced.workingDirectory(), "/drive/FOLIO");
    EXPECT_TRUE(replaced.left());
}

}  // namespace
}  // namespace quorbit
