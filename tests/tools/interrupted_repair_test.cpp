// The check's repair stopped at any of its steps, by a failing disk or a
// power loss: every backup it leaves is a whole copy of the damaged file,
// and the next run finishes the work at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "networth/data/net_worth_files.h"
#include "platform/doubles/crash_drive.h"
#include "prices/data/ticker_register.h"
#include "tests/platform/fault_loop.h"
#include "tests/tools/tools_fixture.h"
#include "tools/command_line.h"
#include "tools/data/integrity_check.h"
#include "tools/data/price_import.h"
#include "utilities/data/note_pad_file.h"

namespace quorbit::testing {
namespace {

namespace fs = std::filesystem;

const FixtureInvestment Stock{StockType, "STEEL", "N", {{"01/02/90", 10, 5, 1, 0}}, {6}};

int checkAndRepair(Drive& drive, std::string* err = nullptr) {
    std::istringstream in;
    std::ostringstream out, errors;
    const ToolsCommandIo io{in, false, out, errors, nullptr};
    const std::optional<int> status = runToolsCommand({"check", "--repair"}, drive, {2022, 1, 1}, io);
    if (err != nullptr) *err = out.str() + errors.str();
    return status.value_or(-1);
}

// A repairable fault of a different kind in each of seven files of both
// directories, work files of interrupted runs among them; gives the damaged
// files' bytes by host path, which is what their backups must hold.
std::map<std::string, std::string> plantRepairableFaults(ToolsDrive& d) {
    d.addAccount(1, "ALICE", {Stock});
    const std::map<std::string, std::string> damaged{
        {"FOLIO/NOTEPAD.DAT", std::string(NoteLineLength, 'N') + std::string(40, 'P')},
        {"FOLIO/ACNT1/ASSETS", encodeNetWorthRecord(AssetFile, "HOUSE", {1, 2}) + "ABCDE"},
        {"FOLIO/ACNT1/PTF",
         readHostFile(d.path("FOLIO/ACNT1/PTF")) + std::string(PortfolioRecordLength, '\0')},
        {"FOLIO/ACNT1/SNM", "  "},
    };
    for (const auto& [path, bytes] : damaged) writeHostFile(d.path(path), bytes);
    writeHostFile(d.path("FOLIO/TEMPFILE"), "a price import's");
    writeHostFile(d.path("FOLIO/ACNT1/REPAIR.TMP"), "a repair's");
    writeHostFile(d.path("FOLIO/ACNT1/BACKUP.TMP"), "a backup's");
    return damaged;
}

// Every backup beside a damaged file is a whole copy of it as planted.
void expectWholeBackups(const ToolsDrive& d, const std::map<std::string, std::string>& damaged) {
    for (const auto& [path, bytes] : damaged) {
        const fs::path original = d.path(path);
        const std::string stem = original.stem().string();
        for (const auto& entry : fs::directory_iterator(original.parent_path())) {
            const std::string name = entry.path().filename().string();
            const bool backup = name.starts_with(stem + ".B") && name.size() == stem.size() + 4;
            if (backup) {
                EXPECT_EQ(readHostFile(entry.path()), bytes) << name;
            }
        }
    }
}

// The next run, with nothing failing, repairs whatever is left.
void expectTheNextRunFinishes(ToolsDrive& d) {
    std::string said;
    EXPECT_EQ(checkAndRepair(d.host, &said), 0) << said;
    const IntegrityReport report = checkDataDirectory(d.host);
    EXPECT_TRUE(report.clean()) << report.text();
}

// Runs the operation on the drive failing at the step; true when it met
// the fault.
bool failingAt(ToolsDrive& drive, long step, bool forGood, const std::function<void(Drive&)>& operation) {
    drive.faulty.failAt(step, forGood);
    try {
        operation(drive.faulty);
    } catch (const FileError&) {
    }
    const bool faulted = drive.faulty.faultHappened();
    drive.faulty.failAt(0);
    return faulted;
}

// Runs the operation with the power lost at the step and every one after;
// true when it was lost. The host is then as a restart finds it.
bool losingPowerAt(ToolsDrive& drive, long step, const std::function<void(Drive&)>& operation) {
    CrashDrive crashing(drive.host);
    crashing.crashAt(step);
    try {
        operation(crashing);
    } catch (const SimulatedCrash&) {
    }
    const bool crashed = crashing.crashHappened();
    crashing.crashAt(0);
    crashing.crash();
    return crashed;
}

TEST(InterruptedRepair, AStaleWorkFileOfARepairIsRemovedAndTheFileBesideItRepaired) {
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {Stock});
    const std::string assets = encodeNetWorthRecord(AssetFile, "HOUSE", {1, 2}) + "ABCDE";
    writeHostFile(drive.path("FOLIO/ACNT1/ASSETS"), assets);
    writeHostFile(drive.path("FOLIO/ACNT1/REPAIR.TMP"), "left by a killed repair");
    std::string said;
    EXPECT_EQ(checkAndRepair(drive.host, &said), 0) << said;
    EXPECT_EQ(readHostFile(drive.path("FOLIO/ACNT1/ASSETS")), assets.substr(0, 63));
    EXPECT_EQ(readHostFile(drive.path("FOLIO/ACNT1/ASSETS.BAK")), assets);
    EXPECT_FALSE(fs::exists(drive.path("FOLIO/ACNT1/REPAIR.TMP")));
    EXPECT_TRUE(checkDataDirectory(drive.host).clean());
}

TEST(InterruptedRepair, AllPlantedFaultsAreRepairedInOneRun) {
    ToolsDrive drive;
    const std::map<std::string, std::string> damaged = plantRepairableFaults(drive);
    const IntegrityReport report = checkDataDirectory(drive.host);
    EXPECT_EQ(report.findings.size(), 7u) << report.text();
    for (const Finding& finding : report.findings) EXPECT_TRUE(finding.repairable()) << finding.reportLine();
    expectTheNextRunFinishes(drive);
    expectWholeBackups(drive, damaged);
}

// A finding repaired already, by a run that stopped before its check
// afterwards, is not repaired a second time: nothing is cut, added or
// backed up again.
TEST(InterruptedRepair, ARepairDoneAlreadyIsNotDoneAgain) {
    ToolsDrive drive;
    plantRepairableFaults(drive);
    const IntegrityReport report = checkDataDirectory(drive.host);
    repairAll(drive.host, report);
    const std::map<std::string, std::string> repaired = hostTree(drive.path("FOLIO"));
    const RepairRun again = repairAll(drive.host, report);
    EXPECT_TRUE(again.allDone) << again.lines;
    EXPECT_EQ(hostTree(drive.path("FOLIO")), repaired);
}

// The disk failing at step 1, 2, 3 ... of a run, once and for good.
TEST(InterruptedRepair, AFailureAtAnyStepLeavesWholeBackupsAndTheNextRunFinishes) {
    for (const bool forGood : {false, true}) {
        SCOPED_TRACE(forGood ? "failing for good" : "failing once");
        const long steps = forEachFaultStepAfresh([&](long step) {
            ToolsDrive drive;
            const std::map<std::string, std::string> damaged = plantRepairableFaults(drive);
            const bool faulted = failingAt(drive, step, forGood, [](Drive& d) { checkAndRepair(d); });
            expectWholeBackups(drive, damaged);
            expectTheNextRunFinishes(drive);
            expectWholeBackups(drive, damaged);
            return !faulted;
        });
        EXPECT_GT(steps, 20);
    }
}

// The power lost at step 1, 2, 3 ... of a run: what the disk keeps is the
// same as after a failure.
TEST(InterruptedRepair, APowerLossAtAnyStepLeavesWholeBackupsAndTheNextRunFinishes) {
    const long steps = forEachFaultStepAfresh([&](long step) {
        ToolsDrive drive;
        const std::map<std::string, std::string> damaged = plantRepairableFaults(drive);
        const bool crashed = losingPowerAt(drive, step, [](Drive& d) { checkAndRepair(d); });
        expectWholeBackups(drive, damaged);
        expectTheNextRunFinishes(drive);
        return !crashed;
    });
    EXPECT_GT(steps, 20);
}

// The price import stopped at any step, by a failure or a power loss: the
// register is the old one or the new one, the check finds at most the
// import's work file, and the repair removes it.
TEST(InterruptedPriceImport, LeavesAtMostAWorkFileThatTheRepairRemoves) {
    const std::string old = encodeTickerRecord("STL", "STEEL", 5) + encodeTickerRecord("GLD", "GOLD", 0);
    auto importPrices = [](Drive& drive) {
        const std::vector<TickerRecord> tickers = readRegisterRecords(drive);
        applyPriceImport(drive, tickers, planPriceImport("STL,6\nNEW,2.5\n", tickers));
    };
    std::string imported;
    {
        ToolsDrive drive;
        writeHostFile(drive.path("FOLIO/TIK"), old);
        importPrices(drive.host);
        imported = readHostFile(drive.path("FOLIO/TIK"));
    }
    auto expectWholeAndRepairable = [&](ToolsDrive& drive) {
        const std::string now = readHostFile(drive.path("FOLIO/TIK"));
        EXPECT_TRUE(now == old || now == imported) << "the register is neither";
        for (const Finding& finding : checkDataDirectory(drive.host).findings)
            EXPECT_EQ(finding.repair, Repair::RemoveWorkFile) << finding.reportLine();
        expectTheNextRunFinishes(drive);
    };
    for (const bool forGood : {false, true}) {
        forEachFaultStepAfresh([&](long step) {
            ToolsDrive drive;
            writeHostFile(drive.path("FOLIO/TIK"), old);
            const bool faulted = failingAt(drive, step, forGood, importPrices);
            expectWholeAndRepairable(drive);
            return !faulted;
        });
    }
    forEachFaultStepAfresh([&](long step) {
        ToolsDrive drive;
        writeHostFile(drive.path("FOLIO/TIK"), old);
        const bool crashed = losingPowerAt(drive, step, importPrices);
        expectWholeAndRepairable(drive);
        return !crashed;
    });
}

}  // namespace
}  // namespace quorbit::testing
