/*
 * Checks the report on currency investments, whose transactions hold amounts of money and no unit
 * price, as it appears on the screen. Most tests write an investment file, then go through the
 * account master menu with "4", "1" and the file name and answer the report's questions; the last
 * one sets the program state itself and calls the report directly. Rows and columns are counted
 * from 1 on the screen, while the list of rows is indexed from 0.
 */
#include <gtest/gtest.h>

#include "reports/investment_report.h"
#include "tests/reports/report_fixture.h"
#include "tests/support/screen_picture.h"

namespace quorbit {
namespace {

using testing::deal;
using testing::ReportScenario;

// The "3" is the investment type, which brings up the mortgage question. "MORTGAGED" is only the
// comment text of the header: the question is asked all the same, and the answer typed decides the
// figures.
const std::vector<std::string> HouseHeader{"HOUSE ON ELM STREET", "BOTH", "3", "", "MORTGAGED", "", "N"};

TEST(CurrencyReport, FixedCurrencyWholeScreen) {
    ReportScenario t;
    t.investment("D1", {"CITY SAVINGS", "JOINT", "1", "", "", "", "N"},
                 {deal(1000, 0, 10, 0), deal(-200, 0, 0, 0, "03/01/93"), deal(0, 0, 0, 35, "04/01/93")});
    t.s.keys.type("4").type("1").line("d1");
    t.startAtAccountMasterMenu();
    EXPECT_SCREEN(t.s.screen, "reports/screens/currency_report_fixed");
    // The minus sign and the digit on the next row share the background 15 but differ in their
    // other colour, 4 against 0.
    EXPECT_EQ(t.s.at(16, 74), (Cell{'-', 4, 15}));
    EXPECT_EQ(t.s.at(17, 75), (Cell{'2', 0, 15}));
}

TEST(CurrencyReport, PropertyMortgagedOrNot) {
    struct Case {
        const char* what;
        std::vector<std::string> answers;  // mortgage, purchase prices
        unsigned bells;
        int firstRow;  // a mortgage takes a row more
        std::vector<std::string> summary;
    };
    // Both cases put in 20,000 plus 3,000 of expense and estimate 120,000. With a mortgage on a
    // price of 100,000, the equity is 20,000 + 20,000 = 40,000, the gain 40,000 - 23,000 = 17,000
    // and the appreciation 20,000 / 100,000 = 20%. Without one, the equity is 120,000, the gain
    // 97,000 and the appreciation 100,000 / 20,000 = 500%.
    const std::vector<Case> cases{
        {"mortgaged, a purchase price of 0 refused",
         {"1", "0", "100000"},
         1,
         16,
         {"ESTIMATED VALUE   120,000.00           THE PRESENT VALUE-EQUITY       40,000.00",
          "WITHDRAWN               0.00           THE GAIN(-LOSS)AFTER COMM.     17,000.00",
          "THE APPRECIATION       20.00%          THE GAIN(-LOSS)AFTER INCOME    17,000.00"}},
        {"not mortgaged",
         {""},
         0,
         15,
         {"ESTIMATED VALUE   120,000.00           THE PRESENT VALUE-EQUITY      120,000.00",
          "WITHDRAWN               0.00           THE GAIN(-LOSS)AFTER COMM.     97,000.00",
          "THE APPRECIATION      500.00%          THE GAIN(-LOSS)AFTER INCOME    97,000.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportScenario t;
        t.investment("P1", HouseHeader, {deal(20000, 0, 3000, 0)});
        t.s.keys.type("4").type("1").line("p1");
        t.startAtAccountMasterMenu();
        EXPECT_TRUE(t.s.shows(7, 19, "YOU ARE DEALING WITH -- HOUSE ON ELM STREET"));
        EXPECT_TRUE(t.s.shows(12, 7, "IF THIS IS MORTGAGED REAL PROPERTY PRESS 1, OTHERWISE PRESS ENTER? "));
        for (const std::string& answer : c.answers) t.s.keys.line(answer);
        // The estimated value is the last answer, asked for after the mortgage questions in both
        // cases.
        t.s.keys.line("120000");
        t.more();
        EXPECT_EQ(t.bells(), c.bells);
        const std::vector<std::string> rows = t.rows();
        // The first row is a screen row: 16 becomes index 15, and three rows are taken from there.
        // The row above it must be blank.
        EXPECT_EQ(std::vector<std::string>(rows.begin() + c.firstRow - 1, rows.begin() + c.firstRow + 2),
                  c.summary);
        EXPECT_EQ(rows[static_cast<std::size_t>(c.firstRow - 2)], "");
    }
}

TEST(CurrencyReport, PausesBeforeTheNinthRow) {
    for (const auto& [transactions, pauses] : {std::pair{8, 0}, std::pair{9, 1}, std::pair{18, 2}}) {
        ReportScenario t;
        t.investment("D2", {"MONEY MARKET", "", "1", "", "", "", "Y"},
                     std::vector<Transaction>(static_cast<std::size_t>(transactions), deal(100, 0, 0, 0)));
        t.s.keys.type("4").type("1").line("D2");
        t.startAtAccountMasterMenu();
        int seen = 0;
        // Each key ends one pause, so the number of turns is the number of pauses. Finding
        // "WITHDRAWN" afterwards shows that the report went on to its summary.
        while (t.screenHas("PRESS ANY KEY TO CONTINUE")) {
            ++seen;
            t.s.keys.type(" ");
            t.more();
        }
        EXPECT_EQ(seen, pauses) << transactions;
        EXPECT_TRUE(t.screenHas("WITHDRAWN")) << transactions;
    }
}

TEST(CurrencyReport, ViewerOfTheHeaderForACreation) {
    // Mode code 2: the header of a currency investment being created, with
    // no mortgage question.
    ReportScenario t;
    t.investment("P1", HouseHeader, {deal(20000, 0, 3000, 0)});
    t.s.app.state.investmentFileName = "P1";
    t.s.app.state.investmentTypeDigit = "3";
    t.s.app.state.modeCode = 2;
    // No key is queued, so the report must return by itself. The file does hold a transaction,
    // which makes the missing "REC." heading a real check that only the header is shown.
    t.startDialogue(screenInvestmentReport);
    ASSERT_TRUE(t.returned);
    EXPECT_TRUE(t.s.shows(1, 11, "HOUSE ON ELM STREET"));
    EXPECT_TRUE(t.s.shows(3, 1, "COMMENT - MORTGAGED"));
    EXPECT_FALSE(t.screenHas("MORTGAGED REAL PROPERTY"));
    EXPECT_FALSE(t.screenHas("REC."));
}

}  // namespace
}  // namespace quorbit
