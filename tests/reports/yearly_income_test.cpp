/*
 * Checks the yearly income report from the inside out. The first tests call the functions that
 * pick a year, match a type choice and add up a year; the later ones run the whole report over a
 * small portfolio, on screen and on paper. The fixture prepares four investments, two of which
 * belong in the 1994 listing and two of which must stay out. A test may replace the portfolio or
 * its files before it starts the report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/data/yearly_income.h"
#include "reports/yearly_income_report.h"
#include "tests/utilities/investment_list_fixture.h"

namespace quorbit {
namespace {

using testing::InvestmentScenario;

// Just the last two characters of the typed year count, so 1994 and 2094 both match 94. Letters
// give 0, and the blank in "19 5" is passed over to give 5.
TEST(YearlyIncome, AYearMatchesItsPairWhateverTheCenturyAndStyle) {
    const struct {
        const char* typed;
        double year;
    } typedYears[] = {{"1994", 94}, {"2094", 94}, {"19AB", 0}, {"2000", 0}, {"19 5", 5}};
    for (const auto& c : typedYears) EXPECT_EQ(yearToMatch(c.typed), c.year) << c.typed;

    // Styles 1 and 2 have the year in the last pair, style 3 in the first. The TUTORIAL account is
    // the exception: its dates are read with the year last even under style 3. Reading stops at a
    // character that is no digit, so "9A" gives 9, and an empty date gives 0.
    const struct {
        const char* stored;
        char style;
        const char* account;
        double year;
    } dates[] = {
        {"03/01/94", '1', "SMITH", 94},    {"01/03/94", '2', "SMITH", 94}, {"94/03/01", '3', "SMITH", 94},
        {"03/01/94", '3', "TUTORIAL", 94}, {"01/03/9A", '2', "SMITH", 9},  {"", '1', "SMITH", 0},
    };
    for (const auto& c : dates) EXPECT_EQ(yearOfDate(c.stored, c.style, c.account), c.year) << c.stored;
}

// The choice is compared with the first letter of the file name: 1 for S, 2 for B, 3 for D and 4
// for P, while 0 does not restrict the letter. An empty name has no letter to match and is
// refused.
TEST(YearlyIncome, TypeChoicesKeepTheirLetter) {
    const struct {
        char choice;
        const char* file;
        bool kept;
    } cases[] = {{'0', "P3", true},  {'1', "S1", true},  {'1', "B1", false},
                 {'2', "B12", true}, {'3', "D1", true},  {'4', "P9", true},
                 {'4', "S9", false}, {'5', "S1", false}, {'1', "", false}};
    for (const auto& c : cases) EXPECT_EQ(typeChoiceKeeps(c.choice, c.file), c.kept) << c.choice << c.file;
}

// 100 payments of 1,234.56 make 123,456.00, and 100 expenses of 0.01 make 1.00. A float near
// 123,456 moves in steps of almost a cent, so the sums need double precision to stay within these
// tolerances. The 1993 record would add 5 to both if the year were ignored.
TEST(YearlyIncome, SumsKeepEveryCent) {
    std::vector<Transaction> paid(100, Transaction{"06/30/94", 0, 0, 0.01, 1234.56});
    paid.push_back({"06/30/93", 0, 0, 5, 5});
    const YearSums sums = sumYear(paid, 94, '1', "SMITH");
    EXPECT_NEAR(sums.income, 123456.0, 1e-6);
    EXPECT_NEAR(sums.expense, 1.0, 1e-9);
}

// The test framework builds a new object for each test, so the files and the portfolio always
// start from this state.
class YearlyIncomeReport : public ::testing::Test {
protected:
    void SetUp() override {
        t.s.writeSettings('0', '1');
        t.portfolio({InvestmentScenario::held("S1", "ACME STEEL"),
                     InvestmentScenario::held("B2", "CITY BOND"), InvestmentScenario::held("S3", "DUMMY"),
                     InvestmentScenario::held("D4", "SAVINGS")});
        // Income of 150 and an expense of 12 in 1994; a sale at a profit
        // adds nothing; 1993 does not count.
        file("S1", {{"01/15/94", 100, 10, 12, 0},
                    {"03/01/94", 0, 0, 0, 150},
                    {"06/01/94", -50, 20, 0, 0},
                    {"12/31/93", 0, 0, 0, 99}});
        // Only an expense in 1994: not listed, not in the totals.
        file("B2", {{"02/01/94", 10, 100, 20, 0}});
        // The income of 1,000 falls in 1994, yet the expected listing has no line for this
        // holding, named DUMMY, and its totals do not include the amount.
        file("S3", {{"02/01/94", 0, 0, 0, 1000}});
        file("D4", {{"05/05/94", 0, 0, 1.5, 2000.25}});
    }

    // Writes the seven header records first and the transactions after them, replacing a file of
    // the same name. The header name is a plain "NAME", while the report prints "ACME STEEL" and
    // the like, so the listing must take its names from the portfolio.
    void file(const std::string& name, const std::vector<Transaction>& transactions) {
        std::string bytes;
        for (const char* text : {"NAME", "", "4", "", "", "", "N"}) bytes += encodeHeaderRecord(text);
        for (const Transaction& transaction : transactions) bytes += encodeTransaction(transaction);
        t.s.writeFile("FOLIO/ACNT7/" + name, bytes);
    }

    InvestmentScenario t;
};

TEST_F(YearlyIncomeReport, ListsTheInvestmentsWithIncomeAndTheirTotals) {
    t.s.keys.type("1");
    // A year of two digits is refused with a message and asked for again; the next line then
    // answers with four digits and 0 for the type.
    t.s.keys.type("94\r");
    t.s.keys.type("1994\r0");
    t.start(yearlyIncomeReport);
    EXPECT_TRUE(t.pausedShowing(11, 1, "FOUR DIGITS PLEASE"));
    // The totals cover the two listed lines: 12.00 + 1.50 = 13.50 and 150.00 + 2,000.25 =
    // 2,150.25. The expense of 20 in B2 would raise the first to 33.50 if investments without
    // income were counted.
    const std::vector<std::string> expected{
        "",
        "",
        "                     INVESTMENT INCOME REPORT FOR YEAR 1994",
        std::string(80, '\xCD'),
        "     FILE           INVESTMENT                        EXPENSE       INCOME",
        "    \xC4\xC4\xC4\xC4\xC4   " + std::string(30, '\xC4') + "          " + std::string(10, '\xC4') +
            "   " + std::string(10, '\xC4'),
        "     S1     ACME STEEL                                  12.00       150.00",
        "     D4     SAVINGS                                      1.50     2,000.25",
        std::string(52, ' ') + std::string(10, '\xC4') + "   " + std::string(10, '\xC4'),
        "            TOTALS FOR 1994 W/O CLOSEOUTS               13.50     2,150.25",
        "",
        "            TO RETURN TO MASTER MENU PRESS ENTER",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        std::string row = t.s.screen.rowText(static_cast<int>(i + 1));
        row.erase(row.find_last_not_of(' ') + 1);
        EXPECT_EQ(row, expected[i]) << "row " << i + 1;
    }
    EXPECT_TRUE(t.s.shows(25, 24, " PRESS ANY KEY FOR MASTER MENU "));
    EXPECT_EQ(t.s.at(25, 24).bg, 3);
    // Choice 1 is for the screen, so nothing may reach the printer.
    EXPECT_EQ(t.s.printer.bytes(), "");
    t.s.keys.type(" ");
    t.s.run();
    EXPECT_TRUE(t.onAccountMasterMenu());
}

TEST_F(YearlyIncomeReport, APaperCopyHasTheSameLinesAndOneFormFeed) {
    t.s.keys.type("2 1994\r0");
    t.start(yearlyIncomeReport);
    const std::string bytes = t.s.printer.bytes();
    // The first printed line comes before the report and is cut off. All the rest is compared
    // exactly, so a second form feed or a missing one fails.
    const std::string report = bytes.substr(bytes.find("\r\n") + 2);
    // On paper the rules are made of plain '=' and '-', where the screen uses line characters.
    const std::string expected =
        "\r\n\r\n"
        "                     INVESTMENT INCOME REPORT FOR YEAR 1994\r\n"
        "     " +
        std::string(69, '=') +
        "\r\n"
        "     FILE           INVESTMENT                        EXPENSE      INCOME\r\n"
        "     ----   -------------------------------         ---------    ---------\r\n"
        "     S1     ACME STEEL                                  12.00       150.00\r\n"
        "     D4     SAVINGS                                      1.50     2,000.25\r\n" +
        std::string(52, ' ') +
        "---------    ---------\r\n"
        "            TOTALS FOR 1994 W/O CLOSEOUTS               13.50     2,150.25\r\n\f";
    EXPECT_EQ(report, expected);
}

// Fourteen investments with income take the place of the fixture's portfolio, two more than fit
// before the pause. The files of S1 and S3 are overwritten, so that all fourteen count alike.
TEST_F(YearlyIncomeReport, PausesAfterTwelveListedInvestments) {
    std::vector<PortfolioRecord> records;
    for (int n = 1; n <= 14; ++n) {
        const std::string name = "S" + std::to_string(n);
        records.push_back(InvestmentScenario::held(name, "FUND " + std::to_string(n)));
        file(name, {{"03/01/94", 0, 0, 0, 10}});
    }
    t.portfolio(records);
    t.s.keys.type("11994\r0");
    t.start(yearlyIncomeReport);
    EXPECT_TRUE(t.s.shows(t.s.screen.cursorRow(), 1, "PRESS ENTER TO CONTINUE? "));
    EXPECT_TRUE(t.s.shows(t.s.screen.cursorRow() - 1, 6, "S12"));
    t.s.keys.type("\r");
    t.s.run();
    // Between S14 and the cursor lie the rule, the totals, a blank line and the closing prompt,
    // which puts the last investment five rows up.
    EXPECT_TRUE(t.s.shows(t.s.screen.cursorRow() - 5, 6, "S14"));
}

// The first 1 chooses the screen and "19" is half a year, so F1 arrives in the middle of an entry
// and must still leave the report.
TEST_F(YearlyIncomeReport, F1LeavesForTheAccountMasterMenu) {
    t.s.keys.type("119");
    t.s.keys.press(Key::extended(scan::F1));
    t.s.keys.type("\r");
    t.start(yearlyIncomeReport);
    EXPECT_TRUE(t.onAccountMasterMenu());
}

}  // namespace
}  // namespace quorbit
