/*
 * Plants single faults in a data directory that checked clean and expects exactly one finding for
 * each, a repair that keeps the original as a backup, and a clean check afterwards. The remaining
 * tests follow the tutorial account and the account export: a plain installation, an installation
 * broken off at one step after another, and export files written where a directory or a work file
 * cannot be made.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/fault_loop.h"
#include "tests/tools/case_names.h"
#include "tests/tools/tools_fixture.h"
#include "tools/data/account_export.h"
#include "tools/data/integrity_check.h"
#include "tools/data/tutorial_account.h"

namespace quorbit::testing {
namespace {

// Stock becomes S1 and Savings D1, the file names that the cases below use.
const FixtureInvestment Stock{StockType, "STEEL", "N", {{"01/02/90", 10, 5, 1, 0}}, {6}};
const FixtureInvestment Savings{FixedCurrencyType, "SAVINGS", "N", {{"01/02/90", 100, 1, 0, 0}}, {}};

struct PlantedFault {
    const char* what;
    std::function<void(ToolsDrive&)> plant;
    const char* file;
    Repair repair;
};

void PrintTo(const PlantedFault& fault, std::ostream* out) { *out << fault.what; }

class PlantedFaults : public ::testing::TestWithParam<PlantedFault> {};

// Each fault is found, its repair keeps the original as a backup, and the
// directory is in order afterwards (or still reports what only the user can
// decide).
TEST_P(PlantedFaults, AreFoundAndRepairedWithABackup) {
    const PlantedFault& fault = GetParam();
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {Stock, Savings});
    ASSERT_TRUE(checkDataDirectory(drive.host).clean()) << checkDataDirectory(drive.host).text();
    fault.plant(drive);

    const IntegrityReport report = checkDataDirectory(drive.host);
    // Exactly one: a fault that touches several files, such as a lost investment file, must be
    // planted so that only one of them still disagrees.
    ASSERT_EQ(report.findings.size(), 1u) << fault.what << "\n" << report.text();
    const Finding& finding = report.findings[0];
    EXPECT_EQ(finding.file, fault.file) << fault.what;
    EXPECT_EQ(finding.repair, fault.repair) << fault.what;
    if (!finding.repairable()) return;

    // The finding gives a directory on the drive, not a host path. \FOLIO has 6 characters, so a
    // longer one is taken as the account's.
    const std::filesystem::path original =
        drive.path((finding.directory.size() > 6 ? "FOLIO/ACNT1/" : "FOLIO/") + finding.file);
    // Has to be read before the repair changes the file; a file that is absent counts as empty,
    // and then no backup is compared.
    const std::string before = std::filesystem::exists(original) ? readHostFile(original) : std::string();
    const std::string backup = repairFinding(drive.host, finding);
    if (finding.repair == Repair::RemoveWorkFile) {
        EXPECT_FALSE(std::filesystem::exists(original)) << fault.what;
    } else if (!before.empty()) {
        EXPECT_EQ(readHostFile(original.parent_path() / backup), before) << fault.what;
    }
    EXPECT_TRUE(checkDataDirectory(drive.host).clean()) << fault.what << "\n"
                                                        << checkDataDirectory(drive.host).text();
}

void append(ToolsDrive& d, const std::string& relative, const std::string& bytes) {
    writeHostFile(d.path(relative), readHostFile(d.path(relative)) + bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlantedFaults,
    ::testing::Values(
        PlantedFault{"a cut record", [](ToolsDrive& d) { append(d, "FOLIO/ACNT1/S1", "ABC"); }, "S1",
                     Repair::CutPartialRecord},
        PlantedFault{"a register record mostly there",
                     [](ToolsDrive& d) {
                         // 25 bytes are enough of a record for it to be filled up; the 4 bytes of
                         // the next case are cut off instead.
                         writeHostFile(d.path("FOLIO/TIK"), std::string("ACME ") + std::string(20, ' '));
                     },
                     "TIK", Repair::CompleteLastRecord},
        PlantedFault{"a register record barely there",
                     [](ToolsDrive& d) { writeHostFile(d.path("FOLIO/TIK"), "ACME"); }, "TIK",
                     Repair::CutPartialRecord},
        PlantedFault{"a cut account list", [](ToolsDrive& d) { append(d, "FOLIO/STORE", "X"); }, "STORE",
                     Repair::CutPartialRecord},
        PlantedFault{"short settings", [](ToolsDrive& d) { writeHostFile(d.path("FOLIO/SETIT"), "0 1"); },
                     "SETIT", Repair::PadSettings},
        PlantedFault{"a stale work file",
                     [](ToolsDrive& d) { writeHostFile(d.path("FOLIO/ACNT1/TEMP"), "x"); }, "TEMP",
                     Repair::RemoveWorkFile},
        PlantedFault{"a stale register work file",
                     [](ToolsDrive& d) { writeHostFile(d.path("FOLIO/TEMPFILE"), ""); }, "TEMPFILE",
                     Repair::RemoveWorkFile},
        PlantedFault{"a stale master password work file",
                     [](ToolsDrive& d) { writeHostFile(d.path("FOLIO/MASTERPW.NEW"), "half"); },
                     "MASTERPW.NEW", Repair::RemoveWorkFile},
        PlantedFault{"a file the register does not know",
                     [](ToolsDrive& d) { writeHostFile(d.path("FOLIO/ACNT1/SNM"), "  "); }, "SNM",
                     Repair::MarkNumberUsed},
        PlantedFault{"a register number without its file",
                     [](ToolsDrive& d) {
                         // SAVINGS loses its file D1 and, because only the first 108 bytes of PTF
                         // are kept, its portfolio record too. The number in DNM is then the one
                         // thing left that refers to it.
                         std::filesystem::remove(d.path("FOLIO/ACNT1/D1"));
                         writeHostFile(d.path("FOLIO/ACNT1/PTF"),
                                       readHostFile(d.path("FOLIO/ACNT1/PTF")).substr(0, 108));
                     },
                     "DNM", Repair::FreeNumber},
        PlantedFault{"a portfolio record without its file",
                     [](ToolsDrive& d) {
                         // The reverse of the case before: DNM is blanked, so the portfolio record
                         // alone still names the lost D1 and is what gets deleted.
                         std::filesystem::remove(d.path("FOLIO/ACNT1/D1"));
                         writeHostFile(d.path("FOLIO/ACNT1/DNM"), "  ");
                     },
                     "PTF", Repair::DeletePortfolioRecord},
        PlantedFault{"an investment file without its header",
                     [](ToolsDrive& d) { writeHostFile(d.path("FOLIO/ACNT1/S1"), std::string(320, '\0')); },
                     "S1", Repair::None},
        PlantedFault{"an account without its directory",
                     [](ToolsDrive& d) { std::filesystem::remove_all(d.path("FOLIO/ACNT1")); }, "ACNT1",
                     Repair::None},
        PlantedFault{"a directory no account owns",
                     [](ToolsDrive& d) { std::filesystem::create_directory(d.path("FOLIO/ACNT5")); }, "ACNT5",
                     Repair::None}),
    CaseName());

TEST(IntegrityCheck, TheTutorialAccountIsInOrderAndHasAllFourTypes) {
    ToolsDrive drive('2');
    const long number = installTutorialAccount(drive.host, {2027, 1, 4});
    EXPECT_EQ(number, 1);
    EXPECT_TRUE(checkDataDirectory(drive.host).clean()) << checkDataDirectory(drive.host).text();
    // A second installation on the same drive must be refused; the reading below then sees the
    // first one's account.
    EXPECT_THROW(installTutorialAccount(drive.host, {2027, 1, 4}), TutorialRefused);

    const AccountContents account = readAccountContents(drive.host, number);
    EXPECT_EQ(account.name, "TUTORIAL");
    ASSERT_EQ(account.investments.size(), 4u);
    ASSERT_EQ(account.portfolio.size(), 4u);
    for (const PortfolioRecord& record : account.portfolio) EXPECT_TRUE(record.inUse()) << record.fileName;
    // Month/day/year whatever the installed style: the journal has no date
    // it had to leave out, and the first purchase is in January 1990.
    const AccountExport exported = buildAccountExport(account, {1993, 1, 1});
    EXPECT_TRUE(exported.notes.empty());
    // The journal is the last of the exported files.
    EXPECT_NE(exported.files.back().bytes.find("1990-01-02 TUTORIAL STEEL COMPANY"), std::string::npos);
    // A note line is 73 bytes, so a remainder would mean a line cut short.
    EXPECT_EQ(readHostFile(drive.path("FOLIO/ACNT1/NOTEPAD.DAT")).size() % 73, 0u);
}

TEST(IntegrityCheck, AnInterruptedTutorialLeavesNoAccountOnlyADirectory) {
    ToolsDrive drive;
    forEachFaultStep(
        drive.faulty,
        [&] {
            // Only the installation runs on drive.faulty; the second function checks through
            // drive.host, so the check is not among the steps that are made to fail.
            installTutorialAccount(drive.faulty, {2027, 1, 4});
        },
        [&](long step, bool completed) {
            const IntegrityReport report = checkDataDirectory(drive.host);
            if (completed) {
                EXPECT_TRUE(report.clean()) << report.text();
                return;
            }
            // An empty report passes too, as after a failure before anything was created. A listed
            // account with missing or cut files would give other problem texts and fail here.
            for (const Finding& finding : report.findings)
                EXPECT_EQ(finding.problem, "a directory that no account of the list owns")
                    << "step " << step << "\n"
                    << report.text();
            // Puts the drive back to having no account before the next step; otherwise the
            // installation would meet the leftovers of this one. Both removal calls accept a path
            // that does not exist.
            std::filesystem::remove_all(drive.path("FOLIO/ACNT1"));
            std::filesystem::remove(drive.path("FOLIO/STORE"));
            std::filesystem::remove(drive.path("FOLIO/PASSWORD"));
        });
}

TEST(AccountExport, ADirectoryThatCannotBeWrittenKeepsNothingHalfWritten) {
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {Stock});
    const AccountExport exported = buildAccountExport(readAccountContents(drive.host, 1), {1993, 1, 1});
    TemporaryDirectory out;
    writeHostFile(out.path() / "file", "in the way");
    // A plain file stands where a directory would be needed, so export cannot be created below it.
    EXPECT_THROW(writeExportFiles((out.path() / "file" / "export").string(), exported.files), FileError);
    EXPECT_THROW(readAccountContents(drive.host, 2), ExportRefused);

    // A failure on the second file: the first one's work file goes too.
    const std::filesystem::path target = out.path() / "target";
    // Occupies a work file's name with a directory that is not empty, so it can neither be opened
    // for writing nor be taken away by a plain remove.
    std::filesystem::create_directories(target / "EXPORT2.TMP" / "x");
    EXPECT_THROW(writeExportFiles(target.string(), exported.files), FileError);
    // The two entries are EXPORT2.TMP and x inside it.
    EXPECT_EQ(hostTree(target).size(), 2u) << "only the obstacle is left";

    const std::filesystem::path locked = out.path() / "locked";
    std::filesystem::create_directory(locked);
    std::filesystem::permissions(locked,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Missing write permission does not stop a superuser, for whom the export would succeed, so
    // this has to be asked before the exception is expected.
    if (::access(locked.c_str(), W_OK) == 0) GTEST_SKIP() << "running with the power to write anywhere";
    EXPECT_THROW(writeExportFiles(locked.string(), exported.files), FileError);
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

}  // namespace
}  // namespace quorbit::testing
