/*
 * Runs the update of portfolio prices from the price register over several accounts and compares
 * the portfolios byte for byte with expected records. Most tests put accounts on a scenario's
 * drive, queue the keys and only then start at the register menu, because the keys have to be
 * waiting when the dialogue asks for them. The last test leaves the dialogue out, calls the update
 * directly on the drive and repeats it with a failure at one step after another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prices/data/account_price_update.h"
#include "tests/platform/fault_loop.h"
#include "tests/prices/accounts_with_portfolios.h"
#include "tests/prices/register_scenario.h"

namespace quorbit {
namespace {

using testing::holding;
using testing::onIntroductoryMenu;
using testing::portfolioBytes;
using testing::portfolioOf;
using testing::putAccounts;
using testing::Scenario;
using testing::startAtRegisterMenu;
using testing::tikRecord;

// The middle record has a blank ticker and a price of zero. TBND behind it must still be found,
// and this zero must not stop the update as a zero under a real ticker does.
const std::string Register = tikRecord("IBM", "INTL MACHINES", 12.5f) + tikRecord("   ", "EMPTY", 0) +
                             tikRecord("TBND", "TREASURY FUND", 9.75f);

// Takes the record by value, so the caller's copy keeps its old price and a test can compare the
// two.
PortfolioRecord priced(PortfolioRecord record, float price) {
    record.currentPrice = price;
    return record;
}

std::string completeScreen() {
    // Six line ends leave rows 1 to 6 blank, so the message stands on row 7 from column 20. With
    // its own line end and 18 more there are 25, one for each row.
    std::string dump(6, '\n');
    dump += std::string(19, ' ') + "UPDATE COMPLETE - PRESS ENTER\n";
    return dump + std::string(18, '\n');
}

TEST(UpdateAllAccounts, PricesStocksAndBondsOfEveryLiveAccountAndNothingElse) {
    Scenario s;
    // S1 and B2 get new prices. D3 and P4 have a registered ticker but are neither stock nor bond,
    // S5 has no ticker and XON is not in the register, so these four must stay as they are.
    const std::vector<PortfolioRecord> first = {holding("S1", "IBM"), holding("B2", "TBND"),
                                                holding("D3", "IBM"), holding("P4", "IBM"),
                                                holding("S5", ""),    holding("S6", "XON")};
    const std::vector<PortfolioRecord> gone = {holding("S1", "IBM")};
    const std::vector<PortfolioRecord> third = {holding("S1", "TBND")};
    // The leading ! marks a deleted account. It still takes up number 2, so BROWN is account 3.
    putAccounts(s, {"SMITH", "!JONES", "BROWN"}, {first, gone, third});
    s.keys.type("2");
    startAtRegisterMenu(s, Register);

    EXPECT_EQ(s.screen.dump(), completeScreen());
    EXPECT_EQ(s.at(7, 20), (Cell{'U', 14, 9}));
    EXPECT_EQ(s.screen.border(), 7);
    EXPECT_EQ(portfolioOf(s, 1), portfolioBytes({priced(first[0], 12.5f), priced(first[1], 9.75f), first[2],
                                                 first[3], first[4], first[5]}));
    EXPECT_EQ(portfolioOf(s, 2), portfolioBytes(gone)) << "a deleted account is passed over";
    EXPECT_EQ(portfolioOf(s, 3), portfolioBytes({priced(third[0], 9.75f)}));
    EXPECT_EQ(s.app.state.accountDirectoryName, "ACNT3");
    // Has to be read before the crash, or the comparison would set the surviving bytes against
    // themselves.
    const std::string updated = portfolioOf(s, 1) + portfolioOf(s, 3);
    s.crashDrive.crash();
    EXPECT_EQ(portfolioOf(s, 1) + portfolioOf(s, 3), updated) << "on the disk once the screen says complete";
    s.keys.enter();
    s.run();
    EXPECT_TRUE(onIntroductoryMenu(s));
}

TEST(UpdateAllAccounts, AZeroPriceMetStopsTheUpdateWhereItIs) {
    Scenario s;
    // XON matches no ticker, so its lookup runs on to NEW and the price of zero. S1 has its 12.5
    // by then and keeps it, while S3 and the second account are not reached.
    const std::vector<PortfolioRecord> first = {holding("S1", "IBM"), holding("S2", "XON"),
                                                holding("S3", "IBM")};
    const std::vector<PortfolioRecord> second = {holding("S1", "IBM")};
    putAccounts(s, {"SMITH", "BROWN"}, {first, second});
    s.keys.type("2");
    startAtRegisterMenu(s, Register + tikRecord("NEW", "NOT YET PRICED"));

    std::string expected =
        "\nTHE PRICE REGISTER CONTAINS A PRICE OF ZERO\nMUST UPDATE THE PRICE REGISTER - PRESS ENTER";
    EXPECT_EQ(s.screen.dump(), expected + std::string(23, '\n'));
    EXPECT_EQ(portfolioOf(s, 1), portfolioBytes({priced(first[0], 12.5f), first[1], first[2]}));
    EXPECT_EQ(portfolioOf(s, 2), portfolioBytes(second));
    s.keys.line("x");
    s.run();
    EXPECT_TRUE(s.shows(4, 1, "?Redo from start")) << "the prompt reads a number";
    s.keys.enter();
    s.run();
    EXPECT_TRUE(onIntroductoryMenu(s));
}

TEST(UpdateAllAccounts, EmptyRegisterChangesNothingAndSaysNothing) {
    for (const bool registerFile : {false, true}) {
        Scenario s;
        const std::vector<PortfolioRecord> first = {holding("S1", "IBM")};
        putAccounts(s, {"SMITH"}, {first});
        s.keys.type("2");
        // No value means that there is no register file, an empty string that there is one of
        // length zero. Both must give the same screen, and the update must not create the missing
        // file.
        startAtRegisterMenu(s, registerFile ? std::optional<std::string>("") : std::nullopt);
        EXPECT_EQ(s.screen.dump(), completeScreen());
        EXPECT_EQ(portfolioOf(s, 1), portfolioBytes(first));
        EXPECT_EQ(s.fileExists("FOLIO/TIK"), registerFile);
    }
}

TEST(UpdateAllAccounts, AMissingAccountDirectoryEndsInTheErrorAfterTheAccountsBeforeIt) {
    Scenario s;
    const std::vector<PortfolioRecord> one = {holding("S1", "IBM")};
    putAccounts(s, {"SMITH", "BROWN", "GREEN"}, {one, one, one});
    std::filesystem::remove_all(s.hostPath("FOLIO/ACNT2"));
    s.keys.type("2");
    startAtRegisterMenu(s, Register);
    // The message shows only during a pause. When the start returns, the introductory menu has
    // already replaced it, so the final screen could not prove it.
    EXPECT_TRUE(s.showedDuringPause(1, 1, "UNKNOWN ERROR"));
    EXPECT_TRUE(onIntroductoryMenu(s));
    EXPECT_EQ(portfolioOf(s, 1), portfolioBytes({priced(one[0], 12.5f)}));
    EXPECT_EQ(portfolioOf(s, 3), portfolioBytes(one));
}

TEST(UpdateAllAccounts, AnAccountWithoutAPortfolioHasNothingToPriceAndGetsNoFile) {
    Scenario s;
    putAccounts(s, {"SMITH", "BROWN"}, {{}, {holding("S1", "IBM")}});
    std::filesystem::remove(s.hostPath("FOLIO/ACNT1/PTF"));
    s.keys.type("2");
    startAtRegisterMenu(s, Register);
    EXPECT_EQ(s.screen.dump(), completeScreen());
    EXPECT_FALSE(s.fileExists("FOLIO/ACNT1/PTF"));
    EXPECT_EQ(portfolioOf(s, 2), portfolioBytes({priced(holding("S1", "IBM"), 12.5f)}));
}

TEST(UpdateAllAccounts, AnswerYAfterThePricesUpdatesEveryAccount) {
    Scenario s;
    putAccounts(s, {"SMITH"}, {{holding("S1", "IBM")}});
    s.keys.type("1").type("1").line("14").line("").type("y");
    // The answer 14 replaces IBM's 12.5 before y starts the update. A portfolio price of 12.5
    // would mean that the update had used the register as it was before the answers.
    startAtRegisterMenu(s, tikRecord("IBM", "INTL MACHINES", 12.5f) + tikRecord("TBND", "FUND", 9.75f));
    EXPECT_EQ(s.screen.dump(), completeScreen());
    EXPECT_EQ(portfolioOf(s, 1), portfolioBytes({priced(holding("S1", "IBM"), 14)}));
}

// A failure at any step leaves each record whole, with its old price or its
// new one, and the new prices go in walk order: every record before the
// failure has its new price, every one after it its old.
TEST(UpdateAllAccounts, AFailureAtAnyStepLeavesOldPricesAfterNewOnes) {
    Scenario s;
    const std::vector<PortfolioRecord> portfolio = {holding("S1", "IBM"), holding("B2", "TBND"),
                                                    holding("S3", "IBM")};
    putAccounts(s, {"SMITH", "!JONES", "BROWN"}, {portfolio, portfolio, portfolio});
    s.writeFile("FOLIO/TIK", Register);
    const std::string before = portfolioBytes(portfolio);
    const std::vector<PortfolioRecord> updated = {priced(portfolio[0], 12.5f), priced(portfolio[1], 9.75f),
                                                  priced(portfolio[2], 12.5f)};
    testing::forEachFaultStep(
        s.drive,
        [&] {
            // Puts the old prices back at the start of each run. Without this, a run would begin
            // with prices that an earlier one had already changed, and old and new could not be
            // told apart.
            putAccounts(s, {"SMITH", "!JONES", "BROWN"}, {portfolio, portfolio, portfolio});
            s.drive.changeDirectory("\\FOLIO");
            updateAllAccountPrices(s.drive, RegisterPrices(loadTickerRecords(s.drive)));
        },
        [&](long step, bool completed) {
            // One flag for each live record in walk order: three for account 1, then three for
            // account 3.
            std::vector<bool> fresh;
            for (const int account : {1, 3})
                for (std::size_t r = 0; r < portfolio.size(); ++r) {
                    const std::string record = portfolioOf(s, account).substr(r * 108, 108);
                    // A record is 108 bytes long. One written only in part would match neither
                    // encoding, which is how a torn record is noticed.
                    ASSERT_TRUE(record == encodePortfolioRecord(portfolio[r]) ||
                                record == encodePortfolioRecord(updated[r]))
                        << "step " << step;
                    fresh.push_back(record == encodePortfolioRecord(updated[r]));
                }
            // Flags such as 1 1 0 0 0 0 pass, while 1 0 1 fails, because a new price there follows
            // an old one.
            for (std::size_t i = 1; i < fresh.size(); ++i)
                EXPECT_FALSE(fresh[i] && !fresh[i - 1]) << "step " << step;
            EXPECT_EQ(portfolioOf(s, 2), before);
            if (completed) {
                EXPECT_EQ(portfolioOf(s, 3), portfolioBytes(updated));
            }
        });
}

}  // namespace
}  // namespace quorbit
