// The import of transactions with the drive failing at each of its steps
// (once, and for good) and with the power lost at each step: every file is
// the old one or the new one, the data directory passes its check but for
// the leftovers a stopped creation leaves by design, and importing the same
// file again completes what the stopped run began.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "platform/doubles/crash_drive.h"
#include "tests/platform/fault_loop.h"
#include "tests/tools/tools_fixture.h"
#include "tools/command_line.h"
#include "tools/data/integrity_check.h"

namespace quorbit::testing {
namespace {

const std::string FirstFile =
    "Date,Action,Symbol,Quantity,Price,Fees,Amount\n"
    "2024-01-15,Buy,ACME,100,10,5,-1005\n";
const std::string SecondFile =
    "Date,Action,Symbol,Quantity,Price,Fees,Amount\n"
    "2024-01-15,Buy,ACME,100,10,5,-1005\n"
    "2024-02-15,Sell,ACME,40,12,5,475\n"
    "2024-03-15,Buy,ZED,10,3.5,0,-35\n";

// The files an import may change.
constexpr const char* ChangedFiles[] = {"ACNT1/S1", "ACNT1/S2", "ACNT1/S3", "ACNT1/SNM", "ACNT1/PTF", "TIK"};

std::string fileOf(const ToolsDrive& drive, const char* name) {
    const std::filesystem::path path = drive.path(std::string("FOLIO/") + name);
    return std::filesystem::exists(path) ? readHostFile(path) : std::string("(none)");
}

int importWith(ToolsDrive& drive, Drive& through, const std::string& csv) {
    writeHostFile(drive.path("in.csv"), csv);
    std::istringstream in;
    std::ostringstream out, err;
    const ToolsCommandIo io{in, false, out, err, nullptr};
    return *runToolsCommand({"import-transactions", "1", drive.path("in.csv").string(), "--yes"}, through,
                            {2024, 6, 1}, io);
}

// An account that went through the first import.
void prepare(ToolsDrive& drive) {
    drive.addAccount(1, "ALICE", {});
    ASSERT_EQ(importWith(drive, drive.host, FirstFile), 0);
}

std::vector<std::string> brokenFiles(ToolsDrive& drive) {
    std::vector<std::string> broken;
    for (const Finding& finding : checkDataDirectory(drive.host).findings)
        if (finding.repair != Repair::RemoveWorkFile && finding.repair != Repair::FreeNumber)
            broken.push_back(finding.reportLine());
    return broken;
}

// What the account holds, whatever the numbers of its files: the
// portfolio's holdings and net invested by ticker.
std::map<std::string, std::pair<float, float>> holdingsOf(ToolsDrive& drive) {
    drive.host.changeDirectory("\\FOLIO\\ACNT1");
    std::map<std::string, std::pair<float, float>> holdings;
    for (const PortfolioRecord& r : readPortfolio(drive.host))
        if (r.inUse()) holdings[r.ticker] = {r.holdings, r.netInvested};
    drive.host.changeDirectory("\\");
    return holdings;
}

struct Completed {
    std::map<std::string, std::string> files;
    std::map<std::string, std::pair<float, float>> holdings;
};

Completed completedImport() {
    ToolsDrive drive;
    prepare(drive);
    EXPECT_EQ(importWith(drive, drive.host, SecondFile), 0);
    Completed completed;
    for (const char* name : ChangedFiles) completed.files[name] = fileOf(drive, name);
    completed.holdings = holdingsOf(drive);
    return completed;
}

// After a stop: each file whole, the old or the new; the check clean; and
// the same import again leaves the account holding what a run without a
// stop leaves.
void expectWholeAndRecoverable(ToolsDrive& drive, const std::map<std::string, std::string>& before,
                               const Completed& completed) {
    for (const char* name : ChangedFiles) {
        const std::string now = fileOf(drive, name);
        EXPECT_TRUE(now == before.at(name) || now == completed.files.at(name)) << name << " is neither";
    }
    EXPECT_EQ(brokenFiles(drive), std::vector<std::string>{});
    EXPECT_EQ(importWith(drive, drive.host, SecondFile), 0);
    EXPECT_EQ(holdingsOf(drive), completed.holdings);
    EXPECT_EQ(brokenFiles(drive), std::vector<std::string>{});
}

TEST(ImportFaultLoop, EveryStepFailedOnceAndForGoodLeavesTheFilesWholeAndTheNextRunCompletes) {
    const Completed completed = completedImport();
    long runs = 0;
    for (const bool forGood : {false, true}) {
        SCOPED_TRACE(forGood ? "failing for good" : "failing once");
        runs += forEachFaultStepAfresh([&](long step) {
            ToolsDrive drive;
            prepare(drive);
            std::map<std::string, std::string> before;
            for (const char* name : ChangedFiles) before[name] = fileOf(drive, name);
            drive.faulty.failAt(step, forGood);
            const int status = importWith(drive, drive.faulty, SecondFile);
            const bool faulted = drive.faulty.faultHappened();
            drive.faulty.failAt(0);
            EXPECT_EQ(status, faulted ? 1 : 0);
            if (!faulted) {
                for (const char* name : ChangedFiles)
                    EXPECT_EQ(fileOf(drive, name), completed.files.at(name));
                return true;
            }
            expectWholeAndRecoverable(drive, before, completed);
            return false;
        });
    }
    std::cout << "fault loop, transaction import: " << runs << " steps (once and for good), "
              << (HasFailure() ? "failures" : "0 failures") << "\n";
}

TEST(ImportFaultLoop, APowerLossAtEveryStepLeavesTheOldOrTheNewFiles) {
    const Completed completed = completedImport();
    const long steps = forEachFaultStepAfresh([&](long step) {
        ToolsDrive drive;
        prepare(drive);
        std::map<std::string, std::string> before;
        for (const char* name : ChangedFiles) before[name] = fileOf(drive, name);
        CrashDrive crashing(drive.host);
        crashing.crashAt(step);
        try {
            importWith(drive, crashing, SecondFile);
        } catch (const SimulatedCrash&) {
        }
        const bool crashed = crashing.crashHappened();
        crashing.crashAt(0);
        crashing.crash();
        if (!crashed) {
            for (const char* name : ChangedFiles)
                EXPECT_EQ(fileOf(drive, name), completed.files.at(name)) << name << " lost with the power";
            return true;
        }
        expectWholeAndRecoverable(drive, before, completed);
        return false;
    });
    std::cout << "power-loss loop, transaction import: " << steps << " steps, "
              << (HasFailure() ? "failures" : "0 failures") << "\n";
}

}  // namespace
}  // namespace quorbit::testing
