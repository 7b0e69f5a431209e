/*
 * Walks the subportfolio menu through listing, renaming and removing by feeding keys and reading
 * back the screen and the LIMITED file. SubportfolioScenario builds account 1 on disk and makes
 * its directory current; openMenu() starts at the menu itself, enterAccountMasterMenu() one menu
 * higher. After that keys() and line() queue input and run until the program waits again, so
 * checks between them see the dialogue where it stopped. The list is mostly compared as raw bytes,
 * which covers order, padding and stray records at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "accounts/data/account_store.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/subportfolio_list.h"
#include "investments/subportfolio_menu.h"
#include "shell/return_dispatcher.h"
#include "tests/platform/fault_loop.h"
#include "tests/support/scenario.h"

namespace quorbit {
namespace {

using testing::Scenario;

constexpr const char* Limited = "FOLIO/ACNT1/LIMITED";

using testing::limitedOf;

// Codes 1, 4 and 2, in that order.
const std::vector<Subportfolio> ThreeSubportfolios = {
    {"RETIREMENT", "41G"},
    {"COLLEGE FUND FOR THE TWINS", "34B"},
    {"HOUSE", "22M"},
};

// A price of zero also makes netInvested zero, which gives the removal test its investment without
// a price. riskCode decides which subportfolio holds the record.
PortfolioRecord stock(const std::string& riskCode, float holdings, float price) {
    PortfolioRecord record;
    record.investmentName = "MJ CO.";
    record.holdings = holdings;
    record.netInvested = holdings * price;
    record.enteredPrice = price;
    record.currentPrice = price;
    record.typeCode = 83;
    record.fileName = "S1";
    record.riskCode = riskCode;
    record.ticker = "MJC";
    return record;
}

// Account 1 open, with its subportfolio list and portfolio.
struct SubportfolioScenario {
    explicit SubportfolioScenario(const std::vector<Subportfolio>& list = ThreeSubportfolios,
                                  const std::vector<PortfolioRecord>& portfolio = {}) {
        s.folio().accounts({"FAMILY TRUST"}).write(Limited, limitedOf(list));
        if (!portfolio.empty()) s.folio().portfolio(1, portfolio);
        s.drive.changeDirectory("\\FOLIO\\ACNT1");
    }

    // Mode code 20 sends the dispatcher to the account master menu.
    void enterAccountMasterMenu() {
        s.app.state.modeCode = 20;
        s.runFrom(returnDispatcher);
    }
    void openMenu() { s.runFrom(subportfolioMenuScreen); }
    // Types without Enter, for menus and questions that act on a single key; line() adds the Enter
    // that names and closing prompts need.
    void keys(const std::string& typed) {
        s.keys.type(typed);
        s.run();
    }
    void line(const std::string& typed) {
        s.keys.line(typed);
        s.run();
    }

    bool atAccountMasterMenu() const { return s.shows(5, 31, "ACCOUNT MASTER MENU"); }
    // Names come back padded with spaces to 40 characters, so a comparison with a short name has
    // to add them. A tail shorter than a record is left out.
    std::vector<Subportfolio> list() const {
        std::vector<Subportfolio> result;
        const std::string bytes = s.readFile(Limited);
        for (std::size_t at = 0; at + SubportfolioRecordLength <= bytes.size();
             at += SubportfolioRecordLength)
            result.push_back(
                decodeSubportfolio(std::string_view(bytes).substr(at, SubportfolioRecordLength)));
        return result;
    }

    Scenario s;
};

std::string boxRow(const std::string& inside) { return "\xB3" + inside + "\xB3"; }

// Builds a list line as the screen shows it: four spaces, the digit and a space make 6 characters,
// filled to 11, then the name filled to 40. That is 51 between the two bars, 53 columns in all.
std::string rowOf(int code, const std::string& name) {
    std::string inside = "   " + std::string(" ") + std::to_string(code) + " ";
    inside.resize(11, ' ');
    std::string field = name;
    field.resize(SubportfolioNameLength, ' ');
    return boxRow(inside + field);
}

TEST(SubportfolioMenu, ListsTheSubportfoliosInTheOrderOfTheFile) {
    SubportfolioScenario t;
    t.openMenu();
    EXPECT_TRUE(t.s.shows(9, 18, "FOR LIST OF SUB PORTFOLIOS ----------- PRESS 1"));
    EXPECT_EQ(t.s.at(9, 18).bg, 1) << "the bar starts on 1";

    // How the list looks is in its expected screen; it keeps the file's order.
    t.keys("1");
    // List lines start on row 8, one row a record. The codes 1, 4, 2 in that order show that the
    // menu does not sort them.
    EXPECT_TRUE(t.s.shows(8, 14, rowOf(1, "RETIREMENT")));
    EXPECT_TRUE(t.s.shows(9, 14, rowOf(4, "COLLEGE FUND FOR THE TWINS")));
    EXPECT_TRUE(t.s.shows(10, 14, rowOf(2, "HOUSE")));

    t.line("");
    EXPECT_TRUE(t.atAccountMasterMenu());
    EXPECT_EQ(t.s.readFile(Limited), limitedOf(ThreeSubportfolios));
}

TEST(SubportfolioMenu, AnEmptyOrMissingListDrawsAnEmptyBox) {
    SubportfolioScenario t(std::vector<Subportfolio>{});
    std::filesystem::remove(t.s.hostPath(Limited));
    t.openMenu();
    // Enter takes the choice under the bar, which starts on 1.
    t.s.keys.enter();
    t.s.run();
    EXPECT_TRUE(t.s.shows(7, 14, "\xC3"));
    // Without records the bottom border moves up to row 8, where the first line would stand.
    EXPECT_TRUE(t.s.shows(8, 14, "\xC0" + std::string(51, '\xC4') + "\xD9"));
    EXPECT_TRUE(t.s.shows(10, 30, " PRESS ENTER FOR MENU "));
    EXPECT_FALSE(t.s.fileExists(Limited)) << "looking at the list makes no file";
}

// Only the nine codes can be in the list; a file with more records than
// that shows the first nine and keeps the box on the screen.
TEST(SubportfolioMenu, AnOverlongListShowsItsFirstNine) {
    // Thirty lines from row 8 would end on row 37, far below a 25-row screen. Nine end on row 16,
    // which leaves room for the border on 17 and the question on 19.
    std::vector<Subportfolio> list;
    for (int n = 1; n <= 30; ++n)
        list.push_back({"NUMBER " + std::to_string(n), "4" + std::to_string(n % 10) + "G"});
    SubportfolioScenario t(list);
    t.openMenu();
    t.keys("3");
    EXPECT_TRUE(t.s.shows(16, 14, rowOf(9, "NUMBER 9")));
    EXPECT_TRUE(t.s.shows(17, 14, "\xC0"));
    EXPECT_TRUE(t.s.shows(19, 21, "WHAT SUBPORTFOLIO DO YOU WISH TO ERASE?"));
}

// Enabled once F2 on the account master menu opens this menu.
TEST(SubportfolioMenu, F2OnTheAccountMasterMenuOpensIt) {
    SubportfolioScenario t;
    t.enterAccountMasterMenu();
    ASSERT_TRUE(t.atAccountMasterMenu());
    t.s.keys.fkey(2);
    t.s.run();
    EXPECT_TRUE(t.s.shows(9, 18, "FOR LIST OF SUB PORTFOLIOS ----------- PRESS 1"));
    t.keys("1");
    EXPECT_TRUE(t.s.shows(8, 14, rowOf(1, "RETIREMENT")));
    EXPECT_TRUE(t.s.shows(9, 14, rowOf(4, "COLLEGE FUND FOR THE TWINS")));
    EXPECT_TRUE(t.s.shows(10, 14, rowOf(2, "HOUSE")));
    t.line("");
    EXPECT_TRUE(t.atAccountMasterMenu());
}

TEST(SubportfolioMenu, MAndF1LeadBackToTheAccountMasterMenu) {
    struct Case {
        const char* name;
        std::function<void(ScriptedKeyboard&)> keys;
    };
    // The keys before F1 lead to the question: 2 opens the rename, 2 and 4 its name field, 3 the
    // removal. The Enter queued after F1 would confirm the name ABC if the abort were missed, and
    // the unchanged list shows that it was not.
    const std::vector<Case> cases = {
        {"M on the menu", [](ScriptedKeyboard& k) { k.type("m"); }},
        {"F1 on the menu", [](ScriptedKeyboard& k) { k.fkey(1); }},
        {"F1 at the rename question", [](ScriptedKeyboard& k) { k.type("2").fkey(1); }},
        {"F1 while the new name is typed", [](ScriptedKeyboard& k) { k.type("24ABC").fkey(1).enter(); }},
        {"F1 at the erase question", [](ScriptedKeyboard& k) { k.type("3").fkey(1); }},
    };
    for (const Case& c : cases) {
        SubportfolioScenario t;
        t.openMenu();
        c.keys(t.s.keys);
        t.s.run();
        EXPECT_TRUE(t.atAccountMasterMenu()) << c.name;
        EXPECT_EQ(t.s.readFile(Limited), limitedOf(ThreeSubportfolios)) << c.name;
    }
}

TEST(SubportfolioMenu, RenameGivesTheChosenSubportfolioANewNameAndKeepsItsCode) {
    SubportfolioScenario t;
    t.openMenu();
    t.keys("2");
    EXPECT_TRUE(t.s.shows(13, 27, " RENAME WHAT SUBPORTFOLIO "));
    EXPECT_TRUE(t.s.shows(15, 39, "   "));
    EXPECT_EQ(t.s.at(15, 39), (Cell{' ', 15, 3}));
    EXPECT_EQ(t.s.screen.cursorRow(), 15);
    EXPECT_EQ(t.s.screen.cursorColumn(), 40);

    // Keys that are not a code 1 to 9 are passed over without a sound.
    const unsigned bells = t.s.screen.bellCount();
    // 0 and / come just before 1 in the character set, so they test the lower limit of the range.
    t.s.keys.type("x0/ ").press(Key::extended(scan::Down));
    t.keys("4");
    EXPECT_EQ(t.s.screen.bellCount(), bells);
    EXPECT_TRUE(t.s.shows(10, 23, "ENTER THE NEW NAME FOR THE PORTFOLIO"));
    EXPECT_TRUE(t.s.shows(8, 14, std::string(53, ' '))) << "the screen was cleared";
    // The field runs from column 21 to 60, the 40 characters a name may have.
    EXPECT_EQ(t.s.at(12, 21), (Cell{' ', 15, 3}));
    EXPECT_EQ(t.s.at(12, 60), (Cell{' ', 15, 3}));

    // The comma has to stay in the name. The two spaces typed at the end merge with the padding of
    // the record, and the code 34B is carried over untouched.
    t.line("EMERGENCY, RAINY DAY  ");
    EXPECT_TRUE(t.atAccountMasterMenu());
    EXPECT_EQ(t.s.readFile(Limited),
              limitedOf({ThreeSubportfolios[0], {"EMERGENCY, RAINY DAY", "34B"}, ThreeSubportfolios[2]}));
}

TEST(SubportfolioMenu, ANewNameOfMoreThanFortyCharactersStartsTheRenameAgain) {
    SubportfolioScenario t;
    t.openMenu();
    t.keys("21");
    const unsigned bells = t.s.screen.bellCount();
    // One character too many returns to the choice of subportfolio, not to the name field, and
    // nothing is written.
    t.line(std::string(41, 'A'));
    EXPECT_EQ(t.s.screen.bellCount(), bells + 1);
    EXPECT_TRUE(t.s.shows(8, 14, rowOf(1, "RETIREMENT"))) << "the listing again";
    EXPECT_TRUE(t.s.shows(13, 27, " RENAME WHAT SUBPORTFOLIO "));
    EXPECT_EQ(t.s.readFile(Limited), limitedOf(ThreeSubportfolios));

    // Key 2 means code 2, which is HOUSE, the third record, and not the second line of the list.
    t.keys("2");
    t.line(std::string(40, 'B'));
    EXPECT_TRUE(t.atAccountMasterMenu());
    EXPECT_EQ(t.list()[2].name, std::string(40, 'B'));
    EXPECT_EQ(t.list()[0].name, ThreeSubportfolios[0].name + std::string(30, ' '));
}

TEST(SubportfolioMenu, RenamingACodeNotInTheListSaysSoForThreeSeconds) {
    SubportfolioScenario t;
    t.openMenu();
    // 2 opens the rename, and 7 is a valid code that no record has. The message is gone once the
    // pause ends, so the check looks at what was shown during the pause.
    t.keys("27");
    EXPECT_TRUE(t.s.showedDuringPause(17, 25, "THE SUBPORTFOLIO DOES NOT EXIST"));
    EXPECT_EQ(t.s.clock.secondsPaused(), 3);
    EXPECT_TRUE(t.atAccountMasterMenu());
    EXPECT_EQ(t.s.readFile(Limited), limitedOf(ThreeSubportfolios));
}

TEST(SubportfolioMenu, RemovingTheMiddleSubportfolioKeepsTheOthersInOrder) {
    // The stock sits under code 1, so it must not block the removal of code 4.
    SubportfolioScenario t(ThreeSubportfolios, {stock("41G", 10, 5)});
    t.openMenu();
    t.keys("34");
    EXPECT_TRUE(t.s.shows(15, 17, " THE SUBPORTFOLIO HAS BEEN REMOVED FROM THE LIST"));
    EXPECT_TRUE(t.s.shows(17, 26, "PRESS ENTER FOR MASTER MENU ? "));
    EXPECT_EQ(t.s.readFile(Limited), limitedOf({ThreeSubportfolios[0], ThreeSubportfolios[2]}));
    EXPECT_FALSE(t.s.fileExists("FOLIO/ACNT1/TEMP"));
    t.line("");
    EXPECT_TRUE(t.atAccountMasterMenu());
}

TEST(SubportfolioMenu, RemovalDependsOnWhatThePortfolioStillHoldsUnderTheCode) {
    struct Case {
        const char* name;
        std::vector<PortfolioRecord> portfolio;
        char key;
        bool removed;
    };
    // Code 4 is looked for in the second place of the risk code: 44G counts, 41G and 3/G do not.
    // Even then the record blocks the removal only with both holdings and a price: 10 at 5 does, 0
    // at 5 and 10 at 0 do not. A deleted record does not count either.
    const std::vector<Case> cases = {
        {"a priced investment holds it", {stock("3/G", 5, 1), stock("44G", 10, 5)}, '4', false},
        {"an investment of another subportfolio", {stock("41G", 10, 5)}, '4', true},
        {"a fully sold stock keeps its code", {stock("44G", 0, 5)}, '4', true},
        {"an investment without a price", {stock("44G", 10, 0)}, '4', true},
        {"a deleted record", {deletedRecord(stock("44G", 10, 5))}, '4', true},
    };
    for (const Case& c : cases) {
        SubportfolioScenario t(ThreeSubportfolios, c.portfolio);
        // Taken before the menu opens, because the portfolio must keep its bytes whether the
        // removal is done or refused.
        const std::string portfolio = t.s.readFile("FOLIO/ACNT1/PTF");
        t.openMenu();
        const unsigned bells = t.s.screen.bellCount();
        t.keys(std::string("3") + c.key);
        if (c.removed) {
            EXPECT_EQ(t.list().size(), 2u) << c.name;
            EXPECT_TRUE(t.s.shows(15, 17, " THE SUBPORTFOLIO HAS BEEN REMOVED FROM THE LIST")) << c.name;
        } else {
            EXPECT_EQ(t.s.readFile(Limited), limitedOf(ThreeSubportfolios)) << c.name;
            EXPECT_EQ(t.s.screen.bellCount(), bells + 1) << c.name;
            EXPECT_TRUE(t.s.shows(15, 22, " CAN NOT REMOVE A SUBPORTFOLIO FROM  ")) << c.name;
            EXPECT_TRUE(t.s.shows(16, 22, " THE LIST IF IT CONTAINS INVESTMENTS ")) << c.name;
            EXPECT_TRUE(t.s.shows(18, 26, " PRESS ENTER FOR MASTER MENU ")) << c.name;
            EXPECT_EQ(t.s.at(15, 22).bg, 3) << c.name;
        }
        EXPECT_EQ(t.s.readFile("FOLIO/ACNT1/PTF"), portfolio) << c.name;
        EXPECT_FALSE(t.s.fileExists("FOLIO/ACNT1/TEMP")) << c.name;
        t.line("");
        EXPECT_TRUE(t.atAccountMasterMenu()) << c.name;
    }
}

TEST(SubportfolioMenu, TheEraseQuestionRingsForAnythingButACode) {
    SubportfolioScenario t;
    t.openMenu();
    t.keys("3");
    EXPECT_TRUE(t.s.shows(13, 21, "WHAT SUBPORTFOLIO DO YOU WISH TO ERASE?"));
    const unsigned bells = t.s.screen.bellCount();
    // Four wrong keys, a, 0, / and Down, ring four times. The 9 is a valid code and rings nothing,
    // although no such subportfolio exists. The rename question passes over such keys in silence.
    t.s.keys.type("a0/").press(Key::extended(scan::Down));
    t.keys("9");
    EXPECT_EQ(t.s.screen.bellCount(), bells + 4);
    EXPECT_TRUE(t.s.showedDuringPause(15, 25, "THE SUB PORTFOLIO DOES NOT EXIST"));
    EXPECT_EQ(t.s.clock.secondsPaused(), 3);
    EXPECT_TRUE(t.atAccountMasterMenu());
    EXPECT_EQ(t.s.readFile(Limited), limitedOf(ThreeSubportfolios));
}

// A disk failure at any step of a rename or a removal shows the error and
// goes back to the account master menu; the list is the old one or the new
// one, never a mix. The steps run out where the account master menu starts
// (its own failures end elsewhere).
TEST(SubportfolioMenu, AFailureAtAnyStepLeavesTheListWhole) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;  // given one after the other until the error shows
        std::string after;
    };
    const std::vector<Case> cases = {
        {"rename",
         {"2", "2", "NEW HOUSE\r"},
         limitedOf({ThreeSubportfolios[0], ThreeSubportfolios[1], {"NEW HOUSE", "22M"}})},
        {"remove", {"3", "1", "\r"}, limitedOf({ThreeSubportfolios[1], ThreeSubportfolios[2]})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fault is set in a fresh scenario before the menu opens, so steps count from there.
        // Returning true means that the run went through without showing the error, which ends the
        // loop; false asks for the next step.
        const long steps = testing::forEachFaultStepAfresh([&](long step) {
            SubportfolioScenario t(ThreeSubportfolios, {stock("44G", 10, 5)});
            t.s.drive.failAt(step);
            t.openMenu();
            // Stays true after the error has left the screen, since it looks at what was shown
            // during a pause.
            auto failed = [&] { return t.s.showedDuringPause(10, 33, "UNKNOWN ERROR"); };
            // Once the error has shown, further keys would go to the account master menu, so the
            // rest are held back.
            for (const std::string& chunk : c.keys)
                if (!failed()) t.keys(chunk);
            const std::string limited = t.s.readFile(Limited);
            if (!failed()) {
                EXPECT_EQ(limited, c.after);
                return true;
            }
            EXPECT_TRUE(t.atAccountMasterMenu());
            // A fault late in the action may come after the new list is in place, so either
            // content is right; anything between them is not.
            EXPECT_TRUE(limited == limitedOf(ThreeSubportfolios) || limited == c.after);
            return false;
        });
        // Guards against a loop that passes after hardly any failing steps.
        EXPECT_GT(steps, 2);
    }
}

}  // namespace
}  // namespace quorbit
