/*
 * Checks file writes against simulated power loss. Each write runs over and over in a fresh
 * temporary directory filled with the same starting files, the loss falling one step later every
 * time, until a run gets through. After each run the file is read straight from the host
 * directory, past the crash drive, and compared with its contents before the write and with the
 * wanted result. Interrupted runs may leave either; a run that returned must leave the new one.
 * Most writes share one helper driven by tables, while the master password has its own loop
 * because it is judged by matching rather than by bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "accounts/data/account_store.h"
#include "history/data/price_history_file.h"
#include "history/data/quote_source.h"
#include "investments/data/investment_file.h"
#include "investments/data/name_register.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/subportfolio_list.h"
#include "investments/data/transaction_rewrite.h"
#include "platform/doubles/crash_drive.h"
#include "platform/host_drive.h"
#include "prices/data/ticker_register.h"
#include "setup/settings_setup.h"
#include "tests/platform/temp_dir.h"
#include "tools/data/integrity_check.h"
#include "tools/data/price_import.h"
#include "tools/data/printer_destination.h"
#include "utilities/data/master_password.h"

// A power loss at any step of a write, or right after it has returned:
// what the disk holds afterwards must be the old file or the new one, and
// once the write has returned, the new one.

namespace quorbit {
namespace {

namespace fs = std::filesystem;
using testing::readHostFile;
using testing::TemporaryDirectory;
using testing::writeHostFile;

using Contents = std::optional<std::string>;  // nothing: no file

// Keeps a missing file apart from an empty one, so that a write which creates its file can have
// "no file" as its old state.
Contents contentsOf(const fs::path& path) {
    if (!fs::exists(path)) return std::nullopt;
    return readHostFile(path);
}

// A data directory with one account; the account directory is current
// during each write, as it is in the program.
void writeStartingFiles(const TemporaryDirectory& root) {
    fs::create_directories(root / "FOLIO" / "ACNT1");
    writeHostFile(root / "FOLIO" / "STORE", encodeAccountRecord("SMITH FAMILY", 1));
    writeHostFile(root / "FOLIO" / "PASSWORD", encodePassword("ABC"));
    writeHostFile(root / "FOLIO" / "TIK", encodeTickerRecord("AAA", "ALPHA", 1.5f) +
                                              encodeTickerRecord("BBB", "BETA", 2.5f) +
                                              encodeTickerRecord("CCC", "GAMMA", 0));
    writeHostFile(root / "FOLIO" / "SETIT", std::string(SettingsRecordLength, '1'));
    // Hashing is slow on purpose: once for all the runs.
    static const std::string oldMasterPassword = hashMasterPassword("OLD") + "\n";
    writeHostFile(root / "FOLIO" / MasterPasswordFileName, oldMasterPassword);
    const fs::path account = root / "FOLIO" / "ACNT1";
    std::string investment;
    // Each of the nine records is filled with its own digit, '1' to '9', so a record that is lost,
    // doubled or moved changes the bytes compared.
    for (int record = 1; record <= 9; ++record)
        investment += std::string(InvestmentRecordLength, char('0' + record));
    writeHostFile(account / "S1", investment);
    writeHostFile(account / "SNM", encodeRegisterRecord(1));
    writeHostFile(account / "LIMITED",
                  encodeSubportfolio({"RETIREMENT", "41G"}) + encodeSubportfolio({"SCHOOL", "52G"}));
    // Agrees with the other starting files: it names S1, written above, and carries 41G, the code
    // of RETIREMENT in LIMITED.
    PortfolioRecord held;
    held.investmentName = "ALPHA";
    held.holdings = 10;
    held.currentPrice = 2;
    held.fileName = "S1";
    held.riskCode = "41G";
    writeHostFile(account / "PTF", encodePortfolioRecord(held));
}

// One row of a test table. The file is looked up from the drive root on the host, while run works
// through the Drive with ACNT1 as current directory, so the two may spell the same file
// differently.
struct Write {
    const char* what;
    const char* file;  // below the drive root
    std::function<void(Drive&)> run;
    // Whether the contents are the new ones; by default they equal what a
    // run without a crash leaves.
    std::function<bool(const Contents&)> isNew = nullptr;
};

// Opens its own HostDrive on the directory, so the answer comes from what the disk holds after the
// crash.
bool newMasterPassword(const TemporaryDirectory& root) {
    HostDrive host(root.string());
    return matchesMasterPassword(host, "NEW");
}

// Runs the write with the power lost at step 1, 2, 3 ... and once after it
// has returned; returns the steps it took.
long crashAtEveryStep(const Write& write) {
    // The wanted contents come from an uninterrupted run on a plain HostDrive, so a table row
    // needs no expected bytes of its own.
    Contents expected;
    {
        TemporaryDirectory root;
        writeStartingFiles(root);
        HostDrive host(root.string());
        host.changeDirectory("\\FOLIO\\ACNT1");
        write.run(host);
        expected = contentsOf(root / write.file);
    }
    // The bound only stops a write that never gets through; the normal way out is the return
    // inside the loop.
    for (long step = 1; step < 1000; ++step) {
        TemporaryDirectory root;
        writeStartingFiles(root);
        const Contents old = contentsOf(root / write.file);
        HostDrive host(root.string());
        CrashDrive drive(host);
        drive.changeDirectory("\\FOLIO\\ACNT1");
        // Armed after the directory change, so that the loss falls within the write under test.
        drive.crashAt(step);
        bool returned = true;
        try {
            write.run(drive);
        } catch (const SimulatedCrash&) {
            returned = false;
        }
        // Needed on both paths: for a write that returned, this is the power loss afterwards, and
        // it exposes data that had not reached the disk.
        drive.crash();
        const Contents now = contentsOf(root / write.file);
        // An isNew left at nullptr tests false, which selects the comparison with the
        // uninterrupted run.
        const bool isNew = write.isNew ? write.isNew(now) : now == expected;
        const std::string left = now ? "\"" + now->substr(0, 120) + "\"" : "no file";
        if (returned) {
            EXPECT_TRUE(isNew) << write.what << ": returned, yet a power loss then left " << left;
            // The first step at which the write got through. A result of 6 means that the runs for
            // steps 1 to 5 were interrupted.
            return step;
        }
        // The new contents are accepted here too, since the power can fail after the new file is
        // in place but before the call returns.
        EXPECT_TRUE(now == old || isNew)
            << write.what << ": a power loss at step " << step << " left " << left;
    }
    ADD_FAILURE() << write.what << " did not finish";
    return 0;
}

TEST(CrashSafety, EveryRewriteThroughAWorkFileLeavesTheOldOrTheNewFileWhole) {
    const Write writes[] = {
        {"deleting a transaction", "FOLIO/ACNT1/S1", [](Drive& d) { deleteTransaction(d, "S1", 1); }},
        {"inserting a transaction", "FOLIO/ACNT1/S1",
         [](Drive& d) { insertTransaction(d, "S1", 1, decodeTransaction(std::string(40, 'X'))); }},
        {"removing a subportfolio", "FOLIO/ACNT1/LIMITED", [](Drive& d) { removeSubportfolio(d, 2); }},
        {"removing a ticker", "FOLIO/TIK", [](Drive& d) { TickerRegister(d).remove("BBB"); }},
        {"installing the settings", "FOLIO/SETIT",
         [](Drive& d) {
             writeSettingsFile(d, Settings{'0', '3', 300, -2});
         }},
        {"importing prices", "FOLIO/TIK",
         [](Drive& d) {
             // BBB already stands at 2.5 in the starting register, while NEW is not in it.
             const std::vector<TickerRecord> tickers = readRegisterRecords(d);
             applyPriceImport(d, tickers, planPriceImport("BBB,2.5\nNEW,3\n", tickers));
         }},
        {"recording prices in the history", "FOLIO/PRICEHIS",
         [](Drive& d) {
             // The starting files include no PRICEHIS, so an interrupted run may leave no file at
             // all; the same holds for QUOTES and PRINTER below.
             recordPrices(d, {{"BBB", {2024, 1, 3}, 3}, {"AAA", {2024, 1, 3}, 1}});
         }},
        {"saving the quote settings", "FOLIO/QUOTES",
         [](Drive& d) {
             QuoteSource source;
             source.urlTemplate = "https://q.example/{TICKER}";
             writeQuoteSource(d, source);
         }},
        {"choosing the printer", "FOLIO/PRINTER", [](Drive& d) { writePrinterDestination(d, "|lp -o raw"); }},
        {"repairing the portfolio", "FOLIO/ACNT1/PTF",
         [](Drive& d) {
             repairFinding(d, Finding{"\\FOLIO\\ACNT1", "PTF", "", Repair::DeletePortfolioRecord, 1});
         }},
    };
    // More than 3 means at least three interrupted runs, so a write that hardly touches the drive
    // cannot pass unnoticed.
    for (const Write& write : writes) EXPECT_GT(crashAtEveryStep(write), 3) << write.what;
}

TEST(CrashSafety, TheMasterPasswordIsTheOldOneOrTheNewOneWhatever) {
    for (const bool clearing : {false, true}) {
        // Declared outside the loop because it is checked afterwards. The increment also follows
        // the run that returned, so the final value is one past it: returning at step 3 ends with
        // 4.
        long step = 1;
        for (bool returned = false; !returned; ++step) {
            TemporaryDirectory root;
            writeStartingFiles(root);
            const std::string old = readHostFile(root / "FOLIO" / MasterPasswordFileName);
            HostDrive host(root.string());
            CrashDrive drive(host);
            drive.crashAt(step);
            try {
                writeMasterPasswordFile(drive, clearing ? "" : "NEW");
                returned = true;
            } catch (const SimulatedCrash&) {
            }
            drive.crash();
            const Contents now = contentsOf(root / "FOLIO" / MasterPasswordFileName);
            // When clearing, a missing file and an empty one both count as the new state;
            // otherwise the new password has to match.
            const bool isNew = clearing ? (!now || now->empty()) : newMasterPassword(root);
            if (returned)
                EXPECT_TRUE(isNew) << clearing;
            else
                EXPECT_TRUE(now == old || isNew) << clearing << " step " << step;
        }
        EXPECT_GT(step, 3);
    }
}

// Records written in place are on the disk once the write has returned.
TEST(CrashSafety, ARecordWrittenInPlaceSurvivesAPowerLossAfterTheWrite) {
    // Same name and file as the starting portfolio record, with the other fields left at their
    // defaults. The table's lambda captures it by reference, so it must outlive the loop below.
    PortfolioRecord sold;
    sold.investmentName = "ALPHA";
    sold.fileName = "S1";
    const Write writes[] = {
        {"an account record", "FOLIO/STORE",
         [](Drive& d) { AccountStore(d).writeAccountRecord(2, "JONES"); }},
        {"a password", "FOLIO/PASSWORD", [](Drive& d) { AccountStore(d).writePassword(1, "XYZ"); }},
        {"a price", "FOLIO/TIK", [](Drive& d) { TickerRegister(d).setPrice(2, 9.25f); }},
        {"a ticker", "FOLIO/TIK", [](Drive& d) { TickerRegister(d).add("DDD", "DELTA"); }},
        {"a portfolio record", "FOLIO/ACNT1/PTF", [&](Drive& d) { writePortfolioRecord(d, 1, sold); }},
        {"a file name handed out", "FOLIO/ACNT1/SNM",
         [](Drive& d) { assignInvestmentFileName(d, StockType); }},
        {"a file name freed", "FOLIO/ACNT1/SNM", [](Drive& d) { freeInvestmentFileName(d, "S1"); }},
        {"a subportfolio added", "FOLIO/ACNT1/LIMITED", [](Drive& d) { addSubportfolio(d, "CAR", "63G"); }},
        {"a subportfolio renamed", "FOLIO/ACNT1/LIMITED",
         [](Drive& d) { renameSubportfolio(d, 1, "PENSION"); }},
    };
    // The step count is ignored, as a write in place may take very few steps; the checks are those
    // inside the helper, which also hold interrupted runs to the old or the new contents.
    for (const Write& write : writes) crashAtEveryStep(write);
}

}  // namespace
}  // namespace quorbit
