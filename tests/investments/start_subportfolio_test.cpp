/*
 * Drives the question that names a new subportfolio, checking the screen, the LIMITED file and the
 * handover. StartScenario lays out a used screen and a list, start() runs the dialogue until it
 * waits for a key or is done, and line() answers it. A jump to an empty screen follows the
 * dialogue, so transferred() tells a finished one from one still asking.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "investments/data/subportfolio_list.h"
#include "investments/start_subportfolio.h"
#include "platform/errors.h"
#include "tests/support/scenario.h"

namespace quorbit {
namespace {

using testing::Scenario;

constexpr const char* Limited = "FOLIO/ACNT1/LIMITED";

using testing::limitedOf;

// The second character of a risk code is the subportfolio's own code, here 1 and 4. A risk code
// whose second digit is already in the list is not new.
const std::vector<Subportfolio> TwoSubportfolios = {{"RETIREMENT", "41G"}, {"COLLEGE", "34B"}};

// The header entry at its risk code, in account 1: rows 7 to 16 still show
// what the risk code question left there. The dialogue runs alone and hands
// over when it is done.
struct StartScenario {
    // A null list writes no LIMITED file, for an account without subportfolios. The colours 14 on
    // 9 are what the dialogue must restore at its end, and the rows of X make the exact reach of
    // its blanking visible.
    explicit StartScenario(const std::vector<Subportfolio>* list = &TwoSubportfolios) {
        std::filesystem::create_directory(s.hostPath("FOLIO/ACNT1"));
        if (list) s.writeFile(Limited, limitedOf(*list));
        s.drive.changeDirectory("\\FOLIO\\ACNT1");
        s.screen.setColours(14, 9);
        for (int row = 7; row <= 16; ++row) {
            s.screen.locate(row, 1);
            s.screen.write(std::string(80, 'X'));
        }
    }
    // goTo is reached once startSubportfolio has returned; while the name is still awaited,
    // transferred() stays false.
    void start(const std::string& riskCode) {
        s.runScreen([riskCode](App& app) {
            startSubportfolio(app, riskCode);
            goTo(ScreenFn{});
        });
    }
    void line(const std::string& typed) {
        s.keys.line(typed);
        s.run();
    }
    bool blank(int row, int column, int width) const { return s.shows(row, column, std::string(width, ' ')); }

    Scenario s;
};

TEST(StartSubportfolio, ANewCodeAsksForTheNameAndAddsItToTheList) {
    StartScenario t;
    t.start("52S");
    ASSERT_FALSE(t.s.transferred());
    EXPECT_TRUE(t.s.shows(7, 17, " YOU ARE STARTING A NEW SUBPORTFOLIO CATEGORY "));
    EXPECT_EQ(t.s.at(7, 17), (Cell{' ', 0, 4}));
    EXPECT_TRUE(t.s.shows(10, 26, "ENTER THE SUBPORTFOLIO NAME "));
    EXPECT_EQ(t.s.at(10, 26), (Cell{'E', 14, 9}));
    // What the risk code question left is blanked; what lies beside it stays.
    EXPECT_TRUE(t.blank(8, 14, 51) && t.blank(9, 7, 66) && t.blank(13, 38, 4) && t.blank(16, 28, 26));
    // Columns 20 to 59 are the name field, 40 wide. The blanked stretches beside it are 6 to 19
    // and 60 to 72, so the X at 5 and at 73 must survive.
    EXPECT_TRUE(t.blank(12, 6, 14) && t.blank(12, 60, 13));
    EXPECT_TRUE(t.s.shows(8, 13, "X") && t.s.shows(8, 65, "X") && t.s.shows(12, 5, "X") &&
                t.s.shows(12, 73, "X"));
    EXPECT_TRUE(t.s.shows(13, 37, "X") && t.s.shows(13, 42, "X") && t.s.shows(16, 27, "X") &&
                t.s.shows(16, 54, "X"));
    EXPECT_EQ(t.s.at(12, 20), (Cell{' ', 15, 3}));
    EXPECT_EQ(t.s.at(12, 59), (Cell{' ', 15, 3}));
    EXPECT_EQ(t.s.at(12, 60).bg, 9);
    EXPECT_EQ(t.s.screen.cursorRow(), 12);
    EXPECT_EQ(t.s.screen.cursorColumn(), 20);

    // The comma belongs to the name and must not split it.
    t.line("GROWTH, AGGRESSIVE");
    EXPECT_TRUE(t.s.transferred());
    EXPECT_EQ(t.s.readFile(Limited),
              limitedOf({TwoSubportfolios[0], TwoSubportfolios[1], {"GROWTH, AGGRESSIVE", "52S"}}));
    EXPECT_TRUE(t.blank(7, 17, 50)) << "the banner is gone";
    EXPECT_EQ(t.s.at(7, 17).bg, 9);
    EXPECT_EQ(t.s.screen.foreground(), 14);
    EXPECT_EQ(t.s.screen.background(), 9);
}

TEST(StartSubportfolio, CodesOutsideANewSubportfolioAskNothing) {
    // 4 and 4/G have no digit in second place; 41G, 31B and 24M have 1 or 4 there, both listed
    // already. The first digit plays no part: 31B itself is not in the list, yet it asks nothing.
    for (const char* code : {"4", "4/G", "41G", "31B", "24M"}) {
        StartScenario t;
        const std::string screen = t.s.screen.dump();
        t.start(code);
        EXPECT_TRUE(t.s.transferred()) << code;
        EXPECT_EQ(t.s.keys.readCount(), 0) << code;
        EXPECT_EQ(t.s.screen.dump(), screen) << code;
        EXPECT_EQ(t.s.readFile(Limited), limitedOf(TwoSubportfolios)) << code;
    }
}

TEST(StartSubportfolio, TheFirstSubportfolioOfAnAccountMakesTheList) {
    StartScenario t(nullptr);
    t.start("4/G");
    EXPECT_TRUE(t.s.transferred());
    EXPECT_FALSE(t.s.fileExists(Limited)) << "no subportfolio, no list";

    StartScenario first(nullptr);
    first.start("79D");
    // An empty name is accepted and still makes a record.
    first.line("");
    EXPECT_TRUE(first.s.transferred());
    EXPECT_EQ(first.s.readFile(Limited), limitedOf({{"", "79D"}}));
}

TEST(StartSubportfolio, ANameOfMoreThanFortyCharactersIsAskedAgain) {
    StartScenario t;
    t.start("16T");
    const unsigned bells = t.s.screen.bellCount();
    // Typed from column 20, the 41st character lands on column 60, one past the field, so that
    // cell has to return to the normal colours as well.
    t.line(std::string(41, 'A'));
    EXPECT_FALSE(t.s.transferred());
    EXPECT_EQ(t.s.screen.bellCount(), bells + 1);
    EXPECT_TRUE(t.blank(12, 20, 60)) << "the field and what ran past it are blank again";
    EXPECT_EQ(t.s.at(12, 60), (Cell{' ', 14, 9}));
    EXPECT_EQ(t.s.at(12, 20), (Cell{' ', 15, 3}));
    EXPECT_EQ(t.s.screen.cursorColumn(), 20);
    EXPECT_EQ(t.s.readFile(Limited), limitedOf(TwoSubportfolios));

    t.line(std::string(40, 'B'));
    EXPECT_TRUE(t.s.transferred());
    EXPECT_EQ(t.s.readFile(Limited),
              limitedOf({TwoSubportfolios[0], TwoSubportfolios[1], {std::string(40, 'B'), "16T"}}));
}

// The dialogue has no error trap of its own: a failure goes to the trap of
// the header entry, and the list is left as it was.
TEST(StartSubportfolio, AFailureReachesTheCallerAndLeavesTheList) {
    for (long step = 1; step <= 2; ++step) {
        StartScenario t;
        t.s.drive.failAt(step);
        // The answer is queued before the start, because the exception comes out of start() itself
        // and leaves no later chance to type.
        t.s.keys.line("NEW ONE");
        EXPECT_THROW(t.start("52S"), FileError) << step;
        EXPECT_TRUE(t.s.drive.faultHappened()) << step;
        EXPECT_EQ(t.s.readFile(Limited), limitedOf(TwoSubportfolios)) << step;
    }
}

}  // namespace
}  // namespace quorbit
