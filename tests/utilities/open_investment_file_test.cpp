/*
 * Checks that opening an investment loads its header texts into the shared state and hands the
 * file back, and that a file which can't serve ends in a message instead. The scenario writes
 * files into an account directory, sets the file name in the shared state and runs the call until
 * it waits for a key. A test can then look at the screen, the bell count and the disk, queue Enter
 * and run on to the account master menu. Reading a header as a report does is held to a stricter
 * rule: it leaves even an empty file on the disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/console.h"
#include "tests/utilities/investment_list_fixture.h"
#include "utilities/open_investment_file.h"

namespace quorbit {
namespace {

using testing::InvestmentScenario;

// The texts stand in header order: name, holder, risk code, ticker, two comments and the
// reinvestment flag. The second comment is empty on purpose.
const std::vector<std::string> AcmeHeader = {"ACME WIDGETS*",    "JANE SMITH", "41G", "ACMEX",
                                             "BOUGHT ON ADVICE", "",           "Y"};

// Opens the investment named in the shared state inside the shell loop; a
// file handed back is noted with its transaction count.
void startOpening(InvestmentScenario& t, const std::string& fileName, std::uint64_t* transactions = nullptr) {
    // The opening gets no name as an argument, so the state must hold it before the loop starts.
    t.s.app.state.investmentFileName = fileName;
    t.start([&t, transactions](App& app) {
        // When the opening leaves for a menu instead of returning, the lines below are skipped and
        // t.returned stays false.
        const InvestmentFile file = openInvestmentFile(app);
        if (transactions) *transactions = file.transactionCount();
        t.returned = true;
        writeAt(app, 1, 1, "OPENED");
        waitForAnyKey(app);
    });
}

TEST(OpenInvestmentFile, LoadsTheHeaderValuesAndHandsTheFileOver) {
    InvestmentScenario t;
    t.investmentFile("S3", AcmeHeader, 2);
    std::uint64_t transactions = 0;
    startOpening(t, "S3", &transactions);
    ASSERT_TRUE(t.returned);
    const SharedProgramState& state = t.s.app.state;
    EXPECT_EQ(state.investmentName, "ACME WIDGETS*");
    EXPECT_EQ(state.riskCode, "41G");
    EXPECT_EQ(state.ticker, "ACMEX");
    EXPECT_EQ(state.reinvestmentFlag, "Y");
    // The count matches the 2 given to investmentFile, so the header is not counted as a
    // transaction.
    EXPECT_EQ(transactions, 2u);
    EXPECT_EQ(t.bells(), 0u);
}

TEST(OpenInvestmentFile, AMissingFileIsReportedAndLeftMissing) {
    InvestmentScenario t;
    startOpening(t, "S4");
    EXPECT_FALSE(t.returned);
    EXPECT_TRUE(t.s.shows(10, 22, "FILE DOES NOT EXIST - PRESS ENTER "));
    EXPECT_EQ(t.bells(), 1u);
    EXPECT_FALSE(t.s.fileExists("FOLIO/ACNT7/S4"));
    // The first run stopped at the message because no key was queued; Enter lets the second run go
    // on to the menu.
    t.s.keys.enter();
    t.s.run();
    EXPECT_TRUE(t.onAccountMasterMenu());
    EXPECT_FALSE(t.s.fileExists("FOLIO/ACNT7/S4"));
}

TEST(OpenInvestmentFile, AnEmptyFileIsDeletedAndReportedMissing) {
    InvestmentScenario t;
    // A file of zero bytes holds no history, so deleting it loses nothing.
    t.s.writeFile("FOLIO/ACNT7/B2", "");
    startOpening(t, "B2");
    EXPECT_FALSE(t.returned);
    EXPECT_TRUE(t.s.shows(10, 22, "FILE DOES NOT EXIST - PRESS ENTER "));
    EXPECT_FALSE(t.s.fileExists("FOLIO/ACNT7/B2"));
    t.s.keys.enter();
    t.s.run();
    EXPECT_TRUE(t.onAccountMasterMenu());
}

// One bad byte must not cost an investment its history: a file that holds
// anything is refused and kept as it is.
TEST(OpenInvestmentFile, AFileWithRecordsButNoHeaderIsRefusedAndKept) {
    const std::string withoutHeader[] = {
        std::string(1, '\0') + std::string(279, 'X') + std::string(40, '\1'),  // the first byte lost
        std::string(40, '\0') + std::string(40, 'X'),                          // a first record never written
        std::string(12, '\0'),                                                 // a part of a record
    };
    // The three contents are 320, 80 and 12 bytes long and begin with a zero byte; the size in a
    // failure message tells which one broke.
    for (const std::string& bytes : withoutHeader) {
        InvestmentScenario t;
        t.s.writeFile("FOLIO/ACNT7/B2", bytes);
        startOpening(t, "B2");
        EXPECT_FALSE(t.returned) << bytes.size();
        EXPECT_TRUE(t.s.shows(10, 22, "FILE IS DAMAGED - PRESS ENTER ")) << bytes.size();
        EXPECT_EQ(t.bells(), 1u);
        EXPECT_EQ(t.s.readFile("FOLIO/ACNT7/B2"), bytes);
        t.s.keys.enter();
        t.s.run();
        EXPECT_TRUE(t.onAccountMasterMenu());
        // The bytes are compared a second time because leaving for the menu must not touch the
        // file either.
        EXPECT_EQ(t.s.readFile("FOLIO/ACNT7/B2"), bytes);
    }
}

TEST(OpenInvestmentFile, ANameThatIsNoInvestmentFileIsNeverOpenedNorDeleted) {
    // The portfolio and the registers lie beside the investments: a stray
    // name must not take one of them for an investment without a header.
    for (const std::string name : {"PTF", "SNM", "S123", "S1/", "..", "", "TEMP"}) {
        InvestmentScenario t;
        // These three files hold bytes but no header. Had a name got as far as their contents, the
        // message would be that of a damaged file, so "does not exist" shows that the name itself
        // was turned down.
        t.s.writeFile("FOLIO/ACNT7/PTF", std::string(108, '\0'));
        t.s.writeFile("FOLIO/ACNT7/SNM", std::string(2, '\0'));
        t.s.writeFile("FOLIO/ACNT7/S123", std::string(40, '\0'));
        startOpening(t, name);
        EXPECT_FALSE(t.returned) << name;
        EXPECT_TRUE(t.s.shows(10, 22, "FILE DOES NOT EXIST - PRESS ENTER ")) << name;
        EXPECT_EQ(t.s.readFile("FOLIO/ACNT7/PTF"), std::string(108, '\0')) << name;
        EXPECT_TRUE(t.s.fileExists("FOLIO/ACNT7/SNM")) << name;
        EXPECT_TRUE(t.s.fileExists("FOLIO/ACNT7/S123")) << name;
    }
}

TEST(OpenInvestmentFile, AHeaderCutShortGivesWhatItHolds) {
    InvestmentScenario t;
    // The file is 14 bytes long and ends inside the name, but its first byte is not zero, so it
    // counts as a header.
    t.s.writeFile("FOLIO/ACNT7/S5", "SHORT NAME  \x01\xFF");
    // The lower-case name must find the file stored as S5.
    startOpening(t, "s5");
    ASSERT_TRUE(t.returned);
    // Just the ten readable characters are compared; the odd bytes behind them are left out of the
    // check.
    EXPECT_EQ(t.s.app.state.investmentName.substr(0, 10), "SHORT NAME");
    EXPECT_TRUE(t.s.fileExists("FOLIO/ACNT7/S5"));
}

TEST(ReadInvestmentHeader, GivesEveryHeaderTextWithTheCommentsAtFullLength) {
    InvestmentScenario t;
    t.investmentFile("P1", {"HOUSE ON ELM STREET", "BOTH  ", "3", "", "MORTGAGED", "", "N"});
    t.s.app.state.investmentFileName = "P1";
    InvestmentHeader header;
    // The header is captured by reference so that it can be checked after the dialogue has ended.
    // Here startDialogue notes the return, so the callback doesn't set it.
    t.startDialogue([&header](App& app) {
        writeAt(app, 5, 5, "BEFORE");
        header = readInvestmentHeader(app);
    });
    ASSERT_TRUE(t.returned);
    EXPECT_EQ(header.name, "HOUSE ON ELM STREET");
    EXPECT_EQ(header.heldBy, "BOTH");
    EXPECT_EQ(header.riskCode, "3");
    EXPECT_EQ(header.ticker, "");
    // The comments keep their full 40 characters, here 9 letters and 31 blanks, while the holder
    // "BOTH  " above loses its trailing blanks.
    EXPECT_EQ(header.firstComment, "MORTGAGED" + std::string(31, ' '));
    EXPECT_EQ(header.secondComment, std::string(40, ' '));
    EXPECT_EQ(header.reinvestmentFlag, "N");
    EXPECT_EQ(t.s.app.state.investmentName, "HOUSE ON ELM STREET");
    EXPECT_EQ(t.s.app.state.reinvestmentFlag, "N");
    // The mark written before the call must be gone, so the reading does not leave the old screen
    // standing.
    EXPECT_FALSE(t.s.shows(5, 5, "BEFORE"));
}

TEST(ReadInvestmentHeader, AReportLeavesAFileWithoutItsHeaderOnTheDisk) {
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {"", "FILE DOES NOT EXIST - PRESS ENTER "},
        {std::string(40, '\0') + std::string(40, 'X'), "FILE IS DAMAGED - PRESS ENTER "},
    };
    for (const auto& c : cases) {
        InvestmentScenario t;
        t.s.writeFile("FOLIO/ACNT7/B2", c.bytes);
        t.s.app.state.investmentFileName = "B2";
        t.startDialogue([](App& app) { readInvestmentHeader(app); });
        EXPECT_FALSE(t.returned);
        EXPECT_TRUE(t.s.shows(10, 22, c.message));
        // openInvestmentFile deletes the empty file of the first case; this reading must not,
        // though the message is the same.
        EXPECT_TRUE(t.s.fileExists("FOLIO/ACNT7/B2"));
        EXPECT_EQ(t.s.readFile("FOLIO/ACNT7/B2"), c.bytes);
    }
}

}  // namespace
}  // namespace quorbit
