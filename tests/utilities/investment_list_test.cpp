/*
 * Checks which portfolio records the investment list shows, how it pages and prompts, and how it
 * hands back an answer or leaves for another screen. The row rules are tested directly through
 * isListed; the rest drives the real screen with typed keys. Most of those tests write a portfolio
 * and queue keys before starting the dialogue, which runs until it waits for more input. The
 * screen can then be examined, and further keys followed by run() carry the same dialogue on. The
 * fixture's returned flag tells a list that came back to its caller from one still waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "shell/console.h"
#include "tests/utilities/investment_list_fixture.h"
#include "utilities/investment_list.h"

namespace quorbit {
namespace {

using testing::InvestmentScenario;
using Records = std::vector<PortfolioRecord>;

// Stands among the odd numbers below because every ordered comparison with it is false, so a price
// or holdings check can go a different way than it would for a real number.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Gives a record that passes the row rules by default, with holdings of 10 and a price of 5, so a
// case needs to spell out only what it changes.
PortfolioRecord held(const std::string& fileName, const std::string& name = "INVESTMENT") {
    return InvestmentScenario::held(fileName, name);
}

// Takes the record by value, so the changes go into a copy and one base record can serve several
// cases.
PortfolioRecord with(PortfolioRecord r, float holdings, float enteredPrice, float currentPrice) {
    r.holdings = holdings;
    r.enteredPrice = enteredPrice;
    r.currentPrice = currentPrice;
    return r;
}

// Dereferences the lookup result unchecked. Pass only '0' to '4', because other choices give a
// null pointer.
const InvestmentListKind& kindOf(char choice) { return *investmentListKindOf(choice); }

// Most cases differ from a listed record in one respect, so a failure points at one rule. Holdings
// are judged by size without sign: 0.00099 and -0.00099 count as sold out, while 0.0011 and the
// short position of -10 are listed. The price rules depend on the type: a fixed investment needs
// no entered price, and an appreciable one also needs a current price, which a stock does not.
TEST(InvestmentListRows, SkipPlaceholdersSoldOutAndUnpricedInvestmentsAndOtherKinds) {
    PortfolioRecord deleted = deletedRecord(held("S1"));
    PortfolioRecord noType = held("S1");
    // With its type code cleared, the record still appears in the list of all kinds but no longer
    // matches the stock list, although its file name starts with S.
    noType.typeCode = 0;
    const struct {
        const char* what;
        PortfolioRecord record;
        char kind;
        bool listed;
    } cases[] = {
        {"a stock held", held("S1"), '0', true},
        {"a stock in the stock list", held("S1"), '1', true},
        {"a stock in the bond list", held("S1"), '2', false},
        {"a bond in the bond list", held("B1"), '2', true},
        {"a fixed investment in its list", held("D1"), '3', true},
        {"an appreciable investment in its list", held("P1"), '4', true},
        {"an appreciable investment in the fixed list", held("P1"), '3', false},
        {"a name starting with 9", held("S1", "9 RESERVED"), '0', false},
        {"a 9 later in the name", held("S1", "ACME 9"), '0', true},
        {"a stock without an entered price", with(held("S1"), 10, 0, 5), '0', false},
        {"a bond without an entered price", with(held("B1"), 10, 0, 5), '0', false},
        {"a fixed investment without an entered price", with(held("D1"), 10, 0, 1), '0', true},
        {"holdings of 0.00099", with(held("S1"), 0.00099f, 5, 5), '0', false},
        {"holdings of -0.00099", with(held("S1"), -0.00099f, 5, 5), '0', false},
        {"holdings of 0.0011", with(held("S1"), 0.0011f, 5, 5), '0', true},
        {"a short position", with(held("S1"), -10, 5, 5), '0', true},
        {"an appreciable investment without a current price", with(held("P1"), 10, 5, 0), '0', false},
        {"a stock without a current price", with(held("S1"), 10, 5, 0), '0', true},
        {"a deleted record", deleted, '0', false},
        {"a record of no type, held", noType, '0', true},
        {"a record of no type in the stock list", noType, '1', false},
    };
    for (const auto& c : cases) EXPECT_EQ(isListed(c.record, kindOf(c.kind)), c.listed) << c.what;
}

TEST(InvestmentListRows, OnlyTheFiveMenuChoicesAreListKinds) {
    for (const char choice : {'0', '1', '2', '3', '4'})
        EXPECT_EQ(investmentListKindOf(choice)->choice, choice);
    // A null result is how the lookup reports a choice that is not a list, including M, which the
    // list's menu handles separately.
    for (const char choice : {'M', '5', '\0', ' '}) EXPECT_EQ(investmentListKindOf(choice), nullptr);
}

// The list of the portfolio started on its own, with the keys given.
void startList(InvestmentScenario& t, const Records& records, float modeCode, std::string_view keys) {
    // The portfolio, the mode and the keys must be in place before the dialogue starts, because it
    // runs at once until it needs a key that is not there.
    t.portfolio(records);
    t.s.app.state.modeCode = modeCode;
    t.s.keys.type(keys);
    // The lambda keeps a reference to the scenario and may still be waiting when this function
    // ends, so the scenario must outlive every later run(). The answer is parked in
    // investmentName, where listAnswer reads it; investmentFileName is set by the list itself.
    t.startDialogue([&t](App& app) { t.s.app.state.investmentName = showInvestmentList(app); });
}
std::string listAnswer(const InvestmentScenario& t) { return t.s.app.state.investmentName; }

TEST(InvestmentList, ShowsTheKindChosenUnderItsTitleInABox) {
    // One record of each kind and a second stock, so a wrong filter shows up as a missing or an
    // extra name, and the order of the portfolio is checked too.
    const Records mixed = {held("S1", "ACME"), held("B2", "CITY BOND"), held("D3", "SAVINGS"),
                           held("P4", "HOUSE"), held("S5", "GLOBEX")};
    const struct {
        char choice;
        const char* title;
        std::vector<std::string> names;
    } cases[] = {
        {'0', "    LIST OF ALL INVESTMENT FILE NAMES", {"S1", "B2", "D3", "P4", "S5"}},
        {'1', "   LIST OF STOCK INVESTMENT FILE NAMES", {"S1", "S5"}},
        {'2', "    LIST OF BOND INVESTMENT FILE NAMES", {"B2"}},
        {'3', "   FIXED CURRENCY INVESTMENT FILE NAMES", {"D3"}},
        {'4', "APPRECIABLE CURRENCY INVESTMENT FILE NAMES", {"P4"}},
    };
    // Each choice gets a fresh scenario, since the previous list is still waiting at its prompt.
    for (const auto& c : cases) {
        InvestmentScenario t;
        startList(t, mixed, 0, std::string(1, c.choice));
        EXPECT_TRUE(t.s.shows(4, 21, c.title)) << c.choice;
        EXPECT_EQ(t.listedFileNames(), c.names) << c.choice;
    }
}

// The box and its rows are in the expected screens of the lists.
TEST(InvestmentList, ThePromptFollowsAShortListAndAnyKeyEndsIt) {
    InvestmentScenario t;
    // Mode 0 only displays, so the prompt asks for Enter and no file name is stored. Three rows
    // put it at row 11 + 3 = 14.
    startList(t, {held("S1", "ACME"), held("S12", "GLOBEX INDUSTRIES"), held("S3", "INITECH")}, 0, "1");
    EXPECT_TRUE(t.s.shows(14, 36, "PRESS ENTER "));
    t.s.keys.enter();
    t.s.run();
    EXPECT_TRUE(t.returned);
    EXPECT_EQ(t.s.app.state.investmentFileName, "");
}

// The prompt row is 11 plus the number of rows: 11 for none, 14 for three, 25 for fourteen.
// Fifteen would give 26, below the screen, so from there on the prompt stands at row 24. A full
// page of 16 with nothing after it must show this final prompt and not the one that offers more.
TEST(InvestmentList, TheLastPromptStandsBelowTheRowsUntilTheyReachRow24) {
    const struct {
        int listed;
        int promptRow;
    } cases[] = {{0, 11}, {3, 14}, {14, 25}, {15, 24}, {16, 24}};
    for (const auto& c : cases) {
        Records records;
        for (int n = 1; n <= c.listed; ++n) records.push_back(held("S" + std::to_string(n)));
        InvestmentScenario t;
        startList(t, records, 1, "1");
        EXPECT_TRUE(t.s.shows(c.promptRow, 20, "ENTER THE FILE NAME AND PRESS ENTER ")) << c.listed;
        EXPECT_EQ(t.listedFileNames().size(), static_cast<std::size_t>(c.listed));
    }
}

// 17 investments to list, among records that are not listed.
Records seventeenAmongOthers() {
    // Makes 23 records in all. Placeholders follow stocks 5, 10 and 15, stocks without an entered
    // price follow 7 and 14, and a deleted record follows 16. That last one sits right at the page
    // end, so the list must look past it to find that a seventeenth row is still to come.
    Records records;
    for (int n = 1; n <= 17; ++n) {
        records.push_back(held("S" + std::to_string(n), "STOCK " + std::to_string(n)));
        if (n % 5 == 0) records.push_back(held("S9" + std::to_string(n / 5), "9 PLACEHOLDER"));
        if (n % 7 == 0) records.push_back(with(held("S8" + std::to_string(n / 7)), 3, 0, 4));
        if (n == 16) records.push_back(deletedRecord(held("S99")));
    }
    return records;
}

// Both ends are included, so equal bounds give one name.
std::vector<std::string> stockNames(int from, int to) {
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n) names.push_back("S" + std::to_string(n));
    return names;
}

TEST(InvestmentList, SeventeenInvestmentsFillAPageOf16AndOneRowOnTheNext) {
    InvestmentScenario t;
    startList(t, seventeenAmongOthers(), 0, "0");
    // The first page holds 16 listed rows, not 16 records: the unlisted ones between them take up
    // no room.
    EXPECT_EQ(t.listedFileNames(), stockNames(1, 16));
    EXPECT_TRUE(t.s.shows(24, 36, "PRESS ENTER "));
    EXPECT_FALSE(t.returned);
    t.s.keys.enter();
    t.s.run();
    EXPECT_EQ(t.listedFileNames(), stockNames(17, 17));
    EXPECT_TRUE(t.s.shows(4, 21, "    LIST OF ALL INVESTMENT FILE NAMES"));
    // The second page starts again at row 7, and the box closes directly under its single row, at
    // row 8. Its prompt stays at row 24 instead of moving up to row 12, as it would for a list of
    // one row.
    EXPECT_TRUE(t.s.shows(7, 18, "\xB3 S17  STOCK 17"));
    EXPECT_EQ(t.s.at(8, 18).ch, 0xC0);
    EXPECT_TRUE(t.s.shows(24, 36, "PRESS ENTER "));
    EXPECT_FALSE(t.returned);
    t.s.keys.enter();
    t.s.run();
    EXPECT_TRUE(t.returned);
}

// A file name typed at a page end is taken as the answer without showing the rest. It is typed in
// lower case here and comes back in capitals, both as the return value and in the shared state.
TEST(InvestmentList, InAnEntryModeANameTypedAtAPageEndEndsTheList) {
    InvestmentScenario t;
    startList(t, seventeenAmongOthers(), 4, "0");
    EXPECT_TRUE(t.s.shows(24, 20, "ENTER THE FILE NAME - PRESS ENTER FOR MORE "));
    t.s.keys.line("s5");
    t.s.run();
    EXPECT_TRUE(t.returned);
    EXPECT_EQ(listAnswer(t), "S5");
    EXPECT_EQ(t.s.app.state.investmentFileName, "S5");
}

TEST(InvestmentList, InAnEntryModeAnythingElseAtAPageEndShowsTheNextPage) {
    InvestmentScenario t;
    startList(t, seventeenAmongOthers(), 4, "0");
    // Q1 is not accepted as a file name, so at a page end it counts as a request for more and is
    // dropped.
    t.s.keys.line("Q1");
    t.s.run();
    EXPECT_EQ(t.listedFileNames(), stockNames(17, 17));
    EXPECT_TRUE(t.s.shows(24, 20, "ENTER THE FILE NAME AND PRESS ENTER "));
    // Under the last page any answer ends the list.
    t.s.keys.line("X");
    t.s.run();
    EXPECT_TRUE(t.returned);
    EXPECT_EQ(listAnswer(t), "X");
}

// Enter alone takes the menu's default, and the bond in the portfolio shows that this is the stock
// list, not the list of all kinds.
TEST(InvestmentList, TheMenuStartsOnStocks) {
    InvestmentScenario t;
    startList(t, {held("S1"), held("B2")}, 0, "\r");
    EXPECT_EQ(t.listedFileNames(), (std::vector<std::string>{"S1"}));
}

TEST(InvestmentList, MOnItsMenuLeavesForTheAccountMasterMenu) {
    InvestmentScenario t;
    t.portfolio({held("S1")});
    t.s.keys.type("M");
    // Choosing M must not return here. If it did, the text would be written and the wait would
    // hold that screen, so the check for the account master menu would fail.
    t.start([](App& app) {
        showInvestmentList(app);
        writeAt(app, 1, 1, "LIST RETURNED");
        waitForAnyKey(app);
    });
    EXPECT_TRUE(t.onAccountMasterMenu());
    EXPECT_EQ(t.s.drive.currentDirectory(), "C:\\FOLIO\\ACNT7");
}

TEST(InvestmentList, F1IsOffWhileTheListRunsAndOnAgainAfter) {
    InvestmentScenario t;
    // The armed action would clear the screen and escape from the dialogue. If F1 stayed active
    // during the list, the dialogue would not return in the normal way.
    t.s.app.hotKeys.arm(1, HotKeyAction::escape([](App& app) { app.screen().clear(); }));
    const ErrorTrap callers{"CALLER'S TRAP", 3, 3, {}};
    t.s.app.trap = callers;
    // F1 at the wait under the list is just a key that ends it.
    startList(t, {held("S1")}, 0, "1");
    t.s.keys.fkey(1);
    t.s.run();
    EXPECT_TRUE(t.returned);
    // Both the hot key and the error trap belong to the caller, so the list has to put them back
    // as it found them before it returns.
    EXPECT_NE(t.s.app.hotKeys.active(1), nullptr);
    EXPECT_EQ(t.s.app.trap.message, "CALLER'S TRAP");
}

TEST(InvestmentList, AFailureEndsAtTheIntroductoryMenu) {
    // Step 1 opens the account list, step 2 the portfolio.
    for (const long step : {1L, 2L}) {
        // Each step needs its own scenario, because the failure is set for one drive operation
        // counted from the start.
        InvestmentScenario t;
        t.portfolio({held("S1")});
        t.s.keys.type("1");
        t.s.drive.failAt(step);
        t.start([](App& app) {
            showInvestmentList(app);
            writeAt(app, 1, 1, "LIST RETURNED");
            waitForAnyKey(app);
        });
        // The message is gone by the time the menu stands, so it is looked for among the screens
        // kept at pauses.
        EXPECT_TRUE(t.pausedShowing(1, 1, "UNKNOWN ERROR")) << step;
        EXPECT_TRUE(t.onIntroductoryMenu()) << step;
    }
}

// A missing portfolio counts as one without records: the prompt takes its topmost place, row 11,
// and looking must not create the file.
TEST(InvestmentList, WithoutAPortfolioItIsEmptyAndMakesNone) {
    InvestmentScenario t;
    t.s.app.state.modeCode = 0;
    t.s.keys.type("0");
    t.startDialogue([](App& app) { showInvestmentList(app); });
    EXPECT_TRUE(t.listedFileNames().empty());
    EXPECT_TRUE(t.s.shows(11, 36, "PRESS ENTER "));
    EXPECT_FALSE(t.s.fileExists("FOLIO/ACNT7/PTF"));
}

TEST(InvestmentListFromAccountMasterMenu, ShowsTheListThenTheAccountMasterMenu) {
    InvestmentScenario t;
    t.portfolio({held("S1", "ACME")});
    t.s.keys.type("0");
    t.start(investmentListFromAccountMasterMenu);
    EXPECT_EQ(t.listedFileNames(), (std::vector<std::string>{"S1"}));
    // The name starts at column 25 of the first box row, and its character is checked together
    // with its colours.
    EXPECT_EQ(t.s.at(7, 25), (Cell{'A', 14, 9}));
    t.s.keys.enter();
    t.s.run();
    EXPECT_TRUE(t.onAccountMasterMenu());
}

// Records whose numbers and texts are anything the file may hold.
Records oddRecords(std::mt19937& random) {
    const float numbers[] = {0,
                             1,
                             -1,
                             0.0005f,
                             5,
                             NaN,
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             3e38f,
                             83,
                             66,
                             68,
                             80};
    // Draws from the table above, so extremes such as infinities turn up often, which random bit
    // patterns would not ensure.
    auto number = [&] { return numbers[random() % std::size(numbers)]; };
    // Gives 0 to longest characters, each of any byte value, zero bytes and control codes
    // included.
    auto text = [&](std::size_t longest) {
        std::string t(random() % (longest + 1), ' ');
        for (char& c : t) c = static_cast<char>(random() % 256);
        return t;
    };
    // At most 16 records, so even if all are listed they fit on one page and the list waits just
    // once. Both tests below depend on this.
    Records records(random() % 17);
    for (PortfolioRecord& r : records) {
        // A braced list is evaluated from left to right, so the same seed makes the same records
        // with every compiler. Constructor parentheses would not promise that order.
        r = {text(30), number(), number(), number(), number(), number(), text(4), text(9), text(5)};
        // Random text rarely looks like a file name, so about a third of the records get a
        // plausible one to reach the code behind that check.
        if (random() % 3 == 0) r.fileName = "S" + std::to_string(random() % 100);
    }
    return records;
}

TEST(InvestmentList, OddPortfolioRecordsAndAShortFileNeverUpsetIt) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 25; ++round) {
        const Records records = oddRecords(random);
        InvestmentScenario t;
        t.portfolio(records);
        // A part of a record at the end is no record.
        t.s.writeFile("FOLIO/ACNT7/PTF", t.s.readFile("FOLIO/ACNT7/PTF") + std::string(61, '\xFF'));
        t.s.app.state.modeCode = 0;
        // One key picks the list and one Enter ends it. A second wait would leave the dialogue
        // unfinished and fail the assertion below.
        t.s.keys.type("0").enter();
        t.startDialogue([](App& app) { showInvestmentList(app); });
        ASSERT_TRUE(t.returned) << round;
        // The size must be that of the whole records plus the 61 stray bytes, which shows that the
        // list neither trimmed nor extended the file.
        EXPECT_EQ(t.s.readFile("FOLIO/ACNT7/PTF").size(), records.size() * PortfolioRecordLength + 61);
    }
}

TEST(InvestmentList, OddRecordsAreListedOnlyAsTheRowRulesSay) {
    std::mt19937 random(7);
    for (int round = 0; round < 25; ++round) {
        const Records records = oddRecords(random);
        InvestmentScenario t;
        startList(t, records, 0, "0");
        // The expected count is taken from records encoded and decoded again, because the list
        // sees what the file gives back, not the values as first made.
        const auto expected = std::count_if(records.begin(), records.end(), [](const PortfolioRecord& r) {
            return isListed(decodePortfolioRecord(encodePortfolioRecord(r)), kindOf('0'));
        });
        // Rows are counted by the box edge at column 18, since listedFileNames would miss a record
        // whose file name starts with an odd character. Two more rows carry that edge without a
        // record and are subtracted.
        int boxRows = 0;
        for (int row = 1; row <= Screen::Rows; ++row) boxRows += t.s.at(row, 18).ch == 0xB3 ? 1 : 0;
        EXPECT_EQ(boxRows - 2, expected) << round;
    }
}

}  // namespace
}  // namespace quorbit
