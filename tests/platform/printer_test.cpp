/*
 * Exercises a printer whose target is either a host file or, after a leading "|", a shell command,
 * and then an in-memory double that can be told to fail. The device tests share a fixture with a
 * private temporary directory: bytes go in through write, the job ends with endJob or with the
 * printer itself, and the host file that results is read back byte for byte. Faults are expected
 * as PrinterFault from write or endJob, while constructing a printer succeeds even for a target
 * that cannot work.
 */
#include "platform/doubles/memory_printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "tests/platform/temp_dir.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;
using testing::hostMode;
using testing::readHostFile;
using testing::TemporaryDirectory;
using testing::writeHostFile;

using namespace std::string_literals;

// More than a pipe holds: a write of it cannot finish before the command
// has either read it all or gone.
const std::string moreThanAPipeHolds(1 << 20, 'x');

class DevicePrinterTest : public ::testing::Test {
protected:
    // Each test starts with the default SIGPIPE action, so that a printer
    // that forgot to ignore it would kill the test.
    DevicePrinterTest() { std::signal(SIGPIPE, SIG_DFL); }
    std::string path(const char* name) const { return (dir / name).string(); }
    // As a fixture member it outlives the printers the tests make as locals, so a command has
    // ended before the directory it writes to is removed.
    TemporaryDirectory dir;
};

TEST_F(DevicePrinterTest, AFilePrinterAppendsEveryByte) {
    writeHostFile(dir / "LPT1", "OLD");
    {
        DevicePrinter printer(path("LPT1"));
        printer.write("AB\r\n");
        printer.write("\0\x1b\xff"s);
        // Read while the printer still exists: the bytes must be in the file once write returns,
        // not only after closing. The s suffix keeps the NUL inside the expected string.
        EXPECT_EQ(readHostFile(dir / "LPT1"), "OLDAB\r\n\0\x1b\xff"s);
    }
    DevicePrinter fresh(path("NEW"));
    fresh.write("X");
    EXPECT_EQ(hostMode(dir / "NEW"), 0600u);
}

TEST_F(DevicePrinterTest, AFileThatCannotBeOpenedIsAPrinterFault) {
    for (const std::string& target : {dir.string(), path("MISSING/LPT1"), ""s}) {
        // Construction stands outside the EXPECT_THROW, so the fault has to come from the write.
        DevicePrinter printer(target);
        EXPECT_THROW(printer.write("X"), PrinterFault) << target;
    }
}

TEST_F(DevicePrinterTest, APipePrinterFeedsTheCommand) {
    {
        DevicePrinter printer("|cat > '" + path("OUT") + "'");
        printer.write("line 1\r\n");
        printer.write("\0\x0c"s);
    }  // the command has finished when the printer is gone
    EXPECT_EQ(readHostFile(dir / "OUT"), "line 1\r\n\0\x0c"s);
}

TEST_F(DevicePrinterTest, EachJobReachesThePrintCommandWhenItEnds) {
    DevicePrinter printer("|cat >> '" + path("OUT") + "'");
    printer.write("job 1\f");
    printer.endJob();
    // The printer is still alive here, so endJob itself must wait for the command to finish. The
    // second job then starts a new command, and ">>" lets the output of both be seen.
    EXPECT_EQ(readHostFile(dir / "OUT"), "job 1\f");
    printer.write("job 2\f");
    printer.endJob();
    EXPECT_EQ(readHostFile(dir / "OUT"), "job 1\fjob 2\f");
}

TEST_F(DevicePrinterTest, APrintSpoolerCommandGetsEachJobWhole) {
    // A stand-in for the system's lp: each job it is given lands in a file.
    writeHostFile(dir / "lp",
                  "#!/bin/sh\n[ \"$1 $2\" = \"-o raw\" ] || exit 2\ncat > \"$(dirname \"$0\")/job.$$\"\n");
    // The shell can run the script by its path only with execute permission, which writeHostFile
    // does not give.
    fs::permissions(dir / "lp", fs::perms::owner_all);
    DevicePrinter printer("|" + path("lp") + " -o raw");
    printer.write("REPORT\r\n\f");
    printer.endJob();
    std::vector<std::string> jobs;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("job.")) jobs.push_back(readHostFile(entry.path()));
    // The script names its file after its own process number, so a job split over two runs would
    // leave two entries here.
    EXPECT_EQ(jobs, std::vector<std::string>{"REPORT\r\n\f"});
}

TEST_F(DevicePrinterTest, ACommandThatFailsWithTheJobIsAPrinterFault) {
    // The first command reads the whole job and then exits with 3, so only its exit status can
    // show the failure. The second is never found by the shell.
    for (const char* command : {"|cat >/dev/null; exit 3", "|no-such-print-command-here"}) {
        DevicePrinter printer(command);
        // A command that is gone already fails the write itself.
        EXPECT_THROW(
            {
                printer.write("X");
                printer.endJob();
            },
            PrinterFault)
            << command;
    }
}

TEST_F(DevicePrinterTest, ACommandThatEndsIsAPrinterFaultNotADeath) {
    DevicePrinter printer("|false");
    // A few bytes could still fit in the pipe and seem written although nobody reads them;
    // 1,048,576 bytes cannot, so this write must meet the closed pipe.
    EXPECT_THROW(printer.write(moreThanAPipeHolds), PrinterFault);
}

TEST_F(DevicePrinterTest, BytesSentBeforeAFaultStayAndTheNextWriteStartsAfresh) {
    // head leaves after three bytes, so "abc" uses it up and the long write fails. "xyz" then
    // needs a new head, whose three bytes are appended to give "abcxyz".
    DevicePrinter printer("|head -c 3 >> '" + path("OUT") + "'");
    printer.write("abc");
    EXPECT_THROW(printer.write(moreThanAPipeHolds), PrinterFault);
    EXPECT_EQ(readHostFile(dir / "OUT"), "abc");
    printer.write("xyz");
    EXPECT_THROW(printer.write(moreThanAPipeHolds), PrinterFault);
    EXPECT_EQ(readHostFile(dir / "OUT"), "abcxyz");
}

// The screen owns the terminal: what a printer command says must not reach it.
TEST_F(DevicePrinterTest, TheCommandsOwnOutputDoesNotReachTheTerminal) {
    const int captured = ::open(path("TERMINAL").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(captured, 0);
    // Kept so that both descriptors can be put back before the checks; otherwise the test's own
    // messages would land in TERMINAL.
    const int savedOut = ::dup(STDOUT_FILENO);
    const int savedErr = ::dup(STDERR_FILENO);
    ::dup2(captured, STDOUT_FILENO);
    ::dup2(captured, STDERR_FILENO);
    {
        // The inner block ends the command before the descriptors are restored, so late output
        // would still be caught.
        DevicePrinter printer("|echo request accepted; echo warning >&2; cat > '" + path("OUT") + "'");
        printer.write("page");
    }
    ::dup2(savedOut, STDOUT_FILENO);
    ::dup2(savedErr, STDERR_FILENO);
    ::close(savedOut);
    ::close(savedErr);
    ::close(captured);
    EXPECT_EQ(readHostFile(dir / "TERMINAL"), "");
    EXPECT_EQ(readHostFile(dir / "OUT"), "page");
}

TEST(MemoryPrinter, KeepsTheBytesAndFailsWhileTheFaultIsOn) {
    MemoryPrinter printer;
    printer.write("AB");
    printer.setFault(true);
    EXPECT_THROW(printer.write("CD"), PrinterFault);
    printer.setFault(false);
    printer.write("\0"s);
    EXPECT_EQ(printer.bytes(), "AB\0"s);
}

TEST(MemoryPrinter, FailsFromTheNthWriteOn) {
    MemoryPrinter printer;
    printer.write("A");
    // The count starts at this call: "B" is write 1 and passes, "C" is write 2 and fails. Counted
    // from the first write, "B" would already fail.
    printer.failFromWrite(2);
    printer.write("B");
    EXPECT_THROW(printer.write("C"), PrinterFault);
    EXPECT_THROW(printer.write("D"), PrinterFault);
    EXPECT_EQ(printer.bytes(), "AB");
}

}  // namespace
}  // namespace quorbit
