/*
 * Runs the commands of quorbit-tools inside the test process on a data directory of their own and
 * checks three things: the exit status, the text on the two output streams and the files left
 * behind. Each test plants its files in a ToolsDrive, sends the arguments through run() and then
 * reads the results straight from the host files, not through the command's own report alone. The
 * drive carries its state from one run to the next within a test, so the order of the runs
 * matters. The last test leaves the commands aside and checks the shell script that starts the
 * tools.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "accounts/data/account_store.h"
#include "history/data/price_history_file.h"
#include "platform/data_directory_lock.h"
#include "platform/supplementary_launcher.h"
#include "prices/data/ticker_register.h"
#include "tests/tools/command_run.h"
#include "tests/tools/tools_fixture.h"
#include "tools/command_line.h"
#include "utilities/data/master_password.h"

namespace quorbit::testing {
namespace {

// The hidden entry at the terminal answers `typed` after the prompt, which
// it keeps in `prompts`.
CommandRun run(ToolsDrive& drive, const std::vector<std::string>& arguments, const std::string& input = "",
               bool interactive = false, std::optional<std::string> typed = std::nullopt,
               std::string* prompts = nullptr) {
    // The date is fixed so that results that hang on the age of a price stay the same on any day:
    // a close of 2021-12-31 is one day old in these tests.
    return runCommand(drive, arguments, {2022, 1, 1}, input, interactive, nullptr, std::move(typed), prompts);
}

// Every account the tests add holds just this one investment; the first test expects its export
// under the name S1.CSV.
const FixtureInvestment Stock{StockType, "STEEL", "N", {{"01/02/90", 10, 5, 1, 0}}, {6}};

// The statuses keep two kinds of failure apart: 1 is a well-formed command that could not do its
// work, such as an account that does not exist, and 2 is a command line that cannot be taken, such
// as an unknown option. The cases share one drive, so the plain check that must end with 0 also
// relies on the cases before it having left the data undamaged.
TEST(ToolsCommandLine, EachCommandEndsWithItsStatusAndAMessageOnFailure) {
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {Stock});
    TemporaryDirectory out;
    writeHostFile(drive.path("prices.csv"), "ticker,price\nZED,2\n");
    // This file is imported with --yes, so the failure comes from having nothing to import and not
    // from a missing confirmation, which would end with 0.
    writeHostFile(drive.path("junk.csv"), "\x01\x02\x03\n");
    const std::string prices = drive.path("prices.csv").string(), junk = drive.path("junk.csv").string();
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* message;  // on standard error, empty when none
    } cases[] = {
        {{"export", "1", out.string()}, 0, ""},
        {{"export", "2", out.string()}, 1, "there is no account 2"},
        {{"export", "x1", out.string()}, 2, "\"x1\" is no account number"},
        {{"export", "1"}, 2, "export takes an account number and a directory"},
        {{"import-prices", junk, "--yes"}, 1, "nothing to import"},
        {{"import-prices", prices, "--now"}, 2, "--yes"},
        {{"import-prices", drive.path("missing.csv").string()}, 1, "cannot open"},
        {{"check", "--all"}, 2, "check takes only --repair"},
        {{"check"}, 0, ""},
        {{"frobnicate"}, 2, "unknown command frobnicate"},
    };
    for (const auto& c : cases) {
        const CommandRun result = run(drive, c.arguments);
        // The status is optional and stays empty when the arguments name no command, so it has to
        // be tested before it is dereferenced.
        ASSERT_TRUE(result.status) << c.arguments[0];
        EXPECT_EQ(*result.status, c.status) << c.arguments[0] << " " << result.err;
        // An empty message needs its own branch: find("") matches any text at position 0, so a
        // search could not show that standard error stayed silent.
        if (*c.message) {
            EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        } else {
            EXPECT_EQ(result.err, "") << c.arguments[0];
        }
    }
    EXPECT_TRUE(std::filesystem::exists(out.path() / "JOURNAL.TXT"));
    EXPECT_TRUE(std::filesystem::exists(out.path() / "S1.CSV"));
    EXPECT_FALSE(run(drive, {}).status) << "no command is the menu";
}

TEST(ToolsCommandLine, PricesAreWrittenWithYesOrAYesOnTheTerminalOnly) {
    ToolsDrive drive;
    writeHostFile(drive.path("prices.csv"), "ZED,2\n");
    const std::string prices = drive.path("prices.csv").string();
    // Neither --yes nor a terminal to ask at: the import only sums up what it would do, and that
    // counts as success.
    CommandRun result = run(drive, {"import-prices", prices});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("0 matched, 1 added, 0 refused"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Nothing written (add --yes to write)."), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(drive.path("FOLIO/TIK")));
    result = run(drive, {"import-prices", prices}, "n\n", true);
    EXPECT_FALSE(std::filesystem::exists(drive.path("FOLIO/TIK")));
    result = run(drive, {"import-prices", prices}, "y\n", true);
    EXPECT_EQ(readHostFile(drive.path("FOLIO/TIK")), encodeTickerRecord("ZED", "", 2));
    writeHostFile(drive.path("prices.csv"), "ZED,3\nQ,-1\n");
    result = run(drive, {"import-prices", prices, "--yes"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find(":2: refused: the price is not above 0"), std::string::npos) << result.out;
    EXPECT_EQ(readHostFile(drive.path("FOLIO/TIK")), encodeTickerRecord("ZED", "", 3));
}

TEST(ToolsCommandLine, AnOldHistoryDownloadFillsTheHistoryAndLeavesANewerRegisterPrice) {
    ToolsDrive drive;
    TickerRegister(drive.host).add("IBM", "");
    // The register price is dated after both lines of the download, so neither may replace it.
    // This call also puts one record into the history, which the count further down includes.
    setRegisterPriceAndRecord(drive.host, 1, "IBM", 150, {2022, 3, 1});
    writeHostFile(drive.path("ibm.csv"), "Date,Close\n2021-12-30,140.5\n2021-12-31,141.25\n");
    const CommandRun result =
        run(drive, {"import-prices", drive.path("ibm.csv").string(), "--ticker", "IBM", "--yes"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("0 matched, 0 added, 0 refused, 2 older prices for the history only"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("The history is written."), std::string::npos) << result.out;
    EXPECT_EQ(TickerRegister(drive.host).read(1).price, 150);
    const PriceHistory history = readPriceHistory(drive.host);
    // One record from setting the register price and two from the download.
    EXPECT_EQ(history.size(), 3u);
    // The price of 2022-03-01 lies after the date asked for, so the answer is the close of
    // 2021-12-31. 141.25 has an exact float value, so comparing for equality is sound here.
    EXPECT_EQ(history.priceOnOrBefore("IBM", {2022, 1, 31})->price, 141.25f);
}

TEST(ToolsCommandLine, AHistoryDownloadOfOneTickerFillsTheHistory) {
    ToolsDrive drive;
    writeHostFile(drive.path("ibm.csv"),
                  "Date,Open,High,Low,Close,Volume\n2021-12-30,1,1,1,140.5,9\n"
                  "2021-12-31,1,1,1,141.25,9\n");
    const std::string prices = drive.path("ibm.csv").string();
    // The file itself is at fault here, which gives 1; the next run names --ticker without a
    // value, which is a wrong command line and gives 2.
    CommandRun result = run(drive, {"import-prices", prices, "--yes"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("has no ticker column; name its ticker with --ticker"), std::string::npos);
    EXPECT_EQ(run(drive, {"import-prices", prices, "--ticker"}).status, 2);
    result = run(drive, {"import-prices", prices, "--ticker", "IBM", "--yes"});
    EXPECT_EQ(result.status, 0) << result.err;
    // The latest close, 141.25, becomes the price of a new register entry and is the one added;
    // the close of the day before goes to the history only. Both days are in the history
    // afterwards.
    EXPECT_NE(result.out.find("0 matched, 1 added, 0 refused, 1 older prices for the history only"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(readHostFile(drive.path("FOLIO/TIK")), encodeTickerRecord("IBM", "", 141.25f));
    EXPECT_EQ(readPriceHistory(drive.host).size(), 2u);

    // ZED enters the register without any dated price, so it is listed as stale whatever the
    // limit. IBM was priced one day before the run, which a limit of 1 still allows.
    TickerRegister(drive.host).add("ZED", "");
    writeHostFile(drive.path("FOLIO/QUOTES"), "stale-days=1\n");
    result = run(drive, {"check"});
    EXPECT_EQ(result.status, 0) << "a stale price is no damage";
    EXPECT_NE(result.out.find("Stale price: ZED: no dated price in the history\n"), std::string::npos)
        << result.out;
    EXPECT_EQ(result.out.find("Stale price: IBM"), std::string::npos) << "priced a day ago";
    EXPECT_NE(readHostFile(drive.path("FOLIO/CHECK.TXT")).find("Stale price: ZED:"), std::string::npos)
        << "the report kept is the report shown";
    // Taken literally, a limit of 0 would list IBM, whose price is one day old; its absence shows
    // that the value was not used.
    writeHostFile(drive.path("FOLIO/QUOTES"), "stale-days=0\n");
    EXPECT_EQ(run(drive, {"check"}).out.find("Stale price: IBM"), std::string::npos)
        << "0 is no setting: 7 days";

    // A cut-off last record is the check's to find and repair.
    std::filesystem::resize_file(drive.path("FOLIO/PRICEHIS"), 2 * HistoryRecordLength + 5);
    // The resize lengthened the file of two records by 5 zero bytes. The repair has to cut exactly
    // those and keep both records, and since nothing is left over the status is 0.
    result = run(drive, {"check", "--repair"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("PRICEHIS: 5 bytes after the last whole record"), std::string::npos)
        << result.out;
    EXPECT_EQ(std::filesystem::file_size(drive.path("FOLIO/PRICEHIS")), 2 * HistoryRecordLength);
}

TEST(ToolsCommandLine, CheckRepairsWhatItCanAndSaysWhatIsLeft) {
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {Stock});
    writeHostFile(drive.path("FOLIO/TEMPFILE"), "x");
    // Without --repair the leftover file is only reported: the status is 1 and the finding is in
    // CHECK.TXT. The same finding once repaired no longer counts against the status.
    CommandRun result = run(drive, {"check"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(readHostFile(drive.path("FOLIO/CHECK.TXT")).find("TEMPFILE"), std::string::npos);
    result = run(drive, {"check", "--repair"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_FALSE(std::filesystem::exists(drive.path("FOLIO/TEMPFILE")));
    // A directory for account 9, which this test never added, is something the repair does not
    // settle by itself, so the status stays 1 even with --repair.
    std::filesystem::create_directory(drive.path("FOLIO/ACNT9"));
    result = run(drive, {"check", "--repair"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("1 problem in the data files left that need a decision of yours"),
              std::string::npos)
        << result.err;
}

// A register too long to read is one finding among the others: the check
// lists the stale prices it can, repairs the rest and writes its report.
TEST(ToolsCommandLine, AnUnreadableRegisterStopsNeitherTheRepairNorTheReport) {
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {Stock});
    writeHostFile(drive.path("FOLIO/TIK"), "");
    // One record more than the register may hold. Only the length matters, so the file is
    // stretched from empty and not filled with entries.
    std::filesystem::resize_file(drive.path("FOLIO/TIK"), (MostTickerRecords + 1) * TickerRecordLength);
    writeHostFile(drive.path("FOLIO/TEMPFILE"), "x");
    const CommandRun result = run(drive, {"check", "--repair"});
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(std::filesystem::exists(drive.path("FOLIO/TEMPFILE"))) << result.out << result.err;
    // The count is 1 and not 2 because TEMPFILE was repaired in the same run; what remains is the
    // register.
    EXPECT_NE(result.err.find("1 problem in the data files left"), std::string::npos) << result.err;
    const std::string report = readHostFile(drive.path("FOLIO/CHECK.TXT"));
    EXPECT_NE(report.find("C:\\FOLIO\\TIK: "), std::string::npos) << report;
    EXPECT_NE(report.find("Repaired C:\\FOLIO\\TEMPFILE"), std::string::npos) << report;
}

// Another copy holds the data directory: a command that writes ends at once
// with nothing written; one that only reads shares the directory with
// other readers.
TEST(ToolsCommandLine, ACommandThatWritesIsRefusedWhileAnotherCopyHoldsTheData) {
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {Stock});
    writeHostFile(drive.path("prices.csv"), "ZED,2\n");
    writeHostFile(drive.path("FOLIO/TEMPFILE"), "x");
    const std::string folio = drive.path("FOLIO").string();
    // Both modes have to stop a writer: it needs the directory to itself, so even another copy
    // that only reads keeps it out.
    for (const LockMode held : {LockMode::Exclusive, LockMode::Shared}) {
        const DataDirectoryLock other = lockDataDirectory(folio, held);
        for (const std::vector<std::string>& writer :
             {std::vector<std::string>{"import-prices", drive.path("prices.csv").string(), "--yes"},
              std::vector<std::string>{"check", "--repair"}}) {
            const CommandRun result = run(drive, writer);
            EXPECT_EQ(result.status, 1) << writer[0];
            EXPECT_NE(result.err.find("quorbit-tools: the data in " + folio + " are in use by "),
                      std::string::npos)
                << result.err;
        }
        EXPECT_FALSE(std::filesystem::exists(drive.path("FOLIO/TIK")));
        EXPECT_FALSE(std::filesystem::exists(drive.path("FOLIO/TEMPFILE.BAK")));
    }
    // The export counts as a reader because it writes to a directory outside the data, and the
    // import does too as long as it is not told to write.
    const DataDirectoryLock reader = lockDataDirectory(folio, LockMode::Shared);
    TemporaryDirectory out;
    EXPECT_EQ(run(drive, {"export", "1", out.string()}).status, 0);
    EXPECT_EQ(run(drive, {"import-prices", drive.path("prices.csv").string()}).status, 0) << "a summary only";
}

// The export asks for the account's password as opening the account does,
// from the terminal or the first line of standard input; without either, or
// with a wrong one, it writes nothing.
// Every command that reads or writes an account's own files opens it as
// the export does: without its password (or the master password) nothing
// is read, nothing written.
TEST(ToolsCommandLine, EveryCommandThatOpensAnAccountNeedsItsPassword) {
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {Stock});
    AccountStore(drive.host).writePassword(1, "SECRET");
    writeHostFile(drive.path("in.csv"),
                  "Date,Action,Symbol,Quantity,Price,Fees,Amount\n"
                  "1990-03-01,Buy,ZED,10,2,0,-20\n");
    const std::string csv = drive.path("in.csv").string();
    const std::vector<std::vector<std::string>> commands = {
        {"import-transactions", "1", csv, "--yes"},
        {"import-journal", "1", csv, "--yes"},
        {"gains", "1", "1990"},
        {"chart", "1"},
    };
    // The portfolio file as it stands before any command; each refusal is compared with it byte by
    // byte.
    const std::string before = readHostFile(drive.path("FOLIO/ACNT1/PTF"));
    for (const std::vector<std::string>& arguments : commands) {
        const CommandRun refused = run(drive, arguments);
        EXPECT_EQ(refused.status, 1) << arguments[0];
        EXPECT_NE(refused.err.find("has a password"), std::string::npos) << arguments[0] << refused.err;
        EXPECT_EQ(refused.out, "") << arguments[0];
        std::vector<std::string> withWrong = arguments;
        withWrong.insert(withWrong.begin() + 1, "--password-stdin");
        const CommandRun wrong = run(drive, withWrong, "GUESS\n");
        EXPECT_EQ(wrong.status, 1) << arguments[0];
        EXPECT_NE(wrong.err.find("does not open account 1"), std::string::npos) << arguments[0] << wrong.err;
        EXPECT_EQ(readHostFile(drive.path("FOLIO/ACNT1/PTF")), before) << arguments[0];
    }
    // The transaction import must stay first in the list, since it is the command expected to
    // change the portfolio. Its success shows that the file stayed the same above because of the
    // refusals. The password is given in lower case although it was stored as SECRET, so case does
    // not matter.
    std::vector<std::string> opened = commands[0];
    opened.insert(opened.begin() + 1, "--password-stdin");
    const CommandRun imported = run(drive, opened, "secret\n");
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(readHostFile(drive.path("FOLIO/ACNT1/PTF")), before);
}

TEST(ToolsCommandLine, TheExportOfAnAccountWithAPasswordNeedsIt) {
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {Stock});
    AccountStore(drive.host).writePassword(1, "SECRET");
    writeMasterPasswordFile(drive.host, "MASTER");
    TemporaryDirectory out;
    // A subdirectory that does not exist yet: the export creates it, so its mere existence tells
    // whether anything was exported.
    const std::string dir = (out.path() / "x").string();
    const std::optional<std::string> none;
    const struct {
        std::vector<std::string> arguments;
        const char* input;
        bool terminal;
        std::optional<std::string> typed;  // at the terminal
        int status;
        const char* message;  // on standard error, empty when none
    } cases[] = {
        {{"export", "1", dir},
         "",
         false,
         none,
         1,
         "has a password: give it on standard input with --password-stdin"},
        {{"export", "--password-stdin", "1", dir},
         "",
         false,
         none,
         1,
         "does not open account 1; nothing exported"},
        {{"export", "1", dir, "--password-stdin"}, "wrong\n", false, none, 1, "does not open account 1"},
        {{"export", "1", dir}, "", true, std::string("WRONG"), 1, "does not open account 1"},
        {{"export", "1", dir}, "", true, none, 1, "does not open account 1"},
        {{"export", "1", dir, "--password-stdin"}, "secret\r\n", false, none, 0, ""},
        {{"export", "--password-stdin", "1", dir}, "MASTER\n", false, none, 0, ""},
        {{"export", "1", dir}, "", true, std::string("Secret"), 0, ""},
    };
    for (const auto& c : cases) {
        // A successful case leaves the directory behind, which would make the next refusal look
        // like an export.
        std::filesystem::remove_all(dir);
        std::string prompts;
        const CommandRun result = run(drive, c.arguments, c.input, c.terminal, c.typed, &prompts);
        const std::string what = c.input + std::string(" ") + c.typed.value_or("-");
        EXPECT_EQ(result.status, c.status) << what << " " << result.err;
        // Both sides are truth values. With a message, the right side is true and the text must be
        // found. Without one, the search for "" always succeeds, so the right side must be true as
        // well, which it is only when standard error is empty.
        EXPECT_EQ(result.err.find(c.message) != std::string::npos, *c.message != 0 || result.err.empty())
            << what << " " << result.err;
        EXPECT_EQ(std::filesystem::exists(dir), c.status == 0) << what;
        // The prompt appears only at a terminal, and there even when nothing is typed in answer.
        EXPECT_EQ(prompts, c.terminal ? "Password of account 1: " : "") << what;
    }
}

TEST(SupplementaryLauncher, StartsTheToolsByTheirPathAndKeepsAProgramOfTheUsers) {
    // A single quote cannot stand inside a single-quoted shell word, so the word is closed, an
    // escaped quote added and the word reopened: it's becomes 'it'\''s'.
    EXPECT_EQ(launcherScript("/opt/it's here/quorbit-tools"),
              "#!/bin/sh\n# quorbit-tools launcher\nexec '/opt/it'\\''s here/quorbit-tools' \"$@\"\n");
    TemporaryDirectory folio;
    EXPECT_EQ(installLauncher(folio.string(), "/usr/bin/quorbit-tools"), LauncherOutcome::Installed);
    // A launcher put there earlier is replaced, so the script follows the tools to their new path.
    EXPECT_EQ(installLauncher(folio.string(), "/opt/bin/quorbit-tools"), LauncherOutcome::Installed);
    const auto script = folio.path() / "SUPLPROG";
    EXPECT_EQ(readHostFile(script), launcherScript("/opt/bin/quorbit-tools"));
    EXPECT_EQ(std::filesystem::status(script).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    // A script that is not the launcher belongs to the user: the installation reports this and
    // leaves its bytes alone.
    writeHostFile(script, "#!/bin/sh\necho mine\n");
    EXPECT_EQ(installLauncher(folio.string(), "/usr/bin/quorbit-tools"), LauncherOutcome::OtherProgramKept);
    EXPECT_EQ(readHostFile(script), "#!/bin/sh\necho mine\n");
}

}  // namespace
}  // namespace quorbit::testing
