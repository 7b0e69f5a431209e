/*
 * Runs the erase and header-change activities with scripted keys and checks both what the screen
 * shows and what the account's files hold afterwards. Each case builds its own scenario, and
 * putAccount fills it with two investment files, the register of used numbers and, when wanted, a
 * portfolio. The test then starts an activity, queues keys and calls run again at each question it
 * wants to look at. portfolioOf and numberFree read the files back, so the checks rest on the
 * stored bytes and not on the program's state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "investments/change_header_record.h"
#include "investments/data/name_register.h"
#include "investments/data/portfolio_file.h"
#include "investments/erase_investment.h"
#include "tests/investments/account_directory.h"
#include "tests/investments/investment_entry_fixture.h"

namespace quorbit {
namespace {

using testing::EntryScenario;
using testing::padded;
using testing::transaction;

// The seven header records in file order: name, owner, risk code, ticker, two comments and the
// reinvestment answer. Name, risk code and ticker agree with S1Record below, as the two describe
// the same investment.
const std::vector<std::string> StockHeader = {"MJ CO.", "JOINT", "4/G", "MJC", "", "", "N"};
// Differs from S1Record in name and file name, so a change that lands in the wrong slot shows up
// in the checks.
const PortfolioRecord OtherRecord{"OTHER CO.", 10, 100, 10, 10, 83, "S2", "3", "OTH"};
const PortfolioRecord S1Record{"MJ CO.", 100, 1000, 10, 10, 83, "S1", "4/G", "MJC"};

// S1 and S2 registered, S1 with one purchase, and a portfolio of the given
// records.
void putAccount(EntryScenario& s, const std::vector<PortfolioRecord>& portfolio) {
    s.putInvestment("S1", StockHeader, {transaction("01/15/93", 100, 10, 15, 0)});
    s.putInvestment("S2", {"OTHER CO.", "", "3", "OTH", "", "", "N"},
                    {transaction("01/15/93", 10, 10, 0, 0)});
    // Entry n of the register holds the number n while that number is taken; here 1 and 2 stand
    // for S1 and S2.
    s.putInAccount("SNM", encodeRegisterRecord(1) + encodeRegisterRecord(2));
    std::string bytes;
    for (const PortfolioRecord& record : portfolio) bytes += encodePortfolioRecord(record);
    // An empty list leaves PTF out altogether instead of writing a file of zero bytes, which is
    // what the "no portfolio at all" case needs.
    if (!portfolio.empty()) s.putInAccount("PTF", bytes);
}

// A missing PTF gives an empty list, and bytes after the last whole record are left out. Callers
// that index the result rely on having put that many records there.
std::vector<PortfolioRecord> portfolioOf(const EntryScenario& s) {
    std::vector<PortfolioRecord> records;
    const std::string bytes = s.inAccount("PTF") ? s.account("PTF") : "";
    for (std::size_t at = 0; at + PortfolioRecordLength <= bytes.size(); at += PortfolioRecordLength)
        records.push_back(decodePortfolioRecord(bytes.substr(at, PortfolioRecordLength)));
    return records;
}

// Entries are two bytes wide and numbers start at 1, so number 2 is read from bytes 2 and 3. A
// number counts as free as soon as its entry holds anything but the number itself. Zero must not
// be passed, since the offset would wrap around.
bool numberFree(const EntryScenario& s, int number) {
    const std::string names = s.account("SNM");
    return decodeRegisterRecord(names.substr(static_cast<std::size_t>(number - 1) * 2, 2)) != number;
}

TEST(EraseInvestment, RemovesTheFileItsNumberAndItsPortfolioRecord) {
    struct Case {
        const char* what;
        std::vector<PortfolioRecord> portfolio;
        const char* secondLine;
    };
    const Case cases[] = {
        {"in the portfolio",
         {OtherRecord, S1Record},
         "THE INVESTMENT HAS ALSO BEEN ERASED FROM THE PORTFOLIO."},
        {"not in the portfolio", {OtherRecord}, "THE INVESTMENT WAS NOT ON THE PORTFOLIO."},
        {"no portfolio at all", {}, "THE INVESTMENT WAS NOT ON THE PORTFOLIO."},
    };
    for (const Case& c : cases) {
        EntryScenario s;
        putAccount(s, c.portfolio);
        s.startEditing(12, eraseInvestment);
        s.keys.line("S1");
        s.run();
        // The name must come from the investment file, because two of the cases have no portfolio
        // record to take it from.
        EXPECT_TRUE(s.shows(10, 18, "DO YOU REALLY WANT TO ERASE - MJ CO.")) << c.what;
        EXPECT_TRUE(s.shows(12, 33, " Y/N")) << c.what;
        s.keys.type("y");
        s.run();
        EXPECT_TRUE(s.shows(10, 24, "THE INVESTMENT FILE HAS BEEN ERASED.")) << c.what;
        EXPECT_TRUE(s.shows(11, 15, c.secondLine)) << c.what;
        EXPECT_TRUE(s.shows(13, 23, "TO RETURN TO MASTER MENU PRESS ENTER.")) << c.what;
        EXPECT_FALSE(s.inAccount("S1")) << c.what;
        EXPECT_TRUE(numberFree(s, 1)) << c.what;
        EXPECT_FALSE(numberFree(s, 2)) << c.what;
        const std::vector<PortfolioRecord> after = portfolioOf(s);
        // Erasing empties the slot in place: the portfolio keeps its length, and the records
        // around it keep their numbers.
        ASSERT_EQ(after.size(), c.portfolio.size()) << c.what;
        // Only the first case has two records, S2 followed by S1. The S1 slot loses its file name
        // and holdings but keeps the old investment name.
        if (after.size() == 2) {
            EXPECT_EQ(after[0].fileName, "S2");
            EXPECT_EQ(after[1].fileName, "");
            EXPECT_EQ(after[1].holdings, 0);
            EXPECT_EQ(after[1].investmentName, "MJ CO.");
        }
        s.keys.enter();
        s.run();
        EXPECT_TRUE(s.onAccountMasterMenu()) << c.what;
    }
}

TEST(EraseInvestment, NKeepsEverything) {
    EntryScenario s;
    putAccount(s, {S1Record});
    s.startEditing(12, eraseInvestment);
    // Both answers are queued before a single run, so the question is passed without a stop and
    // the menu is the next screen to wait.
    s.keys.line("S1").type("n");
    s.run();
    EXPECT_TRUE(s.onAccountMasterMenu());
    EXPECT_TRUE(s.inAccount("S1"));
    EXPECT_FALSE(numberFree(s, 1));
    EXPECT_EQ(portfolioOf(s)[0].fileName, "S1");
}

// Wherever the disk fails, no portfolio record names a file that is gone
// and no free number has a file still there.
TEST(EraseInvestment, AFailingDiskNeverLeavesARecordOfAMissingFileOrAFreeNumberInUse) {
    for (const bool forGood : {false, true}) {
        // Each round fails one disk step later than the round before. The loop has no bound of its
        // own: it ends at the first step number that the erasure no longer reaches.
        for (long step = 1;; ++step) {
            EntryScenario s;
            // Two records name S1, so a fault can also fall after one is cleared and before the
            // other; the file must then still exist.
            putAccount(s, {S1Record, S1Record});
            s.startEditing(12, eraseInvestment);
            s.keys.line("S1");
            s.run();
            // Armed only after the file question has been answered, so the steps are counted from
            // the confirmation on.
            s.drive.failAt(step, forGood);
            s.keys.type("Y");
            s.run();
            const bool faulted = s.drive.faultHappened();
            s.drive.failAt(0);
            bool named = false;
            for (const PortfolioRecord& record : portfolioOf(s)) named = named || record.fileName == "S1";
            // Read these two as "named implies the file exists" and "free implies the file is
            // gone". A file without a record, or a taken number without a file, may therefore be
            // left behind by a fault.
            EXPECT_TRUE(!named || s.inAccount("S1")) << "step " << step;
            EXPECT_TRUE(!numberFree(s, 1) || !s.inAccount("S1")) << "step " << step;
            if (!faulted) {
                EXPECT_FALSE(named);
                EXPECT_TRUE(numberFree(s, 1));
                EXPECT_FALSE(s.inAccount("S1"));
                break;
            }
            EXPECT_TRUE(s.showedDuringPause(1, 1, "UNKNOWN ERROR")) << "step " << step;
            // Stops the test if faults keep occurring, where the loop would otherwise run on.
            ASSERT_LT(step, 50);
        }
    }
}

TEST(EraseFromPortfolioOnly, OnlyTwoKeepsTheRecordAndTheFileStaysInEveryCase) {
    struct Case {
        const char* number;
        const char* answer;
        bool deleted;
    };
    // Record 2 is S1. Although the screen asks for 1 to delete, 0 and 3 delete as well; only 2
    // keeps the record.
    const Case cases[] = {{"2", "1", true}, {"2", "0", true}, {"2", "3", true}, {"2", "2", false}};
    for (const Case& c : cases) {
        EntryScenario s;
        putAccount(s, {OtherRecord, S1Record});
        s.startEditing(10, eraseFromPortfolioOnly);
        s.run();
        EXPECT_TRUE(s.shows(10, 17, "DELETE WHAT RECORD NUMBER FROM THE PORTFOLIO? "));
        s.keys.line(c.number);
        s.run();
        EXPECT_TRUE(s.shows(10, 10, "YOU ARE DELETING FROM THE PORTFOLIO -- MJ CO."));
        EXPECT_TRUE(s.shows(12, 10, "PRESS 1 TO DELETE THE RECORD: OTHERWISE PRESS 2 (AND ENTER) "));
        s.keys.line(c.answer);
        s.run();
        EXPECT_TRUE(s.onAccountMasterMenu()) << c.answer;
        const std::vector<PortfolioRecord> after = portfolioOf(s);
        EXPECT_EQ(after[1].fileName, c.deleted ? "" : "S1") << c.answer;
        EXPECT_EQ(after[1].investmentName, "MJ CO.") << c.answer;
        EXPECT_EQ(after[0].fileName, "S2") << c.answer;
        // Unlike eraseInvestment, this activity touches the portfolio alone, so the file and its
        // number survive even a deletion.
        EXPECT_TRUE(s.inAccount("S1")) << c.answer;
        EXPECT_FALSE(numberFree(s, 1)) << c.answer;
    }
}

TEST(EraseFromPortfolioOnly, ANumberThatNamesNoRecordIsRefused) {
    // With two records, only 1 and 2 are valid. The list tries both sides of that range, a
    // fraction between the two, and a value far too large for an integer type.
    for (const char* number : {"0", "-1", "3", "1.5", "1e30"}) {
        EntryScenario s;
        putAccount(s, {OtherRecord, S1Record});
        s.startEditing(10, eraseFromPortfolioOnly);
        s.keys.line(number);
        s.run();
        EXPECT_TRUE(s.showedDuringPause(2, 1, "RECORD DOES NOT EXIST")) << number;
        EXPECT_TRUE(s.onAccountMasterMenu()) << number;
        EXPECT_EQ(portfolioOf(s)[1].fileName, "S1") << number;
    }
}

TEST(ChangeHeaderRecord, AnEditedNameReachesThePortfolioRecord) {
    EntryScenario s;
    putAccount(s, {OtherRecord, S1Record});
    s.startEditing(6, changeHeaderRecord);
    s.keys.line("S1");
    s.run();
    EXPECT_TRUE(s.shows(11, 25, "1 - THE ENTIRE HEADER"));
    // Choice 2 asks for the name alone, and the final Enter leaves the corrections for the price
    // question.
    s.keys.type("2").line("NEW NAME").enter();
    s.run();
    // The header is already on file while the price question still waits; the portfolio record is
    // checked after the answer.
    EXPECT_EQ(s.headerRecord("S1", 1), padded("NEW NAME", 40));
    EXPECT_TRUE(s.shows(10, 25, "INPUT THE CURRENT MARKET PRICE "));
    s.keys.line("11");
    s.run();
    EXPECT_TRUE(s.onAccountMasterMenu());
    EXPECT_EQ(portfolioOf(s)[1].investmentName, "NEW NAME");
    EXPECT_EQ(portfolioOf(s)[1].currentPrice, 11);
    EXPECT_EQ(portfolioOf(s)[0].investmentName, "OTHER CO.");
}

// "1" runs items 1 to 6; the reinvestment answer is never asked again.
TEST(ChangeHeaderRecord, TheEntireHeaderIsAskedButTheReinvestmentAnswer) {
    EntryScenario s;
    putAccount(s, {OtherRecord, S1Record});
    s.startEditing(6, changeHeaderRecord);
    s.keys.line("S1").type("1").line("MJ CORP.").line("SMITH").line("4/G").line("MJC");
    // Six values answer records 1 to 6 and Enter follows at once. Were the reinvestment answer
    // asked too, it would take that Enter and the price question would not be reached.
    s.keys.line("FIRST").line("SECOND").enter();
    s.run();
    ASSERT_TRUE(s.shows(10, 25, "INPUT THE CURRENT MARKET PRICE "));
    s.keys.line("12");
    s.run();
    EXPECT_TRUE(s.onAccountMasterMenu());
    const char* expected[] = {"MJ CORP.", "SMITH", "4/G", "MJC", "FIRST", "SECOND", "N"};
    for (int record = 1; record <= 7; ++record)
        EXPECT_EQ(s.headerRecord("S1", record), padded(expected[record - 1], 40)) << record;
    EXPECT_EQ(portfolioOf(s)[1].investmentName, "MJ CORP.");
}

TEST(ChangeHeaderRecord, AnInvestmentThatHoldsNothingInThePortfolioKeepsTheEditOnly) {
    PortfolioRecord soldOut = S1Record;
    // The record still names S1, but zero holdings count as not being in the portfolio. The header
    // edit stays on file, while the portfolio keeps the old name.
    soldOut.holdings = 0;
    EntryScenario s;
    putAccount(s, {OtherRecord, soldOut});
    s.startEditing(6, changeHeaderRecord);
    s.keys.line("S1").type("2").line("NEW NAME").enter();
    s.run();
    EXPECT_TRUE(s.shows(10, 22, "CAN'T EDIT HEADER IF NOT IN PORTFOLIO"));
    EXPECT_TRUE(s.shows(12, 33, "PRESS ENTER? "));
    s.keys.enter();
    s.run();
    EXPECT_TRUE(s.onAccountMasterMenu());
    EXPECT_EQ(s.headerRecord("S1", 1), padded("NEW NAME", 40));
    EXPECT_EQ(portfolioOf(s)[1].investmentName, "MJ CO.");
}

}  // namespace
}  // namespace quorbit
