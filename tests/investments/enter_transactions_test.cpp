/*
 * Plays the user at the keyboard: keys are queued, run() works them off until the program waits
 * again, and the test then reads the screen, the investment's file or the portfolio record PTF. An
 * entry goes from the file name through classification, date and figures to a confirmation. Enter
 * there stores the record, and leaving the entries brings the portfolio up to date if holdings or
 * cost changed. Screen checks therefore stand between two runs, at the question they are about.
 * Bells add up over a scenario, so a test notes the count before the answer it expects to be
 * refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number_layout.h"
#include "investments/data/portfolio_file.h"
#include "tests/investments/account_directory.h"
#include "tests/investments/investment_entry_fixture.h"
#include "tests/platform/fault_loop.h"

namespace quorbit {
namespace {

using testing::EntryScenario;
using testing::HeaderAnswers;
using testing::padded;
using testing::sameTransaction;
using testing::transaction;
using testing::typeHeader;

// The figures are quantity, unit price, expense and income: 100 shares at 10 with an expense of
// 15. Most stock tests start from this one record, so the next entry is number 2.
const Transaction Purchase = transaction("01/15/93", 100, 10, 15, 0);

// The reinvest answer changes what a dividend asks: with "Y" the shares acquired come first, with
// "N" the cash earnings. The name and ticker together decide whether a purchase asks for a load.
std::vector<std::string> stockHeader(const std::string& name = "MJ CO.", const std::string& ticker = "MJC",
                                     const std::string& reinvest = "N") {
    // Seven answers, one for each of the seven 40-character header records that precede the
    // transactions in the file.
    return {name, "JOINT", "4/G", ticker, "", "", reinvest};
}

// The editing menu's "1" with the file S1 chosen: the classification menu
// of the next transaction is showing.
void addToS1(EntryScenario& s) {
    // S1 must already have been put in the account. The run ends at the classification menu, so
    // the next key a test types is the classification digit.
    s.startAddingRecords();
    s.keys.line("S1");
    s.run();
}

// A portfolio record for S1 that no recording would write, so a test sees
// whether the investment was recorded again.
PortfolioRecord stalePortfolioRecord() {
    // The 999s can't come from the transactions used here, so finding them again proves that PTF
    // was not rewritten, and finding 150 shares proves that it was.
    return PortfolioRecord{"MJ CO.", 999, 999, 1, 1, 83, "S1", "4/G", "MJC"};
}

::testing::AssertionResult holds(const EntryScenario& s, const std::string& file,
                                 const std::vector<Transaction>& expected) {
    // Reads the transactions back from the stored file, not from the program's memory, so it can
    // be used while the program still waits at a question.
    const std::vector<Transaction> actual = s.transactionsOf(file);
    // The counts must agree before the loop, which indexes both lists with the same i.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << actual.size() << " transactions instead of " << expected.size();
    // Stops at the first difference and counts from 1, as the record numbers on the screen do.
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (!sameTransaction(actual[i], expected[i]))
            return ::testing::AssertionFailure()
                   << "transaction " << i + 1 << ": " << actual[i].date << " " << actual[i].quantity << " "
                   << actual[i].unitPrice << " " << actual[i].expense << " " << actual[i].income;
    return ::testing::AssertionSuccess();
}

// What each classification of a stock asks and stores.
TEST(EnterTransactions, EachClassificationOfAStockIsStoredAsItsRecordReads) {
    // The keys are one string made of adjacent literals. A menu digit acts at once and has no
    // "\r", while a typed answer needs it.
    struct Case {
        const char* what;
        const char* reinvest;
        const char* keys;  // after the classification menu, up to the confirmation
        Transaction stored;
    };
    // The stored signs and zeros matter: a sale typed as 40 is kept as -40, and a reinvested
    // dividend of 2 shares worth 30 has quantity 2, price 0 and income 30. In the dividend with an
    // expense, the lone "\r" opens the expense question, 5 answers it and 120 answers the
    // earnings.
    const Case cases[] = {
        {"sale", "N",
         "2"
         "02/01/93\r"
         "40\r"
         "12.5\r"
         "25\r",
         transaction("02/01/93", -40, 12.5, 25, 0)},
        {"cash dividend", "N",
         "3"
         "03/01/93\r"
         "120\r",
         transaction("03/01/93", 0, 0, 0, 120)},
        {"dividend with an expense", "N",
         "3"
         "03/01/93\r"
         "\r"
         "5\r"
         "120\r",
         transaction("03/01/93", 0, 0, 5, 120)},
        {"reinvested dividend", "Y",
         "3"
         "03/01/93\r"
         "2\r"
         "30\r",
         transaction("03/01/93", 2, 0, 0, 30)},
        {"expense only", "N",
         "4"
         "04/01/93\r"
         "7.5\r",
         transaction("04/01/93", 0, 0, 7.5, 0)},
    };
    for (const Case& c : cases) {
        // A new scenario for each case, so that the file holds exactly the purchase and the one
        // record under test.
        EntryScenario s;
        s.putInvestment("S1", stockHeader("MJ CO.", "MJC", c.reinvest), {Purchase});
        addToS1(s);
        s.keys.type(c.keys);
        s.run();
        EXPECT_TRUE(s.shows(10, 10, "IF YOU MADE AN ERROR PRESS 1: IF NOT PRESS ENTER")) << c.what;
        s.keys.enter();
        s.run();
        EXPECT_TRUE(s.shows(10, 10, "DO YOU HAVE MORE ENTRIES (Y OR N)?")) << c.what;
        // The file is read while the question about more entries still waits: the record is stored
        // by the confirmation, not on leaving the entries.
        EXPECT_TRUE(holds(s, "S1", {Purchase, c.stored})) << c.what;
        EXPECT_EQ(s.headerRecord("S1", 1), padded("MJ CO.", 40)) << c.what;
    }
}

// Row 6 is the entry line, which fills up answer by answer with dashes in place of a number. Row 7
// is the record line, which carries the number the new transaction will get.
TEST(EnterTransactions, TheRecordTableEchoesEachAnswerOnTheEntryLine) {
    EntryScenario s;
    s.putInvestment("S1", stockHeader(), {Purchase});
    addToS1(s);
    s.keys.type("2").line("02/01/93");
    s.run();
    EXPECT_TRUE(s.shows(3, 29, "SHARES"));
    EXPECT_TRUE(s.shows(5, 10, "NO."));
    EXPECT_TRUE(s.shows(6, 10, "\xC4\xC4\xC4"));
    EXPECT_TRUE(s.shows(6, 16, "02/01/93"));
    EXPECT_TRUE(s.shows(7, 10, "  2"));
    EXPECT_TRUE(s.shows(7, 25, "      0.000"));
    EXPECT_TRUE(s.shows(10, 10, "ENTER NUMBER OF SHARES SOLD (ENTER A POSITIVE FIGURE)   "));
    // The sale is typed as a positive 40, and the echo already shows it with the sign it is stored
    // with. 1234.5 comes back with a thousands comma and two decimals.
    s.keys.line("40").line("12.5").line("1234.5");
    s.run();
    EXPECT_TRUE(s.shows(6, 25, "    -40.000"));
    EXPECT_TRUE(s.shows(6, 39, "   12.500"));
    EXPECT_TRUE(s.shows(6, 50, " 1,234.50"));
    EXPECT_TRUE(s.shows(7, 25, "      0.000")) << "the record line keeps its first drawing";
}

// An empty answer here does not mean zero earnings. It is a detour to the expense question, after
// which the earnings must still be given.
TEST(EnterTransactions, EnterAtTheEarningsAsksTheExpenseAndThenTheEarningsAgain) {
    EntryScenario s;
    s.putInvestment("S1", stockHeader(), {Purchase});
    addToS1(s);
    s.keys.type("3").line("03/01/93");
    s.run();
    EXPECT_TRUE(s.shows(14, 10, "   If there is expense involved with income, press ENTER   "));
    EXPECT_EQ(s.at(14, 10), (Cell{' ', 15, 14}));
    EXPECT_TRUE(s.shows(10, 10, "ENTER THE EARNINGS RECEIVED (ALL CASHFLOW IN)  "));
    s.keys.enter();
    s.run();
    EXPECT_TRUE(s.shows(10, 10, "ENTER ANY COMMISSION OR OTHER EXPENSE   "));
    s.keys.line("5");
    s.run();
    EXPECT_TRUE(s.shows(10, 10, "ENTER THE EARNINGS RECEIVED (ALL CASHFLOW IN)  "));
    // The expense is on the entry line before the earnings are answered, so the detour keeps its
    // figure.
    EXPECT_TRUE(s.shows(6, 50, "     5.00"));
}

TEST(EnterTransactions, SharesFromReinvestedEarningsCanNotBeZero) {
    EntryScenario s;
    s.putInvestment("S1", stockHeader("MJ CO.", "MJC", "Y"), {Purchase});
    addToS1(s);
    // With "Y" for reinvestment the first figure after the date is the shares, so the "0" lands on
    // that question. It is refused with a message, and the same question stands again.
    s.keys.type("3").line("03/01/93").line("0");
    s.run();
    EXPECT_TRUE(s.shows(11, 1, "ENTRY CAN NOT BE ZERO"));
    EXPECT_TRUE(s.shows(10, 10, "ENTER SHARES ACQUIRED FROM REINVESTED EARNINGS   "));
    EXPECT_FALSE(s.shows(14, 10, "   If")) << "no expense hint for reinvested earnings";
}

// A fund whose name ends with "*" and whose ticker is a fund ticker: the
// price is split into the net price and the load, and no commission is asked.
// A load may take the whole price, never more.
TEST(EnterTransactions, AFrontEndLoadFundPurchaseStoresTheNetPriceAndTheLoad) {
    // The load is a percentage of the price and goes into the expense. At a price of 10 and a load
    // of 5, the net price is 9.5 and the expense 100 x 10 x 5% = 50. At a load of 100 the price
    // becomes 0 and the expense the whole 1,000.
    const struct {
        const char* load;
        const char* priceEcho;
        const char* expenseEcho;
        Transaction stored;
    } cases[] = {
        {"5", "    9.500", "    50.00", transaction("02/01/93", 100, 9.5, 50, 0)},
        {"100", "    0.000", " 1,000.00", transaction("02/01/93", 100, 0, 1000, 0)},
    };
    for (const auto& c : cases) {
        EntryScenario s;
        s.putInvestment("S1", stockHeader("GROWTH FUND*", "GRFDX"), {Purchase});
        addToS1(s);
        s.keys.type("1").line("02/01/93").line("100").line("10");
        s.run();
        EXPECT_TRUE(s.shows(10, 25, "ENTER THE LOAD PERCENTAGE ")) << c.load;
        const unsigned bells = s.screen.bellCount();
        // Just above the limit of 100: one bell, and the question stays open for the next line,
        // which is the case's real load.
        s.keys.line("100.5");
        s.run();
        EXPECT_EQ(s.screen.bellCount(), bells + 1) << c.load;
        s.keys.line(c.load);
        s.run();
        EXPECT_TRUE(s.shows(10, 10, "IF YOU MADE AN ERROR PRESS 1: IF NOT PRESS ENTER")) << c.load;
        EXPECT_TRUE(s.shows(6, 39, c.priceEcho)) << c.load;
        EXPECT_TRUE(s.shows(6, 50, c.expenseEcho)) << c.load;
        s.keys.enter();
        s.run();
        EXPECT_TRUE(holds(s, "S1", {Purchase, c.stored})) << c.load;
    }
}

// For a fixed investment the quantity field holds the money and the unit price stays 0. Of a cash
// flow of 500 with 200 returned principal, the record keeps quantity -200 and income 500 - 200 =
// 300.
TEST(EnterTransactions, AFixedInvestmentsIncomeWithReturnOfPrincipalKeepsOnlyTheEarnings) {
    EntryScenario s;
    s.putInvestment("D1", {"CITY SAVINGS", "", "1", "", "", "", "N"},
                    {transaction("01/15/93", 5000, 0, 0, 0)});
    s.startAddingRecords();
    s.keys.line("D1").type("3");
    s.run();
    EXPECT_TRUE(s.shows(18, 11, "IF THERE IS NO RETURN OF PRINCIPAL (CAPITAL) - PRESS ENTER"));
    EXPECT_TRUE(s.shows(19, 11, "IF CASHFLOW CONTAINS RETURN OF PRINCIPLE ----- PRESS 1"));
    // The "1" says that principal is included, so the 500 is the whole cash flow and the portion
    // is asked next. Until that is answered, the entry line shows the full 500.
    s.keys.type("1").line("06/30/93").line("500");
    s.run();
    EXPECT_TRUE(s.shows(3, 34, " AMOUNT"));
    EXPECT_TRUE(s.shows(6, 20, "06/30/93"));
    EXPECT_TRUE(s.shows(6, 57, "    500.00"));
    EXPECT_TRUE(s.shows(10, 10, "ENTER THE PORTION THAT IS RETURN OF CAPITAL   "));
    const unsigned bells = s.screen.bellCount();
    s.keys.line("600");  // more than the whole cash flow
    s.run();
    EXPECT_EQ(s.screen.bellCount(), bells + 1);
    // The 600 was refused with one bell and left the question open, so 200 answers the same
    // question.
    s.keys.line("200");
    s.run();
    EXPECT_TRUE(s.shows(6, 32, "   -200.00"));
    s.keys.enter();
    s.run();
    EXPECT_TRUE(
        holds(s, "D1", {transaction("01/15/93", 5000, 0, 0, 0), transaction("06/30/93", -200, 0, 0, 300)}));
}

// The reminder comes between the confirmation and the question about more entries, so this path
// needs one Enter more than an expense of a stock.
TEST(EnterTransactions, AnExpenseOfAFixedInvestmentRemindsOfTheWithdrawal) {
    EntryScenario s;
    s.putInvestment("D1", {"CITY SAVINGS", "", "1", "", "", "", "N"},
                    {transaction("01/15/93", 5000, 0, 0, 0)});
    s.startAddingRecords();
    // The last Enter is the confirmation. The reminder is on the screen when the run ends.
    s.keys.line("D1").type("4").line("02/01/93").line("12").enter();
    s.run();
    // The frame is 69 columns wide, two corners and 67 line characters in the PC character set, so
    // the text between the side bars must also fill 67 columns.
    EXPECT_TRUE(s.shows(10, 7, "\xC9" + std::string(67, '\xCD') + "\xBB"));
    EXPECT_TRUE(
        s.shows(11, 7, "\xBA If the expense was paid out of the investment instead of out of   \xBA"));
    EXPECT_TRUE(s.shows(12, 9, "pocket, you must enter a withdrawal record equal to the expense.  "));
    EXPECT_TRUE(s.shows(13, 7, "\xC8" + std::string(67, '\xCD') + "\xBC"));
    EXPECT_TRUE(s.shows(15, 1, "                          PRESS ENTER TO CONTINUE"));
    s.keys.enter();
    s.run();
    EXPECT_TRUE(s.shows(10, 10, "DO YOU HAVE MORE ENTRIES (Y OR N)?"));
    EXPECT_TRUE(
        holds(s, "D1", {transaction("01/15/93", 5000, 0, 0, 0), transaction("02/01/93", 0, 0, 12, 0)}));
}

// Not a number, a negative figure, a figure far too wide for its field: the
// answer is asked again or shown with "%", and the record holds what was typed.
TEST(EnterTransactions, OddFiguresAreRefusedOrShownWideWithoutHarm) {
    EntryScenario s;
    s.putInvestment("S1", stockHeader(), {Purchase});
    addToS1(s);
    s.keys.type("1").line("02/01/93").line("ten");
    s.run();
    // The message takes row 11 and the question is repeated below it at the left edge, not at its
    // usual place. The negative answer that follows brings it back to row 10.
    EXPECT_TRUE(s.shows(11, 1, "?Redo from start"));
    EXPECT_TRUE(s.shows(12, 1, "ENTER THE NUMBER OF SHARES BOUGHT   "));
    unsigned bells = s.screen.bellCount();
    s.keys.line("-100");
    s.run();
    EXPECT_EQ(s.screen.bellCount(), bells + 1);
    EXPECT_TRUE(s.shows(10, 10, "ENTER THE NUMBER OF SHARES BOUGHT   "));
    s.keys.line("1e30");
    s.run();
    // A figure too wide for its field is shown with "%" in front and runs on to the right. The
    // record line below must keep its own drawing.
    EXPECT_TRUE(s.shows(6, 25, "%1,000,000,000,000,"));
    EXPECT_TRUE(s.shows(7, 25, "      0.000"));
    bells = s.screen.bellCount();
    // Price and expense in one go: -2 rings, "1,5" is not a number and is asked again without a
    // bell, 0.5 is the price, -1 rings, and 1e30 is the expense. That makes two bells for three
    // refused answers.
    s.keys.line("-2").line("1,5").line("0.5").line("-1").line("1e30");
    s.run();
    EXPECT_EQ(s.screen.bellCount(), bells + 2);
    EXPECT_TRUE(s.shows(10, 10, "IF YOU MADE AN ERROR PRESS 1: IF NOT PRESS ENTER"));
    s.keys.enter();
    s.run();
    EXPECT_TRUE(holds(s, "S1", {Purchase, transaction("02/01/93", 1e30, 0.5, 1e30, 0)}));
}

// A figure that would take a product or a total of the investment beyond
// single precision could never be recorded to the portfolio: it is refused
// with the bell, and the next answer is taken.
TEST(EnterTransactions, FiguresWhoseProductsOrTotalsLeaveSinglePrecisionAreRefused) {
    // Each case has exactly one answer that goes too far, followed by a usable one for the same
    // question.
    struct Case {
        const char* what;
        const char* file;
        std::vector<std::string> header;
        Transaction existing;
        std::vector<std::string> answers;  // after the classification and the date
        Transaction stored;
    };
    const std::vector<std::string> savings = {"CITY SAVINGS", "", "1", "", "", "", "N"};
    // Single precision ends near 3.4e38. The first case fails on a product, 1e30 x 1e30 = 1e60.
    // The others fail on a sum with the existing record, 3e38 + 1e38 = 4e38, in the units, the net
    // invested, the amount or the expenses. The price of 1e-30 in the second case keeps the cost
    // small, so that only the units can overflow.
    const Case cases[] = {
        {"shares times price",
         "S1",
         stockHeader(),
         Purchase,
         {"1e30", "1e30", "2", "0"},
         transaction("02/01/93", 1e30, 2, 0, 0)},
        {"the units held",
         "S1",
         stockHeader(),
         transaction("01/15/93", 3e38, 1e-30, 0, 0),
         {"1e38", "1", "1", "0"},
         transaction("02/01/93", 1, 1, 0, 0)},
        {"the net invested",
         "S1",
         stockHeader(),
         transaction("01/15/93", 1, 3e38, 0, 0),
         {"1", "1e38", "5", "0"},
         transaction("02/01/93", 1, 5, 0, 0)},
        {"the amount invested",
         "D1",
         savings,
         transaction("01/15/93", 3e38, 0, 0, 0),
         {"1e38", "7", "0"},
         transaction("02/01/93", 7, 0, 0, 0)},
        {"the expenses",
         "S1",
         stockHeader(),
         transaction("01/15/93", 1, 1, 3e38, 0),
         {"1", "1", "1e38", "3"},
         transaction("02/01/93", 1, 1, 3, 0)},
    };
    for (const Case& c : cases) {
        EntryScenario s;
        s.putInvestment(c.file, c.header, {c.existing});
        s.startAddingRecords();
        s.keys.line(c.file).type("1").line("02/01/93");
        for (const std::string& answer : c.answers) s.keys.line(answer);
        s.run();
        // The scenario is new, so the count needs no earlier reading: one bell is the one refusal.
        EXPECT_EQ(s.screen.bellCount(), 1u) << c.what;
        // If the answers had gone to other questions, the keys below would mean something else, so
        // the test stops here.
        ASSERT_TRUE(s.shows(10, 10, "IF YOU MADE AN ERROR PRESS 1: IF NOT PRESS ENTER")) << c.what;
        s.keys.enter().type("N");
        s.run();
        EXPECT_TRUE(holds(s, c.file, {c.existing, c.stored})) << c.what;
    }
    // What is left can be recorded: the portfolio takes the investment.
    EntryScenario s;
    s.startCreation();
    s.keys.type("1");
    typeHeader(s.keys, HeaderAnswers{});
    // The price 1e30 is refused and 3 is taken in its place. After the expense of 0, Enter stores
    // the record and "N" leaves the entries, which records the investment.
    s.keys.enter().type("1").line("01/15/93").line("1e30").line("1e30").line("3").line("0").enter().type("N");
    s.run();
    EXPECT_TRUE(s.onAccountMasterMenu());
    const PortfolioRecord recorded = decodePortfolioRecord(s.account("PTF"));
    EXPECT_EQ(recorded.fileName, "S1");
    // Compared as float, the precision of the portfolio record: 1e30 shares, and 1e30 x 3 = 3e30
    // invested.
    EXPECT_EQ(recorded.holdings, 1e30f);
    EXPECT_EQ(recorded.netInvested, 3e30f);
}

// Every figure question of the entry: an answer that is not a number is
// asked again with "?Redo from start", a negative one with the bell, and a
// huge one is taken or refused without harm to the file.
TEST(EnterTransactions, EveryFigureQuestionRefusesNonNumbersAndNegatives) {
    // The column is part of the case because the load percentage is asked at column 25 and the
    // other questions at 10.
    struct Case {
        const char* file;
        std::vector<std::string> header;
        const char* keys;  // from the file question up to the question
        int column;
        const char* prompt;
    };
    const std::vector<std::string> fund = stockHeader("GROWTH FUND*", "GRFDX");
    const std::vector<std::string> savings = {"CITY SAVINGS", "", "1", "", "", "", "N"};
    // Keys before the tested question must be valid answers, such as the "5\r" for the shares on
    // the way to the unit price. In the last case "31" is two menu keys: income, then the choice
    // that principal is included.
    const Case cases[] = {
        {"S1", stockHeader(),
         "1"
         "02/01/93\r",
         10, "ENTER THE NUMBER OF SHARES BOUGHT   "},
        {"S1", stockHeader(),
         "2"
         "02/01/93\r",
         10, "ENTER NUMBER OF SHARES SOLD (ENTER A POSITIVE FIGURE)   "},
        {"S1", stockHeader("MJ CO.", "MJC", "Y"),
         "3"
         "02/01/93\r",
         10, "ENTER SHARES ACQUIRED FROM REINVESTED EARNINGS   "},
        {"S1", stockHeader(),
         "1"
         "02/01/93\r"
         "5\r",
         10, "ENTER THE UNIT PRICE   "},
        {"S1", fund,
         "1"
         "02/01/93\r"
         "5\r"
         "10\r",
         25, "ENTER THE LOAD PERCENTAGE "},
        {"S1", stockHeader(),
         "1"
         "02/01/93\r"
         "5\r"
         "10\r",
         10, "ENTER ANY COMMISSION OR OTHER EXPENSE   "},
        {"S1", stockHeader(),
         "3"
         "02/01/93\r",
         10, "ENTER THE EARNINGS RECEIVED (ALL CASHFLOW IN)  "},
        {"D1", savings,
         "1"
         "02/01/93\r",
         10, "ENTER THE AMOUNT INVESTED   "},
        {"D1", savings,
         "2"
         "02/01/93\r",
         10, "ENTER THE AMOUNT RETURNED (RETURN OF PRINCIPLE ONLY)   "},
        {"D1", savings,
         "31"
         "02/01/93\r"
         "50\r",
         10, "ENTER THE PORTION THAT IS RETURN OF CAPITAL   "},
    };
    for (const Case& c : cases) {
        EntryScenario s;
        s.putInvestment(c.file, c.header, {Purchase});
        // The whole file is kept as bytes, so a change in the header or in the transactions would
        // show.
        const std::string before = s.account(c.file);
        s.startAddingRecords();
        s.keys.line(c.file).type(c.keys);
        s.run();
        ASSERT_TRUE(s.shows(10, c.column, c.prompt)) << c.prompt;
        s.keys.line("12x");
        s.run();
        EXPECT_TRUE(s.shows(11, 1, "?Redo from start")) << c.prompt;
        const unsigned bells = s.screen.bellCount();
        s.keys.line("-1");
        s.run();
        EXPECT_EQ(s.screen.bellCount(), bells + 1) << c.prompt;
        EXPECT_TRUE(s.shows(10, c.column, c.prompt)) << c.prompt;
        // Some questions take this figure and others refuse it, for instance a load above 100 or a
        // portion above the cash flow of 50. The file must be the same either way, since no
        // confirmation has been given.
        s.keys.line("1e30");
        s.run();
        EXPECT_EQ(s.account(c.file), before) << c.prompt;
    }
}

TEST(EnterTransactions, OneMeansAnErrorAndStoresNothing) {
    EntryScenario s;
    s.putInvestment("S1", stockHeader(), {Purchase});
    addToS1(s);
    // The empty line answers the commission, and the final "1" is typed at the confirmation. It
    // drops the whole entry and returns to the classification menu.
    s.keys.type("1").line("02/01/93").line("50").line("11").line("").type("1");
    s.run();
    EXPECT_TRUE(s.screenHas("TRANSACTION CLASSIFICATION MENU"));
    EXPECT_TRUE(holds(s, "S1", {Purchase}));
    s.keys.type("M");  // leaves an investment that has transactions as it is
    s.run();
    EXPECT_TRUE(s.onAccountMasterMenu());
    EXPECT_TRUE(holds(s, "S1", {Purchase}));
}

// A wrong key costs only an Enter: the question can then be answered, in lower case too. The
// record confirmed before it stays stored.
TEST(EnterTransactions, MoreEntriesFollowOnYAndAnyOtherKeyIsAnInputError) {
    EntryScenario s;
    s.putInvestment("S1", stockHeader(), {Purchase});
    addToS1(s);
    s.keys.type("1").line("02/01/93").line("50").line("11").line("").enter().type("X");
    s.run();
    EXPECT_TRUE(s.shows(12, 10, "INPUT ERROR - PRESS ENTER.? "));
    s.keys.enter().type("y");
    s.run();
    EXPECT_TRUE(s.screenHas("TRANSACTION CLASSIFICATION MENU"));
    s.keys.type("2").line("03/01/93");
    s.run();
    // Number 3, because the purchase stored a moment ago already counts.
    EXPECT_TRUE(s.shows(7, 10, "  3"));
    s.keys.line("20").line("12").line("").enter();
    s.run();
    EXPECT_TRUE(holds(
        s, "S1", {Purchase, transaction("02/01/93", 50, 11, 0, 0), transaction("03/01/93", -20, 12, 0, 0)}));
}

TEST(EnterTransactions, TheFirstTransactionMustBuyOrSellShort) {
    EntryScenario s;
    // The file has its header but no transactions, so the next record is number 1.
    s.putInvestment("S1", stockHeader(), {});
    addToS1(s);
    s.keys.type("3");  // income first
    s.run();
    EXPECT_TRUE(s.shows(10, 10, "The first transaction can not be income.  Use '1' at the menu."));
    EXPECT_TRUE(s.shows(12, 34, "press any key"));
    // Income is turned away at the menu itself. An expense gets through the menu and is refused
    // only after its date and amount, and that ends the entries.
    s.keys.enter().type("4").line("01/15/93").line("9");
    s.run();
    EXPECT_TRUE(s.showedDuringPause(10, 10, "RECORD NUMBER 1 MUST BE A PURCHASE OR A SHORT SALE"));
    EXPECT_TRUE(s.onAccountMasterMenu());
    EXPECT_TRUE(holds(s, "S1", {}));
    // Seven header records of 40 characters and nothing after them: neither attempt left a partial
    // record.
    EXPECT_EQ(s.account("S1").size(), 7u * 40);
}

// The portfolio follows the entries that change holdings or cost, with the
// last price typed as the market price; cash income leaves it alone.
TEST(EnterTransactions, ThePortfolioIsRecordedAgainOnlyWhenHoldingsOrCostChanged) {
    {
        EntryScenario s;
        s.putInvestment("S1", stockHeader(), {Purchase});
        // PTF is filled beforehand in both halves, so that "left alone" and "recorded again" can
        // be told apart.
        s.putInAccount("PTF", encodePortfolioRecord(stalePortfolioRecord()));
        addToS1(s);
        s.keys.type("3").line("03/01/93").line("120").enter().type("N");
        s.run();
        EXPECT_TRUE(s.onAccountMasterMenu());
        EXPECT_EQ(s.account("PTF"), encodePortfolioRecord(stalePortfolioRecord()));
    }
    {
        EntryScenario s;
        s.putInvestment("S1", stockHeader(), {Purchase});
        s.putInAccount("PTF", encodePortfolioRecord(stalePortfolioRecord()));
        addToS1(s);
        // A purchase changes the holdings, 100 + 50 = 150, and its price of 12 serves as the
        // market price. The portfolio can be recorded without a further question.
        s.keys.type("1").line("02/01/93").line("50").line("12").line("").enter().type("N");
        s.run();
        EXPECT_TRUE(s.onAccountMasterMenu()) << "the price just typed is taken, none is asked";
        const PortfolioRecord recorded = decodePortfolioRecord(s.account("PTF"));
        EXPECT_EQ(recorded.holdings, 150);
        EXPECT_EQ(recorded.currentPrice, 12);
    }
}

// F1 is pressed at the menu for a second entry. The first record is stored by then and must reach
// the portfolio, although the entries were not ended with "N".
TEST(EnterTransactions, F1AfterAStoredRecordRecordsToThePortfolio) {
    EntryScenario s;
    s.startCreation();
    s.keys.type("1");
    typeHeader(s.keys, HeaderAnswers{});
    s.keys.enter().type("1").line("01/15/93").line("100").line("10").line("15").enter().type("Y");
    s.keys.fkey(1);
    s.run();
    EXPECT_TRUE(s.showedDuringPause(10, 15, "RECORDS TO PORTFOLIO IF VALUE IS CHANGED"));
    EXPECT_TRUE(holds(s, "S1", {Purchase}));
    EXPECT_EQ(s.account("SNM"), "1 ");
    // Leaving with "N" would use the 10 just typed. After F1 the price has to be asked for.
    EXPECT_TRUE(s.screenHas("INPUT THE CURRENT MARKET PRICE")) << "no last price after F1";
}

// Built anew on each call, so a caller can insert into its copy to form the expected list.
std::vector<Transaction> twoTransactions() { return {Purchase, transaction("02/01/93", 50, 12, 10, 0)}; }

// F3, F4 and F7 leave the entries too: what was stored is recorded to the
// portfolio first, as F1 does, and then the key goes where it leads.
TEST(EnterTransactions, AnEscapeKeyAfterAStoredRecordRecordsToThePortfolioFirst) {
    for (const int key : {3, 4, 7}) {
        EntryScenario s;
        s.startCreation();
        s.keys.type("1");
        typeHeader(s.keys, HeaderAnswers{});
        s.keys.enter().type("1").line("01/15/93").line("100").line("10").line("15").enter().type("Y");
        s.keys.fkey(key);
        s.run();
        ASSERT_TRUE(s.screenHas("INPUT THE CURRENT MARKET PRICE")) << "F" << key;
        // 11 differs from the purchase price of 10, so the check below shows that the price came
        // from this answer.
        s.keys.line("11");
        s.run();
        // F4 leads to the investment list, F3 to the note pad, F7 to the calculator.
        EXPECT_TRUE(key == 4   ? s.screenHas("INVESTMENT") && !s.onAccountMasterMenu()
                    : key == 3 ? s.screenHas("NOTE PAD MENU")
                               : s.screenHas("CALCULATOR"))
            << "F" << key << " goes where it leads\n"
            << s.screen.dump();
        EXPECT_FALSE(s.screenHas("INPUT THE CURRENT MARKET PRICE")) << "F" << key;
        const PortfolioRecord recorded = decodePortfolioRecord(s.account("PTF"));
        EXPECT_EQ(recorded.fileName, "S1") << "F" << key;
        EXPECT_EQ(recorded.holdings, 100) << "F" << key;
        EXPECT_EQ(recorded.currentPrice, 11) << "F" << key;
    }
    // Entries that changed nothing to record leave at once.
    EntryScenario s;
    s.putInvestment("S1", stockHeader(), {Purchase});
    addToS1(s);
    // Only income was entered, so neither holdings nor cost changed. F3 goes straight to the note
    // pad, and no PTF is created.
    s.keys.type("3").line("02/01/93").line("50").enter().type("Y").fkey(3);
    s.run();
    EXPECT_TRUE(s.screenHas("NOTE PAD MENU"));
    EXPECT_FALSE(s.inAccount("PTF"));
}

// The place is given by record number alone, with 0 meaning before the first. The number of the
// new record is the answer plus 1.
TEST(EnterTransactions, AnInsertionGoesAfterTheGivenTransaction) {
    EntryScenario s;
    s.putInvestment("S1", stockHeader(), twoTransactions());
    const std::string header = s.account("S1").substr(0, 7 * 40);
    s.startAddingRecords();
    // F8 at the file question turns the addition into an insertion and must come before the file
    // name.
    s.keys.fkey(8).line("S1");
    s.run();
    EXPECT_TRUE(s.shows(10, 19, "INSERT THE RECORD AFTER WHAT RECORD NUMBER "));
    const unsigned bells = s.screen.bellCount();
    // Four refusals, one bell each: 3 is beyond the two records there are, -1 is below 0, 0.5 is
    // not a whole number, and 1e30 is far out of range.
    s.keys.line("3").line("-1").line("0.5").line("1e30");
    s.run();
    EXPECT_EQ(s.screen.bellCount(), bells + 4);
    EXPECT_TRUE(s.shows(10, 19, "INSERT THE RECORD AFTER WHAT RECORD NUMBER "));
    s.keys.line("0").type("3");  // the new record is the first: no income
    s.run();
    EXPECT_TRUE(s.shows(10, 10, "The first transaction can not be income.  Use '1' at the menu."));
    s.keys.enter().type("1").line("01/02/93");
    s.run();
    EXPECT_TRUE(s.shows(7, 10, "  1"));
    s.keys.line("10").line("9").line("1").enter();
    s.run();
    EXPECT_TRUE(holds(s, "S1", {transaction("01/02/93", 10, 9, 1, 0), Purchase, twoTransactions()[1]}));
    // The transactions move but the 280 header characters must not. The temporary file must also
    // be gone once the insertion is done.
    EXPECT_EQ(s.account("S1").substr(0, 7 * 40), header);
    EXPECT_FALSE(s.inAccount("TempFile"));
    EXPECT_TRUE(s.screenHas("INPUT THE CURRENT MARKET PRICE")) << "one insertion, then the recording";
}

// A disk that fails at each step of storing the record in turn: the
// investment-file trap reports it, and the file holds either what it held or
// that and the whole new record. The steps are the changes of the disk, or
// every access (reads and changes of directory too).
void storeUnderFaults(bool insert, FaultyDrive::Counted counted) {
    // Called for both ways of storing, adding at the end and inserting after record 1, because
    // either must survive a failure at any step.
    const Transaction added = transaction("03/01/93", 30, 13, 2, 0);
    testing::forEachFaultStepAfresh(
        [&](long step) {
            // Everything is built again for each step, so a failure never meets a file that an
            // earlier one left behind.
            EntryScenario s;
            s.putInvestment("S1", stockHeader(), twoTransactions());
            s.startAddingRecords();
            if (insert) s.keys.fkey(8);
            s.keys.line("S1");
            if (insert) s.keys.line("1");
            s.keys.type("1").line("03/01/93").line("30").line("13").line("2");
            s.run();
            EXPECT_TRUE(s.shows(10, 10, "IF YOU MADE AN ERROR PRESS 1: IF NOT PRESS ENTER"));
            // Counting starts only now, with the confirmation waiting. Step 1 is thus the first
            // access of the storing itself, not one made while the file was set up or read.
            s.drive.count(counted);
            s.drive.failAt(step);
            s.keys.enter();
            s.run();
            // Asked before the failing is switched off. It must be off for the checks below, which
            // read the file themselves.
            const bool faulted = s.drive.faultHappened();
            s.drive.failAt(0);
            std::vector<Transaction> after = twoTransactions();
            // Inserting after record 1 puts the new one at index 1, between the two existing
            // records. Otherwise it goes at the end.
            after.insert(insert ? after.begin() + 1 : after.end(), added);
            EXPECT_TRUE(holds(s, "S1", twoTransactions()) || holds(s, "S1", after));
            EXPECT_EQ(s.account("S1").substr(0, 40), padded("MJ CO.", 40));
            // The step lay beyond the last access, so the storing ran undisturbed. Now only the
            // complete new list will do, and true reports that no later step is worth trying.
            if (!faulted) {
                EXPECT_TRUE(holds(s, "S1", after));
                return true;
            }
            // The message passes during a pause and the program goes back to the introductory
            // menu, so it is looked for among what was shown meanwhile.
            EXPECT_TRUE(s.showedDuringPause(1, 1, "UNKNOWN ERROR"));
            EXPECT_TRUE(s.screenHas("INTRODUCTORY MENU"));
            return false;
        },
        200);
}

TEST(EnterTransactions, AFailingDiskLeavesTheFileAsItWasOrWithTheWholeNewRecord) {
    // Four sweeps in all. Counting every access also makes reads and directory changes fail, which
    // the count of changes passes over.
    for (const auto counted : {FaultyDrive::Counted::Changes, FaultyDrive::Counted::EveryAccess}) {
        storeUnderFaults(false, counted);
        storeUnderFaults(true, counted);
    }
}

}  // namespace
}  // namespace quorbit
