// Prices typed once in the register reach every live account in a real terminal.
#include "investments/data/portfolio_file.h"
#include "prices/data/ticker_register.h"
#include "program_fixture.h"

namespace quorbit::tmux {
namespace {

// The amounts are the same for both tickers, and entered and current price both start at 10, so an
// expected record can be built by calling this again and changing currentPrice alone.
PortfolioRecord stock(const std::string& fileName, const std::string& ticker) {
    PortfolioRecord record;
    record.investmentName = "STOCK " + ticker;
    record.holdings = 100;
    record.netInvested = 1000;
    record.enteredPrice = record.currentPrice = 10;
    record.typeCode = 83;
    record.fileName = fileName;
    record.riskCode = "4";
    record.ticker = ticker;
    return record;
}

class UpdateAllAccountsInTerminal : public ProgramTest {
protected:
    // Three accounts holding IBM and XON between them; the second deleted.
    void threeAccounts() {
        install("0");
        std::string store;
        for (const std::string name : {"ALPHA", "!BETA", "GAMMA"}) {
            std::string record = name;
            record.resize(29, ' ');
            // A record takes 32 bytes: the name padded with blanks to 29, the account number as
            // one binary byte, then a NUL and a blank. The number follows from the bytes already
            // stored: 0 / 32 + 1 is 1, 32 / 32 + 1 is 2. The length 2 is passed because the NUL
            // would otherwise end the literal.
            store += record + static_cast<char>(store.size() / 32 + 1) + std::string("\0 ", 2);
        }
        writeFile("FOLIO/STORE", store);
        writeFile("FOLIO/PASSWORD", "NONE    NONE    NONE    ");
        for (int a = 1; a <= 3; ++a) {
            std::filesystem::create_directory(hostPath("FOLIO/ACNT" + std::to_string(a)));
            // The deleted account gets the same two records as the live ones, so an update that
            // failed to skip it would show in its bytes.
            writeFile(portfolio(a),
                      encodePortfolioRecord(stock("S1", "IBM")) + encodePortfolioRecord(stock("S2", "XON")));
        }
        writeFile("FOLIO/TIK",
                  encodeTickerRecord("IBM", "INTL MACHINES", 0) + encodeTickerRecord("XON", "EXXON", 0));
    }
    static std::string portfolio(int account) { return "FOLIO/ACNT" + std::to_string(account) + "/PTF"; }
};

TEST_F(UpdateAllAccountsInTerminal, PricesTypedOnceReachEveryLiveAccount) {
    threeAccounts();
    const std::string before = readFile(portfolio(2));
    start();
    ASSERT_TRUE(pane().waitForText("PRESS ANY KEY TO CONTINUE"));
    pane().sendKeys({"x"});
    ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU"));
    pane().sendKeys({"u"});
    ASSERT_TRUE(pane().waitForText("STOCK PRICE UPDATE MENU - FOR ALL ACCOUNTS"));
    pane().sendKeys({"1"});
    ASSERT_TRUE(pane().waitForText("TICKER SELECTION MENU"));
    pane().sendKeys({"1"});
    for (const char* price : {"125.5", "61.25"}) {
        ASSERT_TRUE(pane().waitForText("ENTER THE CURRENT PRICE -"));
        pane().sendText(price);
        pane().sendKeys({"Enter"});
    }
    ASSERT_TRUE(pane().waitForText("DO YOU WISH TO UPDATE ALL ACCOUNTS"));
    pane().sendKeys({"Y"});
    // The program runs as a process of its own, so the files are read after this message and not
    // while it may still be writing them.
    ASSERT_TRUE(pane().waitForText("UPDATE COMPLETE - PRESS ENTER"));
    PortfolioRecord ibm = stock("S1", "IBM");
    PortfolioRecord xon = stock("S2", "XON");
    // 125.5 and 61.25 have exact binary forms, so the typed price and this float agree to the last
    // bit and whole files can be compared.
    ibm.currentPrice = 125.5f;
    xon.currentPrice = 61.25f;
    const std::string after = encodePortfolioRecord(ibm) + encodePortfolioRecord(xon);
    EXPECT_EQ(readFile(portfolio(1)), after);
    EXPECT_EQ(readFile(portfolio(2)), before) << "the deleted account is untouched";
    EXPECT_EQ(readFile(portfolio(3)), after);
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU"));
}

}  // namespace
}  // namespace quorbit::tmux
