#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "accounts/data/account_store.h"
#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/subportfolio_list.h"
#include "investments/data/transaction_rewrite.h"
#include "platform/errors.h"
#include "platform/host_drive.h"
#include "prices/data/account_price_update.h"
#include "prices/data/ticker_register.h"
#include "tests/investments/investment_entry_fixture.h"
#include "tests/platform/temp_dir.h"
#include "tests/support/counting_drive.h"

namespace quorbit {
namespace {

using testing::CountingDrive;
using testing::TemporaryDirectory;

constexpr std::uintmax_t Gibibyte = std::uintmax_t{1} << 30;

std::string stockHeader() {
    std::string bytes;
    for (const char* text : {"MJ CO.", "JOINT", "4/G", "MJC", "", "", "N"}) bytes += encodeHeaderRecord(text);
    return bytes + encodeTransaction({"01/15/93", 100, 10, 15, 0});
}

// A file that is mostly a hole: what a damaged disk or a stray copy leaves.
void makeHuge(const std::filesystem::path& path, std::uintmax_t length) {
    testing::writeHostFile(path, stockHeader());
    std::filesystem::resize_file(path, length);
}

// Every reader of a file of many records turns a file far longer than its
// kind ever grows down from its length alone: nothing of it is read, and the
// file is left as it was.
TEST(OversizedFiles, AreRefusedBeforeAnythingOfThemIsRead) {
    TemporaryDirectory root;
    std::filesystem::create_directories(root / "FOLIO" / "ACNT1");
    HostDrive host(root.string());
    CountingDrive drive(host);
    drive.changeDirectory("\\FOLIO\\ACNT1");
    const struct {
        const char* file;  // in the account directory, or the data directory
        std::uintmax_t length;
        std::function<void()> read;
    } cases[] = {
        {"ACNT1/S1", Gibibyte, [&] { InvestmentFile file(drive, "S1"); }},
        {"ACNT1/S1", Gibibyte, [&] { readInvestmentFile(drive, "S1"); }},
        {"ACNT1/S1", (HeaderRecordCount + MostTransactions + 1) * InvestmentRecordLength,
         [&] { readInvestmentFile(drive, "S1"); }},
        {"ACNT1/S1", Gibibyte, [&] { deleteTransaction(drive, "S1", 1); }},
        {"ACNT1/S1", Gibibyte, [&] { insertTransaction(drive, "S1", 0, {}); }},
        {"ACNT1/PTF", Gibibyte, [&] { readPortfolio(drive); }},
        {"ACNT1/LIMITED", Gibibyte, [&] { listSubportfolios(drive); }},
        {"TIK", Gibibyte, [&] { TickerRegister(drive).readAll(); }},
        {"TIK", Gibibyte, [&] { TickerRegister(drive).add("NEW", "NEW ONE"); }},
    };
    for (const auto& c : cases) {
        const std::filesystem::path path = root / "FOLIO" / c.file;
        makeHuge(path, c.length);
        drive.reads = 0;
        EXPECT_THROW(c.read(), FileError) << c.file << " of " << c.length;
        EXPECT_EQ(drive.reads, 0) << c.file << " of " << c.length;
        EXPECT_EQ(std::filesystem::file_size(path), c.length) << c.file;
        std::filesystem::remove(path);
    }
}

// The update of all accounts reads no more of a huge account list than its
// 999 accounts, and turns a portfolio far longer than any down unread.
TEST(OversizedFiles, TheUpdateOfAllAccountsReadsNoMoreThanTheLimits) {
    TemporaryDirectory root;
    std::filesystem::create_directories(root / "FOLIO" / "ACNT1");
    testing::writeHostFile(root / "FOLIO" / "STORE", encodeAccountRecord("SMITH FAMILY", 1));
    std::filesystem::resize_file(root / "FOLIO" / "STORE", Gibibyte);
    testing::writeHostFile(root / "FOLIO" / "TIK", encodeTickerRecord("MJC", "MJ CO.", 12.5f));
    testing::writeHostFile(root / "FOLIO" / "ACNT1" / "PTF", "");
    std::filesystem::resize_file(root / "FOLIO" / "ACNT1" / "PTF", Gibibyte);
    HostDrive host(root.string());
    CountingDrive drive(host);
    drive.changeDirectory("\\FOLIO");
    EXPECT_THROW(updateAllAccountPrices(drive, RegisterPrices(loadTickerRecords(drive))), FileError);
    EXPECT_LE(drive.bytesRead,
              std::uint64_t{HighestAccountNumber} * AccountRecordLength + TickerRecordLength);
    EXPECT_EQ(std::filesystem::file_size(root / "FOLIO" / "ACNT1" / "PTF"), Gibibyte);
}

// A file at the limit is an investment file like any other, but no
// transaction takes it past the limit.
TEST(OversizedFiles, AFileAtTheLimitIsReadButNotLengthened) {
    TemporaryDirectory root;
    HostDrive drive(root.string());
    const std::uintmax_t full = (HeaderRecordCount + MostTransactions) * InvestmentRecordLength;
    makeHuge(root / "S1", full);
    const auto contents = readInvestmentFile(drive, "S1");
    ASSERT_TRUE(contents.has_value());
    EXPECT_EQ(contents->header.name, "MJ CO.");
    EXPECT_EQ(contents->transactions.size(), MostTransactions);
    EXPECT_EQ(contents->transactions.front().quantity, 100);
    EXPECT_THROW(InvestmentFile(drive, "S1").appendTransaction({}), FileError);
    EXPECT_THROW(insertTransaction(drive, "S1", 0, {}), FileError);
    EXPECT_EQ(std::filesystem::file_size(root / "S1"), full);
}

// Adding records to an investment whose file has grown to a gigabyte: the
// opening turns it down with the trap's message, and the file is kept.
TEST(OversizedFiles, AnInvestmentFileOfAGigabyteIsTurnedDownAsItIsOpened) {
    testing::EntryScenario s;
    makeHuge(s.hostPath("FOLIO/ACNT1/S1"), Gibibyte);
    s.startAddingRecords();
    s.keys.line("S1");
    s.run();
    EXPECT_TRUE(s.showedDuringPause(1, 1, "UNKNOWN ERROR"));
    EXPECT_FALSE(s.screenHas("TRANSACTION CLASSIFICATION MENU"));
    EXPECT_TRUE(s.screenHas("INTRODUCTORY MENU"));
    EXPECT_EQ(std::filesystem::file_size(s.hostPath("FOLIO/ACNT1/S1")), Gibibyte);
    std::ifstream in(s.hostPath("FOLIO/ACNT1/S1"), std::ios::binary);
    std::string start(stockHeader().size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    EXPECT_EQ(start, stockHeader());
}

}  // namespace
}  // namespace quorbit
