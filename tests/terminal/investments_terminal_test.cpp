// The subportfolio menu and the master price register in a real terminal.
#include "investments/data/portfolio_file.h"
#include "investments/data/subportfolio_list.h"
#include "program_fixture.h"

namespace quorbit::tmux {
namespace {

// The helpers split the work in two: one lays out the data, the other starts the program. Both
// tests write their files before the start.
class InvestmentsInTerminal : public ProgramTest {
protected:
    // Starts the program itself, so files it should find at its start must be written before this
    // call.
    void toIntroductoryMenu() {
        start();
        ASSERT_TRUE(pane().waitForText("PRESS ANY KEY TO CONTINUE"));
        pane().sendKeys({"x"});
        ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU"));
    }

    // One account without a password, its subportfolios 1, 4 and 2 in that
    // order, and a priced stock held under code 4.
    void accountWithSubportfolios() {
        install("0");
        folio().accounts({"FAMILY"});
        std::string limited;
        // The second character of each code is the subportfolio's number: 31G is 1, 44G is 4 and
        // 52G is 2. The records are joined without separators, so their order here is their order
        // in the file.
        for (const auto& [name, code] : std::vector<std::pair<std::string, std::string>>{
                 {"RETIREMENT", "31G"}, {"COLLEGE", "44G"}, {"HOUSE", "52G"}})
            limited += encodeSubportfolio(Subportfolio{name, code});
        writeFile("FOLIO/ACNT1/LIMITED", limited);
        // The figures agree with each other: 100 held at a price of 10 make the 1000 invested.
        PortfolioRecord stock;
        stock.investmentName = "MJ CO.";
        stock.holdings = 100;
        stock.netInvested = 1000;
        stock.enteredPrice = stock.currentPrice = 10;
        stock.typeCode = 83;
        stock.fileName = "S1";
        // The same code as COLLEGE. This link is what makes subportfolio 4 one that is in use.
        stock.riskCode = "44G";
        stock.ticker = "MJC";
        folio().portfolio(1, {stock});
    }
};

TEST_F(InvestmentsInTerminal, F2ListsTheSubportfoliosAndRefusesToRemoveOneInUse) {
    accountWithSubportfolios();
    toIntroductoryMenu();
    pane().sendKeys({"w"});
    ASSERT_TRUE(pane().waitForText("LISTING OF ACCOUNT NUMBERS"));
    pane().sendKeys({"1", "Enter"});
    ASSERT_TRUE(pane().waitForText("ACCOUNT MASTER MENU"));
    pane().sendKeys({"F2"});
    ASSERT_TRUE(pane().waitForText("SUB PORTFOLIO MENU"));
    pane().sendKeys({"1"});
    ASSERT_TRUE(pane().waitForText("LISTING OF SUBPORTFOLIOS"));
    std::vector<std::string> rows = pane().rows();
    // The names must appear in the order of the file, 1, 4, 2, not sorted by number. The index
    // counts from 0, so these are rows 8 to 10.
    EXPECT_NE(rows[7].find("RETIREMENT"), std::string::npos) << rows[7];
    EXPECT_NE(rows[8].find("COLLEGE"), std::string::npos) << rows[8];
    EXPECT_NE(rows[9].find("HOUSE"), std::string::npos) << rows[9];
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("ACCOUNT MASTER MENU"));

    pane().sendKeys({"F2"});
    ASSERT_TRUE(pane().waitForText("SUB PORTFOLIO MENU"));
    pane().sendKeys({"3"});
    ASSERT_TRUE(pane().waitForText("WHAT SUBPORTFOLIO DO YOU WISH TO ERASE?"));
    // Picks by number, not by place: the list has three entries, and 4 is the second of them. No
    // Enter follows.
    pane().sendKeys({"4"});
    ASSERT_TRUE(pane().waitForText("CAN NOT REMOVE A SUBPORTFOLIO FROM"));
    EXPECT_TRUE(pane().waitForText("THE LIST IF IT CONTAINS INVESTMENTS"));
    EXPECT_TRUE(pane().waitForText("PRESS ENTER FOR MASTER MENU"));
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("ACCOUNT MASTER MENU"));
    // Three records of 44 bytes, 132 in all, show that the refused removal took nothing out.
    EXPECT_EQ(readFile("FOLIO/ACNT1/LIMITED").size(), 3u * 44);
}

TEST_F(InvestmentsInTerminal, TheMasterPriceRegisterTakesATickerItsPriceAndLetsItGo) {
    install("0");
    toIntroductoryMenu();
    // Each action of the register ends at the introductory menu.
    const auto registerMenu = [&] {
        // Waiting for this menu first also checks that the action before it has come back. A
        // failed ASSERT leaves just the lambda, so the test itself would go on.
        ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU"));
        pane().sendKeys({"u"});
        ASSERT_TRUE(pane().waitForText("STOCK PRICE UPDATE MENU - FOR ALL ACCOUNTS"));
    };
    registerMenu();
    pane().sendKeys({"0"});
    ASSERT_TRUE(pane().waitForText("ENTER THE TICKER SYMBOL -"));
    pane().sendText("ibm");
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("ENTER THE INVESTMENT NAME -"));
    pane().sendText("INTL MACHINES");
    pane().sendKeys({"Enter"});
    registerMenu();
    // The name field is 30 bytes, so 17 blanks follow the 13 characters.
    std::string name = "INTL MACHINES";
    name.resize(30, ' ');
    // A record is 39 bytes: five for the ticker, in capitals though typed in lower case, 30 for
    // the name and four for the price, still zero. The zero bytes are built by count because a
    // plain literal would end at the first of them.
    EXPECT_EQ(readFile("FOLIO/TIK"), "IBM  " + name + std::string(4, '\0'));

    pane().sendKeys({"1"});
    ASSERT_TRUE(pane().waitForText("TICKER SELECTION MENU"));
    pane().sendKeys({"1"});
    ASSERT_TRUE(pane().waitForText("ENTER THE CURRENT PRICE -"));
    pane().sendText("125.5");
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("DO YOU WISH TO UPDATE ALL ACCOUNTS"));
    // Answering N still leaves the new price in the register, as the next check of the file shows.
    pane().sendKeys({"N"});
    registerMenu();
    // The price starts at byte 35, after 5 + 30. 125.5 is 0x42FB0000 as a float and is stored
    // lowest byte first; the explicit length keeps the two leading zero bytes.
    EXPECT_EQ(readFile("FOLIO/TIK").substr(35), std::string("\x00\x00\xFB\x42", 4)) << "125.5 as a float";

    pane().sendKeys({"3"});
    ASSERT_TRUE(pane().waitForText("  125.500"));
    pane().sendKeys({"Enter"});
    registerMenu();

    pane().sendKeys({"4"});
    ASSERT_TRUE(pane().waitForText("DELETE WHAT TICKER"));
    pane().sendText("IBM");
    pane().sendKeys({"Enter"});
    // The last action needs no new register menu, so the test waits for the introductory menu
    // alone before it looks at the files.
    ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU"));
    // IBM was the one entry, so nothing is left in the register after it goes.
    EXPECT_EQ(readFile("FOLIO/TIK"), "");
    EXPECT_FALSE(std::filesystem::exists(hostPath("FOLIO/TEMPFILE")));
}

}  // namespace
}  // namespace quorbit::tmux
