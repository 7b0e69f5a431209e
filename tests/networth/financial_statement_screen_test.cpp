/*
 * Runs the financial statement from the net worth menu and checks what reaches the screen and the
 * printer. Each case writes the account's files as raw record bytes, queues its keys and only then
 * calls start(); later keys are taken up by run(). Menu key 0 shows the statement and 1 prints it.
 * On the screen, personal assets, investments, liabilities and the summary follow each other at a
 * key press, and one more key leads back to the menu. Long lists add pauses on the screen and a
 * continued heading on paper.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "investments/data/portfolio_file.h"
#include "networth/statement_columns.h"
#include "tests/networth/net_worth_scenario.h"
#include "tests/support/screen_picture.h"

namespace quorbit {
namespace {

using testing::assetBytes;
using testing::liabilityBytes;
using testing::NetWorthScenario;

// Gives the bytes of one record, so a portfolio file is made by joining the results in record
// order.
std::string stock(const std::string& name, float holdings, float netInvested, float price) {
    return encodePortfolioRecord(testing::stockRecord(name, holdings, netInvested, price));
}

// An amount is 13 characters wide, so the one at column 53 ends at 65, and one blank column parts
// it from the one at 67.
std::string figures(std::string_view text, std::string_view lower, std::string_view market) {
    return columnLine({{1, text}, {53, lower}, {67, market}});
}

const std::string Thin12 = std::string(12, '\xC4');
const std::string Double12 = std::string(12, '\xCD');
const std::string ThinRule =
    columnLine({{1, std::string(3, '\xC4')}, {6, std::string(44, '\xC4')}, {54, Thin12}, {68, Thin12}});

// Leaves each test on the first screen of the statement, the personal assets, with no key left in
// the queue: the test has to press the key for every further screen itself.
class StatementOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // The second record, with a blank name and zero amounts, is what deleting an asset leaves
        // in the file.
        s.putInAccount("ASSETS", assetBytes("HOUSE", 100000, 150000) + assetBytes(" ", 0, 0));
        // GONE has shares and a cost but a price of 0, the kind of investment that takes no line.
        s.putInAccount("PTF", stock("MJ CO.", 100, 5000, 40) + stock("GONE", 100, 5000, 0));
        s.putInAccount("LIABIL", liabilityBytes("MORTGAGE", 60000));
        s.keys.type("0");
        s.start();
    }
    NetWorthScenario s;
};

TEST_F(StatementOnScreen, FourScreensWithTheirTotalsAndTheNetWorth) {
    EXPECT_SCREEN(s.screen, "networth/screens/statement_personal_assets");
    EXPECT_EQ(s.at(2, 27), (Cell{'P', 1, 7}));
    EXPECT_EQ(s.at(4, 1), (Cell{'F', 14, 9}));

    s.keys.type(" ");
    s.run();
    EXPECT_SCREEN(s.screen, "networth/screens/statement_investment_assets");

    s.keys.type(" ");
    s.run();
    EXPECT_TRUE(
        s.shows(2, 1, columnLine({{1, "RN"}, {19, "LIABILITIES"}, {56, "LIABILITY"}, {70, "LIABILITY"}})));
    // A liability is stored with one amount, and the statement shows it in both columns; that is
    // why the lower and the market figure are the same here.
    EXPECT_TRUE(s.shows(
        4, 1, columnLine({{1, " 1 "}, {6, "MORTGAGE"}, {53, "    60,000.00"}, {67, "    60,000.00"}})));
    EXPECT_TRUE(s.shows(6, 1, figures("TOTAL LIABILITIES", "    60,000.00", "    60,000.00")));
    EXPECT_SCREEN(s.screen, "networth/screens/statement_liabilities");

    s.keys.type(" ");
    s.run();
    EXPECT_SCREEN(s.screen, "networth/screens/statement_summary");
    s.keys.type(" ");
    s.run();
    EXPECT_TRUE(s.onNetWorthMenu());
}

// Fourteen assets fit above the prompt in row 23, the last of them in row 22. The fifteenth must
// wait for the key and then appear together with the total, which shows that no second pause comes
// between them.
TEST(StatementPauses, FifteenAssetsPauseOnceBeforeTheFifteenth) {
    NetWorthScenario s;
    std::string assets;
    for (int i = 1; i <= 15; ++i) assets += assetBytes("ITEM " + std::to_string(i), 1, 1);
    s.putInAccount("ASSETS", assets);
    s.keys.type("0");
    s.start();
    EXPECT_TRUE(s.shows(22, 1, " 14  ITEM 14"));
    EXPECT_TRUE(s.shows(23, 1, "PRESS ANY KEY TO CONTINUE"));
    s.keys.type(" ");
    s.run();
    EXPECT_NE(s.screen.dump().find(" 15  ITEM 15"), std::string::npos);
    EXPECT_NE(s.screen.dump().find("TOTAL PERSONAL ASSETS"), std::string::npos);
}

TEST(StatementPauses, AnInvestmentWithoutPriceTakesNoLine) {
    // Seventeen records with one unpriced must behave like sixteen, while seventeen priced ones
    // pause. Counting records instead of lines written would make the first case pause as well.
    const struct {
        int priced;
        bool unpricedAmongThem;
        bool pauses;
    } cases[] = {{16, true, false}, {17, false, true}, {16, false, false}};
    for (const auto& c : cases) {
        NetWorthScenario s;
        std::string portfolio;
        for (int i = 1; i <= c.priced; ++i) {
            portfolio += stock("STOCK " + std::to_string(i), 10, 100, 12);
            if (i == 3 && c.unpricedAmongThem) portfolio += stock("UNPRICED", 10, 100, 0);
        }
        s.putInAccount("PTF", portfolio);
        // The space leaves the personal assets screen, so the checks below see the investments.
        s.keys.type("0").type(" ");
        s.start();
        EXPECT_TRUE(s.shows(2, 19, "INVESTMENT ASSETS"));
        EXPECT_EQ(s.shows(20, 1, "PRESS ANY KEY TO CONTINUE"), c.pauses) << c.priced;
        EXPECT_EQ(s.screenHas("TOTAL INVESTMENTS"), !c.pauses) << c.priced;
    }
}

// A figure too wide for its 13 columns gets a leading % and all its digits instead of being cut.
// The float nearest to 1e14 is really 100,000,000,376,832; the expected text has the rounded
// decimal value.
TEST(StatementPauses, FiguresTooWideForTheirMaskAreWrittenInFull) {
    NetWorthScenario s;
    // Still sound figures: far larger ones are damaged records.
    s.putInAccount("ASSETS", assetBytes("YACHT", -1e14f, 1e14f) + assetBytes("CAR", 1, 2));
    s.keys.type("0");
    s.start();
    EXPECT_NE(s.screen.dump().find("%-100,000,000,000,000.00"), std::string::npos);
    EXPECT_NE(s.screen.dump().find("%100,000,000,000,000.00"), std::string::npos);
    EXPECT_NE(s.screen.dump().find("TOTAL PERSONAL ASSETS"), std::string::npos);
    s.keys.type("    ");
    s.run();
    EXPECT_TRUE(s.onNetWorthMenu());
}

// Splits at each CR LF pair and keeps empty lines, so an index counts lines on paper: "A\r\n\r\nB"
// gives "A", "" and "B". What follows the last pair becomes the final element, even if empty.
std::vector<std::string> printedLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(bytes.substr(at, end - at));
    lines.push_back(bytes.substr(at));
    return lines;
}

TEST(PrintedStatement, SixtyInvestmentsContinueAfterNineEmptyLines) {
    NetWorthScenario s;
    std::string portfolio;
    for (int i = 1; i <= 60; ++i) portfolio += stock("STOCK " + std::to_string(i), 10, 100, 12);
    s.putInAccount("PTF", portfolio);
    s.putInAccount("ASSETS", assetBytes("HOUSE", 100000, 150000));
    s.writeSettings('1');
    s.keys.type("1").type(" ");
    s.start();
    EXPECT_TRUE(s.onNetWorthMenu());
    const std::string& bytes = s.printer.bytes();
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back(), '\f');
    // Everything up to the first line break is left out, so index 0 is the line after it.
    const std::vector<std::string> lines = printedLines(bytes.substr(bytes.find("\r\n") + 2));
    // Index of the first line that holds the text, or lines.size() if none does; the check on cont
    // below relies on that.
    const auto line = [&](std::string_view text) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return i;
        return lines.size();
    };
    EXPECT_EQ(lines[0], std::string(21, ' ') + "*** PERSONAL FINANCIAL STATEMENT ***");
    EXPECT_EQ(lines[2], std::string(79, '='));
    EXPECT_EQ(lines[7], " 1   HOUSE" + std::string(42, ' ') + "   100,000.00 " + "   150,000.00");
    const std::size_t cont = line("INVESTMENT ASSETS (CONT.)");
    ASSERT_LT(cont, lines.size());
    // Investment 45 is at cont - 11, the nine empty lines run from cont - 10 to cont - 2, and the
    // heading takes cont - 1 to cont + 1. Investment 46 follows at cont + 2.
    for (std::size_t i = cont - 10; i < cont - 1; ++i) EXPECT_EQ(lines[i], "") << i;
    EXPECT_EQ(lines[cont - 1], std::string(55, ' ') + "LOWER OF");
    EXPECT_EQ(lines[cont], "RN" + std::string(12, ' ') + "INVESTMENT ASSETS (CONT.)" + std::string(15, ' ') +
                               "COST-MARKET  MARKET VALUE");
    EXPECT_EQ(lines[cont + 1].substr(0, 8), "---  ---");
    // One asset line and 45 investments fill the first sheet.
    EXPECT_EQ(lines[cont - 11].substr(0, 9), " 45  STOC");
    EXPECT_EQ(lines[cont + 2].substr(0, 9), " 46  STOC");
    // Each of the 60 holdings cost 100 and is worth 10 * 12 = 120, giving 6,000 and 7,200. With
    // the house and no debts the net worth is 106,000 and 157,200.
    EXPECT_EQ(lines[line("TOTAL INVESTMENTS")],
              "TOTAL INVESTMENTS" + std::string(35, ' ') + "     6,000.00 " + "     7,200.00");
    EXPECT_EQ(lines[line("NET WORTH")], "NET WORTH  **********************************" +
                                            std::string(7, ' ') + "   106,000.00 " + "   157,200.00");
    EXPECT_EQ(line("(CONT.)"), cont) << "a single continuation";
}

TEST(PrintedStatement, AFaultOfThePrinterWhilePrintingIsReported) {
    NetWorthScenario s;
    s.putInAccount("ASSETS", assetBytes("HOUSE", 1, 2));
    s.keys.type("1").type(" ");
    s.start();
    EXPECT_TRUE(s.onNetWorthMenu());
    // The first printing has to succeed and return to the menu, so the same keys now fail through
    // the printer's fault alone.
    s.printer.setFault(true);
    s.keys.type("1").type(" ");
    s.run();
    EXPECT_TRUE(s.showedDuringPause(10, 29, "PRINTER NOT ON LINE"));
}

}  // namespace
}  // namespace quorbit
