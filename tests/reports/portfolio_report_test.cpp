/*
 * Runs the portfolio report on the screen from the account master menu and checks what the user
 * sees, key by key. A test writes the account's files, queues the keys for the menus, starts the
 * scenario and then reads the screen; further keys are queued before each call of more, which
 * carries on from where the program was waiting. The tests cover the listing, its pauses, the
 * breakdown and risk chart behind it, and the ways back to the master menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "investments/data/subportfolio_list.h"
#include "reports/portfolio_selection.h"
#include "tests/reports/report_fixture.h"
#include "tests/support/screen_picture.h"

namespace quorbit {
namespace {

using testing::ReportScenario;

PortfolioRecord held(std::string file, std::string name, float holdings, float price, float netInvested,
                     std::string risk = "4") {
    // The fixture makes the record; only the two values that these tests vary are set here. The
    // default risk code has no second character, so the record is in no subportfolio.
    PortfolioRecord r = ReportScenario::held(std::move(file), std::move(name), holdings, price);
    r.netInvested = netInvested;
    r.riskCode = std::move(risk);
    return r;
}

// Worth 1,200, 985 and 120,000, together 122,185 against 22,020 invested.
const std::vector<PortfolioRecord> ThreeInvestments{
    held("S1", "ACME WIDGETS", 100, 12, 1020),
    held("B2", "CITY BONDS", 10, 98.5f, 1000),
    held("P1", "HOUSE ON ELM STREET", 20000, 6, 20000),
};

// Choice 4, 2, the portfolio kind and the exclusion.
void screenPortfolio(ReportScenario& t, const std::string& kind, const std::string& exclusion) {
    // The keys are only queued here, in the order the menus ask for them. With exclusion "3" the
    // caller has to add the subportfolio's key afterwards.
    t.s.keys.type("4").type("2").type(kind).type(exclusion);
}

TEST(PortfolioReport, ThreeInvestmentsWholeScreen) {
    ReportScenario t;
    t.portfolio(ThreeInvestments);
    screenPortfolio(t, "0", "1");
    t.startAtAccountMasterMenu();
    EXPECT_SCREEN(t.s.screen, "reports/screens/portfolio_report");
    // The first digit of the gain, 122,185 less 22,020 or 100,165.00: ten characters ending in
    // column 79 begin in column 70.
    EXPECT_EQ(t.s.at(14, 70), (Cell{'1', 0, 15}));
    EXPECT_EQ(t.s.at(9, 5), (Cell{'A', 14, 9}));
    EXPECT_EQ(t.s.at(2, 80), (Cell{' ', 14, 9}));
    // Taken while the report is on the screen and compared at the end, since viewing must leave
    // the account's files as they were.
    const std::string files = t.accountFiles();
    t.s.keys.type(" ").type("1");
    t.more();
    EXPECT_SCREEN(t.s.screen, "reports/screens/portfolio_breakdown");
    // Back at the breakdown menu; "M" leads to the account master menu.
    t.s.keys.type(" ").type("m");
    t.more();
    EXPECT_TRUE(t.onAccountMasterMenu());
    EXPECT_EQ(t.accountFiles(), files);
}

TEST(PortfolioReport, GainColourAndPercentageLine) {
    struct Case {
        const char* what;
        std::string kind;
        float netInvested;
        std::uint8_t colour;
        std::string gain;
        bool percentageLine;
    };
    const std::vector<Case> cases{
        {"no gain", "1", 1000, 0, "0.00", true},
        {"a cent lost", "1", 1000.01f, 4, "-0.01", true},
        {"all kinds", "0", 900, 0, "100.00", false},
        {"nothing invested", "1", 0, 0, "1,000.00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportScenario t;
        t.portfolio({held("S1", "ACME WIDGETS", 100, 10, c.netInvested)});
        screenPortfolio(t, c.kind, "1");
        t.startAtAccountMasterMenu();
        // The gain stands right-aligned in columns 67 to 79, so its leading blanks are cut off
        // before comparing. The holding is worth 1,000 throughout, which makes 1,000.01 invested a
        // loss of one cent and turns the colour from 0 to 4.
        const std::string gain = t.s.text(12, 67, 13);
        EXPECT_EQ(gain.substr(gain.find_first_not_of(' ')), c.gain);
        EXPECT_EQ(t.s.at(12, 79).fg, c.colour);
        EXPECT_EQ(t.s.at(12, 79).bg, 15);
        EXPECT_EQ(t.s.at(12, 80), (Cell{' ', 14, 9}));
        EXPECT_EQ(t.s.shows(13, 1, "PERCENTAGE GAIN OR -LOSS"), c.percentageLine);
    }
    ReportScenario t;
    t.portfolio({held("B1", "CITY BONDS", 10, 110, 1000)});
    screenPortfolio(t, "2", "1");
    t.startAtAccountMasterMenu();
    // 10 bonds at 110 are worth 1,100, a gain of 100 on 1,000. Label, blanks and figure fill all
    // 80 columns.
    EXPECT_TRUE(t.s.shows(13, 1, "PERCENTAGE GAIN OR -LOSS" + std::string(45, ' ') + "     10.00%"));
}

TEST(PortfolioReport, PausesAfterEveryTenLines) {
    // Twenty listed lines pause before the eleventh; a record not listed
    // after the twentieth still gets its pause.
    for (const bool skippedAtTheEnd : {false, true}) {
        std::vector<PortfolioRecord> records;
        for (int n = 1; n <= 20; ++n) records.push_back(held("D" + std::to_string(n), "SAVINGS", 10, 1, 10));
        if (skippedAtTheEnd) records.push_back(held("S99", "SOLD", 0, 1, 0));
        ReportScenario t;
        t.portfolio(records);
        screenPortfolio(t, "0", "1");
        t.startAtAccountMasterMenu();
        std::vector<std::string> lastBeforePause;
        // The limit of four rounds ends the test if the report never reaches its totals. At each
        // pause the row above the cursor holds the last record listed, with its file name from
        // column 36.
        for (int pauses = 0; pauses < 4 && !t.screenHas("PORTFOLIO GAIN"); ++pauses) {
            ASSERT_TRUE(t.screenHas("PRESS ANY KEY TO CONTINUE"));
            lastBeforePause.push_back(t.s.text(t.s.screen.cursorRow() - 1, 36, 3));
            t.s.keys.type(" ");
            t.more();
        }
        EXPECT_EQ(lastBeforePause, skippedAtTheEnd ? (std::vector<std::string>{"D10", "D20"})
                                                   : (std::vector<std::string>{"D10"}));
    }
}

TEST(PortfolioReport, OneSubportfolio) {
    ReportScenario t;
    t.s.writeFile("FOLIO/ACNT7/LIMITED",
                  encodeSubportfolio({"RETIREMENT", "31G"}) + encodeSubportfolio({"COLLEGE FUND", "52G"}));
    // The second character of the risk code links a record to the list: only S2 has key 2, that of
    // COLLEGE FUND. It keeps its record number 2 although it is the first line shown, and the rule
    // for the totals follows directly in row 10.
    t.portfolio({held("S1", "ACME WIDGETS", 100, 12, 1020, "41G"), held("S2", "BETA CORP", 10, 5, 50, "52G"),
                 held("S3", "GAMMA INC", 10, 5, 50, "5/G")});
    screenPortfolio(t, "0", "3");
    t.startAtAccountMasterMenu();
    EXPECT_TRUE(t.s.shows(12, 20, " WHAT SUBPORTFOLIO DO YOU WISH TO SCREEN? "));
    EXPECT_EQ(t.s.at(12, 20), (Cell{' ', 15, 0}));
    EXPECT_EQ(t.s.at(14, 39), (Cell{' ', 15, 3}));
    EXPECT_EQ(t.s.screen.cursorRow(), 14);
    EXPECT_EQ(t.s.screen.cursorColumn(), 40);
    EXPECT_TRUE(t.s.screen.cursorVisible());
    t.s.keys.type("2");
    t.more();
    // "COLLEGE FUND", twelve characters, centred on column 38.
    EXPECT_TRUE(t.s.shows(2, 32, "COLLEGE FUND "));
    EXPECT_TRUE(t.s.shows(4, 74, "SUB"));
    EXPECT_TRUE(t.s.shows(9, 1, " 2  BETA CORP"));
    EXPECT_TRUE(t.s.shows(10, 1, std::string(52, ' ') + "\xC4"));
}

TEST(PortfolioReport, NothingToShow) {
    struct Case {
        const char* what;
        std::string exclusion;
        bool removalHint;
    };
    for (const Case& c : {Case{"no portfolio file", "1", false}, Case{"an empty subportfolio", "3", true}}) {
        SCOPED_TRACE(c.what);
        ReportScenario t;
        screenPortfolio(t, "0", c.exclusion);
        // The subportfolio is asked for only with exclusion "3"; with "1" this key would be left
        // over for a later prompt.
        if (c.exclusion == "3") t.s.keys.type("4");
        t.startAtAccountMasterMenu();
        EXPECT_TRUE(t.s.shows(10, 25, "THE PORTFOLIO HAS NO INVESTMENTS"));
        EXPECT_EQ(t.s.shows(12, 6, " THE SUBPORTFOLIO SHOULD BE REMOVED FROM THE LIST OF SUBPORTFOLIOS. "),
                  c.removalHint);
        EXPECT_TRUE(t.s.shows(15, 27, "PRESS ENTER FOR MASTER MENU "));
        t.s.keys.enter();
        t.more();
        EXPECT_TRUE(t.onAccountMasterMenu());
        // Looking for files that don't exist must not create them.
        EXPECT_FALSE(t.s.fileExists("FOLIO/ACNT7/PTF"));
        EXPECT_FALSE(t.s.fileExists("FOLIO/ACNT7/LIMITED"));
    }
}

TEST(PortfolioReport, TheChartOfRisksEndsTheReport) {
    ReportScenario t;
    t.portfolio(
        {held("S1", "ACME WIDGETS", 100, 12, 1020, "4"), held("B2", "CITY BONDS", 10, 98.5f, 1000, "2")});
    screenPortfolio(t, "1", "1");
    // The blank ends the pause after the listing and "2" picks the risk chart from the breakdown
    // menu.
    t.s.keys.type(" ").type("2");
    t.startAtAccountMasterMenu();
    // Only the listed stock is in the chart's figures.
    EXPECT_TRUE(t.screenHas("CHART OF RISK PERCENTAGES"));
    EXPECT_TRUE(t.screenHas("1,200.00"));
    EXPECT_FALSE(t.screenHas("985.00"));
}

TEST(PortfolioReport, BreakdownByClassOnlyOfTheWholePortfolio) {
    ReportScenario t;
    t.portfolio(ThreeInvestments);
    screenPortfolio(t, "1", "1");
    // The same keys as for the breakdown of the whole portfolio; kind "1" alone brings the
    // refusal.
    t.s.keys.type(" ").type("1");
    t.startAtAccountMasterMenu();
    EXPECT_TRUE(t.s.shows(10, 6, "BREAKDOWN IS AVAILABLE ONLY IF 'ALL CLASSIFICATIONS' WAS SELECTED"));
    t.s.keys.enter();
    t.more();
    EXPECT_TRUE(t.onAccountMasterMenu());
}

TEST(PortfolioReport, RecordNumbersKeepTheNameInItsColumn) {
    // The name starts in column 5, so the number may take four characters at most: three digits
    // give up the blank in front and four digits both blanks.
    EXPECT_EQ(recordNumberText(7), " 7 ");
    EXPECT_EQ(recordNumberText(42), " 42 ");
    EXPECT_EQ(recordNumberText(396), "396 ");
    EXPECT_EQ(recordNumberText(1234), "1234");
}

TEST(PortfolioReport, F3IsTheNotePadAndF7IsOff) {
    ReportScenario t;
    t.portfolio(ThreeInvestments);
    screenPortfolio(t, "0", "1");
    // F7 is only a key here: it ends the pause like any other.
    t.s.keys.fkey(7);
    t.startAtAccountMasterMenu();
    EXPECT_TRUE(t.screenHas("PORTFOLIO BREAKDOWN MENU"));
    EXPECT_FALSE(t.screenHas("CALCULATOR"));
    // Pressed at the breakdown menu. From the note pad, "5" leads straight to the portfolio menu,
    // so only the kind and the exclusion are typed again, without the "4" and "2" before them.
    t.s.keys.fkey(3);
    t.more();
    EXPECT_TRUE(t.screenHas("NOTE PAD MENU"));
    EXPECT_EQ(t.s.screen.windowTop(), 1);
    // The note pad's view of the portfolio is the report again.
    t.s.keys.type("5");
    t.more();
    EXPECT_TRUE(t.screenHas("PORTFOLIO MENU"));
    t.s.keys.type("0").type("1");
    t.more();
    EXPECT_TRUE(t.s.shows(9, 1, " 1  ACME WIDGETS"));
}

TEST(ScreeningMenu, ShowsTheAccountAndMLeadsStraightBack) {
    ReportScenario t;
    t.s.keys.type("4");
    t.startAtAccountMasterMenu();
    EXPECT_SCREEN(t.s.screen, "reports/screens/screening_menu");
    EXPECT_EQ(t.s.at(23, 12), (Cell{' ', 15, 3}));
    t.s.keys.type("m");
    t.more();
    EXPECT_TRUE(t.onAccountMasterMenu());
    EXPECT_EQ(t.s.printer.bytes(), "");

    // The printing menu's "M" leaves before the printer is asked for.
    t.s.keys.type("5").type("m");
    t.more();
    EXPECT_TRUE(t.onAccountMasterMenu());
    // Even the set-up, the first thing a printed report sends, must not have gone out.
    EXPECT_EQ(t.s.printer.bytes(), "");
}

}  // namespace
}  // namespace quorbit
