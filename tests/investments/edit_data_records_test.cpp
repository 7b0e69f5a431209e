/*
 * The tests type keys into the change and delete dialogues for stored transactions and compare the
 * screens, the investment file and the portfolio with what should follow. They start from the file
 * S1 with five known transactions, in most cases beside a portfolio record whose holdings are
 * wrong on purpose. Holdings that stay at 999 therefore prove that nothing was recorded, and a
 * recalculated sum proves that it was. The last test repeats the storing step with the drive
 * failing at one step after another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "investments/change_data_record.h"
#include "investments/data/portfolio_file.h"
#include "investments/delete_data_record.h"
#include "tests/investments/investment_entry_fixture.h"

namespace quorbit {
namespace {

using testing::EntryScenario;
using testing::sameTransaction;
using testing::transaction;

// One entry for each of the seven header records, in file order. The final N means that income is
// paid in cash; the income test below puts Y there for reinvestment.
const std::vector<std::string> StockHeader = {"MJ CO.", "JOINT", "4/G", "MJC", "", "", "N"};

// The quantities add up to 100 + 50 - 30 = 120, the base of every holdings figure expected below.
// A sale is stored as a negative quantity, and the third and fifth transactions have none, so
// removing either leaves the holdings alone.
std::vector<Transaction> fiveTransactions() {
    return {transaction("01/15/93", 100, 10, 15, 0), transaction("02/15/93", 50, 12, 10, 0),
            transaction("03/15/93", 0, 0, 0, 120), transaction("04/15/93", -30, 14, 9, 0),
            transaction("05/15/93", 0, 0, 7.5, 0)};
}

// A record no recording would write: whether the portfolio was brought up
// to date shows in its holdings.
PortfolioRecord staleRecord() { return PortfolioRecord{"MJ CO.", 999, 999, 1, 1, 83, "S1", "4/G", "MJC"}; }

// The stale record is the only one in PTF, which is why holdingsInPortfolio can decode the first
// record without searching for S1.
void putS1(EntryScenario& s) {
    s.putInvestment("S1", StockHeader, fiveTransactions());
    s.putInAccount("PTF", encodePortfolioRecord(staleRecord()));
}

float holdingsInPortfolio(const EntryScenario& s) {
    return decodePortfolioRecord(s.account("PTF").substr(0, PortfolioRecordLength)).holdings;
}

::testing::AssertionResult holds(const EntryScenario& s, const std::vector<Transaction>& expected) {
    const std::vector<Transaction> actual = s.transactionsOf("S1");
    // Comparing the sizes first keeps the index in the loop valid for both lists. A mismatch is
    // reported counting from 1, as the dialogues number the records.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << actual.size() << " transactions instead of " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (!sameTransaction(actual[i], expected[i]))
            return ::testing::AssertionFailure() << "transaction " << i + 1;
    return ::testing::AssertionSuccess();
}

// The file chosen and the review prompt passed: the record number is asked.
void chooseS1(EntryScenario& s, float mode, void (*activity)(App&)) {
    // The mode has to fit the activity: 5 goes with deleteDataRecord and 4 with changeDataRecord.
    // The function returns void because ASSERT_TRUE leaves by a plain return, which ends this
    // helper but not the test that called it.
    s.startEditing(mode, activity);
    s.keys.line("S1");
    s.run();
    ASSERT_TRUE(s.shows(10, 18, "TO REVIEW RECORDS -- PRESS F5 ELSE ENTER"));
    s.keys.enter();
    s.run();
    ASSERT_TRUE(s.shows(10, 22, "WHAT RECORD DO YOU WISH? "));
}

// F5 at the review prompt shows the records and comes back to the prompt;
// once the record number is typed it does nothing.
TEST(EditDataRecords, F5ReviewsTheRecordsAndReturnsToThePrompt) {
    EntryScenario s;
    putS1(s);
    // A one-line review takes the activity's place, so the test depends only on F5 reaching it
    // with the file name already set, and on the way back.
    s.app.activities.provide(Activity::ReviewInvestmentRecords, [](App& a) {
        a.screen().clear();
        a.screen().printLine("RECORDS OF " + a.state.investmentFileName);
    });
    s.startEditing(5, deleteDataRecord);
    // F5 answers the review prompt here, so chooseS1, which passes that prompt with Enter, cannot
    // be used.
    s.keys.line("S1").fkey(5);
    s.run();
    EXPECT_TRUE(s.shows(1, 1, "RECORDS OF S1"));
    EXPECT_TRUE(s.shows(3, 1, "NOTE THE RECORD NUMBER, THEN PRESS ENTER"));
    s.keys.enter();
    s.run();
    ASSERT_TRUE(s.shows(10, 22, "WHAT RECORD DO YOU WISH? "));
    s.keys.line("2");
    s.run();
    const std::string shown = s.screen.dump();
    s.keys.fkey(5);
    s.run();
    EXPECT_EQ(s.screen.dump(), shown);
}

TEST(DeleteDataRecord, DeletingTransaction2Of5MovesTheLaterOnesDownAndRecordsThePortfolio) {
    EntryScenario s;
    putS1(s);
    chooseS1(s, 5, deleteDataRecord);
    s.keys.line("2");
    s.run();
    EXPECT_TRUE(s.shows(6, 10, "  2"));  // the record shown under its headings
    EXPECT_TRUE(s.shows(6, 16, "02/15/93"));
    s.keys.line("1");
    s.run();
    EXPECT_TRUE(s.shows(10, 19, "DO YOU HAVE MORE DELETIONS (Y OR N)?"));
    std::vector<Transaction> after = fiveTransactions();
    // Index 1 is transaction 2, as the dialogue counts from 1.
    after.erase(after.begin() + 1);
    EXPECT_TRUE(holds(s, after));
    EXPECT_FALSE(s.inAccount("TempFile"));

    // A key that is neither Y nor N leaves the question open, so the n that follows still answers
    // it.
    s.keys.type("q");
    s.run();
    EXPECT_TRUE(s.shows(12, 15, "INPUT ERROR."));
    s.keys.type("n");
    s.run();
    EXPECT_TRUE(s.shows(10, 25, "INPUT THE CURRENT MARKET PRICE "));
    s.keys.line("11");
    s.run();
    EXPECT_TRUE(s.onAccountMasterMenu());
    EXPECT_EQ(holdingsInPortfolio(s), 70);  // 100 - 30
}

TEST(DeleteDataRecord, AnyAnswerBut1KeepsTheRecord) {
    EntryScenario s;
    putS1(s);
    chooseS1(s, 5, deleteDataRecord);
    // The first 2 is the record number, the second the answer to the confirmation. With nothing
    // stored, the dialogue ends at the menu without asking a market price.
    s.keys.line("2").line("2");
    s.run();
    EXPECT_TRUE(s.showedDuringPause(10, 20, "THE RECORD WAS NOT DELETED."));
    EXPECT_TRUE(holds(s, fiveTransactions()));
    EXPECT_TRUE(s.onAccountMasterMenu());
    EXPECT_EQ(holdingsInPortfolio(s), 999);
}

TEST(EditDataRecords, ANumberThatNamesNoTransactionIsRefusedAndWhatWasStoredIsRecorded) {
    struct Case {
        void (*activity)(App&);
        float mode;
        const char* answer;
    };
    // The answers lie below 1, above the five transactions, between two records, or far beyond
    // what a 64-bit integer holds, where an unchecked conversion would be undefined.
    const Case cases[] = {
        {deleteDataRecord, 5, "0"},    {deleteDataRecord, 5, "-1"},  {deleteDataRecord, 5, "6"},
        {deleteDataRecord, 5, "1e30"}, {changeDataRecord, 4, "2.5"}, {changeDataRecord, 4, "-1e30"},
    };
    for (const Case& c : cases) {
        EntryScenario s;
        putS1(s);
        chooseS1(s, c.mode, c.activity);
        s.keys.line(c.answer);
        s.run();
        EXPECT_TRUE(s.showedDuringPause(1, 1, "RECORD DOES NOT EXIST")) << c.answer;
        EXPECT_TRUE(s.onAccountMasterMenu()) << c.answer;
        EXPECT_TRUE(holds(s, fiveTransactions())) << c.answer;
        EXPECT_EQ(holdingsInPortfolio(s), 999) << c.answer;
    }
    // After a deletion the refusal still brings the portfolio up to date.
    EntryScenario s;
    putS1(s);
    chooseS1(s, 5, deleteDataRecord);
    // Transaction 5 is deleted, Y asks for another, Enter passes the review prompt, and 9 exceeds
    // the four left. The deleted one had no quantity, so recording turns 999 into 120.
    s.keys.line("5").line("1").type("Y").enter().line("9");
    s.run();
    EXPECT_TRUE(s.showedDuringPause(1, 1, "RECORD DOES NOT EXIST"));
    EXPECT_TRUE(s.shows(10, 25, "INPUT THE CURRENT MARKET PRICE "));
    s.keys.line("11");
    s.run();
    EXPECT_EQ(holdingsInPortfolio(s), 120);
}

TEST(ChangeDataRecord, TypesTheRecordAnewOverItsOldValuesAndRecordsThePortfolio) {
    EntryScenario s;
    putS1(s);
    chooseS1(s, 4, changeDataRecord);
    s.keys.line("4");
    s.run();
    EXPECT_TRUE(s.shows(5, 16, "04/15/93"));  // the old record over the menu
    EXPECT_TRUE(s.screenHas("TRANSACTION CLASSIFICATION MENU"));
    s.keys.type("2").line("04/16/93");
    s.run();
    EXPECT_TRUE(s.shows(10, 10, "ENTER THE SHARES SOLD (ENTER A POSITIVE FIGURE)   "));
    EXPECT_TRUE(s.shows(7, 16, "04/16/93"));   // echoed over the old date
    EXPECT_TRUE(s.shows(7, 39, "   14.000"));  // the old price is still shown
    s.keys.line("40");
    s.run();
    EXPECT_TRUE(s.shows(7, 25, "    -40.000"));  // echoed over the old quantity
    s.keys.line("15").line("8");
    s.run();
    EXPECT_TRUE(s.shows(10, 10, "IF YOU MADE AN ERROR PRESS 1: IF NOT PRESS ENTER"));
    s.keys.enter();
    s.run();
    EXPECT_TRUE(s.shows(10, 10, "DO YOU HAVE MORE CHANGES (Y OR N)?"));
    std::vector<Transaction> after = fiveTransactions();
    // The sale was typed as 40 and is stored as -40, which makes the holdings 100 + 50 - 40 = 110.
    after[3] = transaction("04/16/93", -40, 15, 8, 0);
    EXPECT_TRUE(holds(s, after));
    s.keys.type("x");
    s.run();
    EXPECT_TRUE(s.shows(12, 19, "ANSWER SHOULD BE Y OR N."));
    s.keys.type("N").line("11");
    s.run();
    EXPECT_TRUE(s.onAccountMasterMenu());
    EXPECT_EQ(holdingsInPortfolio(s), 110);
}

TEST(ChangeDataRecord, A1AtTheConfirmationStoresNothingAndAsksForTheRecordAgain) {
    EntryScenario s;
    putS1(s);
    chooseS1(s, 4, changeDataRecord);
    // The last 1 reports an error where Enter would have stored the record. The dialogue then
    // returns to the review prompt, one step before the record number.
    s.keys.line("1").type("1").line("01/20/93").line("10").line("10").line("0").type("1");
    s.run();
    EXPECT_TRUE(s.shows(10, 18, "TO REVIEW RECORDS -- PRESS F5 ELSE ENTER"));
    EXPECT_TRUE(holds(s, fiveTransactions()));
}

// A cash income has no units to share it out: the change shows no figure
// per unit (it would divide by zero); reinvested income shows its price.
TEST(ChangeDataRecord, TheIncomePerUnitIsShownOnlyWhereThereAreUnits) {
    struct Case {
        const char* reinvest;
        const char* keys;
        const char* perUnit;  // row 7 from column 39
    };
    // Reinvested income asks for the units first: 120 over 4 units gives 30.000. Cash income asks
    // for the amount alone, and transaction 3 has a price of 0 to leave standing.
    const Case cases[] = {
        {"N", "120\r", "    0.000"},  // the old record's price stays
        {"Y", "4\r120\r", "   30.000"},
    };
    for (const Case& c : cases) {
        EntryScenario s;
        // No portfolio is written, since the test stops at the confirmation, before anything is
        // stored.
        s.putInvestment("S1", {"MJ CO.", "JOINT", "4/G", "MJC", "", "", c.reinvest}, fiveTransactions());
        chooseS1(s, 4, changeDataRecord);
        s.keys.line("3").type("3").line("03/16/93").type(c.keys);
        s.run();
        ASSERT_TRUE(s.shows(10, 10, "IF YOU MADE AN ERROR PRESS 1: IF NOT PRESS ENTER")) << c.reinvest;
        EXPECT_EQ(s.text(7, 39, 9), c.perUnit) << c.reinvest;
        const std::string row = s.screen.rowText(7);
        EXPECT_EQ(row.find('%'), std::string::npos) << row;
        EXPECT_EQ(row.find("NAN"), std::string::npos) << row;
        EXPECT_EQ(row.find("INF"), std::string::npos) << row;
    }
}

TEST(ChangeDataRecord, F1AfterAStoredChangeRecordsThePortfolio) {
    EntryScenario s;
    putS1(s);
    chooseS1(s, 4, changeDataRecord);
    // The closing Enter accepts the confirmation, so the change is already on disk when F1 is
    // pressed. Leaving that way must still ask the price and record 100 + 60 - 30 = 130.
    s.keys.line("2").type("1").line("02/15/93").line("60").line("12").line("10").enter();
    s.run();
    ASSERT_TRUE(s.shows(10, 10, "DO YOU HAVE MORE CHANGES (Y OR N)?"));
    s.keys.fkey(1);
    s.run();
    EXPECT_TRUE(s.showedDuringPause(10, 15, "RECORDS TO PORTFOLIO IF VALUE IS CHANGED"));
    s.keys.line("11");
    s.run();
    EXPECT_EQ(holdingsInPortfolio(s), 130);
}

// A disk that fails at any step of a change or a deletion leaves the
// investment file with its old or its new contents, never a mix.
TEST(EditDataRecords, AFailingDiskLeavesTheOldOrTheNewFileWhole) {
    struct Case {
        void (*activity)(App&);
        float mode;
        const char* keys;  // from the record number to the confirmation that stores
        std::vector<Transaction> after;
    };
    std::vector<Transaction> deleted = fiveTransactions();
    deleted.erase(deleted.begin() + 1);
    std::vector<Transaction> changed = fiveTransactions();
    changed[1] = transaction("02/15/93", 60, 12, 10, 0);
    const Case cases[] = {
        {deleteDataRecord, 5, "2\r1\r", deleted},
        {changeDataRecord, 4,
         "2\r1"
         "02/15/93\r60\r12\r10\r\r",
         changed},
    };
    for (const Case& c : cases) {
        for (const bool forGood : {false, true}) {
            // The loop has no bound of its own: it ends with the first run that meets no fault,
            // when step has passed the last drive step of the dialogue.
            for (long step = 1;; ++step) {
                // A new scenario for each step keeps the remains of one failure out of the next
                // run.
                EntryScenario s;
                putS1(s);
                chooseS1(s, c.mode, c.activity);
                const std::string keys = c.keys;
                // All keys but the last are typed on a working drive. The fault is armed just
                // before the final Enter, so step 1 is the first drive step of storing, not of
                // opening or reading the file.
                s.keys.type(keys.substr(0, keys.size() - 1));
                s.run();
                s.drive.failAt(step, forGood);
                s.keys.type(keys.substr(keys.size() - 1));
                s.run();
                const bool faulted = s.drive.faultHappened();
                // The drive is disarmed before the checks, so that a lasting fault ends with the
                // dialogue.
                s.drive.failAt(0);
                EXPECT_TRUE(holds(s, fiveTransactions()) || holds(s, c.after)) << c.mode << " step " << step;
                // The header is checked separately because holds compares transactions only.
                EXPECT_EQ(s.headerRecord("S1", 1).substr(0, 6), "MJ CO.") << c.mode << " step " << step;
                if (!faulted) {
                    EXPECT_TRUE(holds(s, c.after)) << c.mode;
                    EXPECT_FALSE(s.inAccount("TempFile")) << c.mode;
                    break;
                }
                EXPECT_TRUE(s.showedDuringPause(1, 1, "UNKNOWN ERROR")) << c.mode << " step " << step;
                // Stops the test if the dialogue never gets through, instead of looping for ever.
                ASSERT_LT(step, 50);
            }
        }
    }
}

}  // namespace
}  // namespace quorbit
