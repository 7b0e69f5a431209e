// The portfolio report in a real terminal.
#include "investments/data/portfolio_file.h"
#include "program_fixture.h"

namespace quorbit::tmux {
namespace {

class ReportsInTerminal : public ProgramTest {
protected:
    // One account without a password holding a stock, a bond and a house.
    void accountOfThreeInvestments() {
        install("0");
        std::string store = "FAMILY";
        store.resize(29, ' ');
        store += std::string("\x01\x00 ", 3);
        writeFile("FOLIO/STORE", store);
        writeFile("FOLIO/PASSWORD", "NONE    ");
        std::filesystem::create_directory(hostPath("FOLIO/ACNT1"));
        const auto record = [](std::string name, std::string file, float type, float holdings, float price,
                               float netInvested) {
            PortfolioRecord r;
            r.investmentName = std::move(name);
            r.fileName = std::move(file);
            r.typeCode = type;
            r.holdings = holdings;
            r.enteredPrice = r.currentPrice = price;
            r.netInvested = netInvested;
            r.riskCode = "4";
            return r;
        };
        writeFile("FOLIO/ACNT1/PTF",
                  encodePortfolioRecord(record("ACME WIDGETS", "S1", 83, 100, 12, 1020)) +
                      encodePortfolioRecord(record("CITY BONDS", "B2", 66, 10, 98.5f, 1000)) +
                      encodePortfolioRecord(record("HOUSE ON ELM STREET", "P1", 80, 1, 120000, 20000)));
    }
};

TEST_F(ReportsInTerminal, ScreensThePortfolioOfThreeInvestments) {
    accountOfThreeInvestments();
    const std::string portfolio = readFile("FOLIO/ACNT1/PTF");
    start();
    ASSERT_NO_FATAL_FAILURE(screenThePortfolioOfAccountOne());

    const std::vector<std::string> rows = pane().rows();
    EXPECT_EQ(rowFrom(rows, 2, 27, 20), "INVESTMENT PORTFOLIO");
    // Record number, name, file, holdings and unit, net invested, market value.
    EXPECT_EQ(rowFrom(rows, 9, 1, 79),
              " 1  ACME WIDGETS                   S1      100.00 SH     1,020.00      1,200.00");
    EXPECT_EQ(rowFrom(rows, 10, 1, 79),
              " 2  CITY BONDS                     B2       10.00 SH     1,000.00        985.00");
    EXPECT_EQ(rowFrom(rows, 11, 1, 79),
              " 3  HOUSE ON ELM STREET            P1        1.00 CU    20,000.00    120,000.00");
    EXPECT_EQ(rowFrom(rows, 13, 53, 27), "    22,020.00    122,185.00");
    EXPECT_EQ(rowFrom(rows, 14, 1, 48), "PORTFOLIO GAIN OR -LOSS EXCLUSIVE OF COMMISSIONS");
    EXPECT_EQ(rowFrom(rows, 14, 67, 13), "   100,165.00");
    // The gain in black on bright white, from the first column of its field.
    const std::string gain = colourCodesBefore(pane().captureWithEscapes(), "   100,165.00");
    EXPECT_NE(gain.find(";30;"), std::string::npos) << gain;
    EXPECT_NE(gain.find(";107;"), std::string::npos) << gain;

    pane().sendKeys({"x"});
    ASSERT_TRUE(pane().waitForText("PORTFOLIO BREAKDOWN MENU"));
    pane().sendKeys({"m"});
    ASSERT_TRUE(pane().waitForText("ACCOUNT MASTER MENU"));
    EXPECT_EQ(readFile("FOLIO/ACNT1/PTF"), portfolio);
}

}  // namespace
}  // namespace quorbit::tmux
