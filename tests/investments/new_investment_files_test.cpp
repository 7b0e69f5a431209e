#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "investments/data/portfolio_file.h"
#include "tests/investments/investment_entry_fixture.h"

namespace quorbit {
namespace {

using testing::EntryScenario;
using testing::HeaderAnswers;
using testing::transaction;
using testing::typeHeader;

const std::vector<std::string> OldHeader = {"OLD CO.", "", "4", "OLD", "", "", "N"};

PortfolioRecord portfolioRecord(const EntryScenario& s, std::size_t number) {
    const std::string bytes = s.account("PTF");
    return decodePortfolioRecord(std::string_view(bytes).substr((number - 1) * PortfolioRecordLength));
}

// A new stock whose header is typed in full and whose first transaction is
// a purchase of 100 at 10 (that price stands for the market price).
void createStockBuying100At10(EntryScenario& s) {
    s.startCreation();
    s.keys.type("1");
    typeHeader(s.keys, HeaderAnswers{});
    s.keys.enter().type("1").line("01/15/93").line("100").line("10").line("0").enter().type("N");
    s.run();
}

// A register that lost its records (emptied, or missing altogether) must
// not hand out the number of an investment file that is there: the file
// would be written over, and erasing the new one would take the old one's
// history with it.
TEST(NewInvestmentFiles, ANumberWhoseFileIsThereIsNeverHandedOut) {
    for (const bool registerThere : {true, false}) {
        EntryScenario s;
        s.putInvestment("S1", OldHeader,
                        {transaction("01/02/90", 50, 5, 0, 0), transaction("02/02/90", 0, 0, 0, 10),
                         transaction("03/02/90", 0, 0, 2, 0)});
        const std::string old = s.account("S1");
        if (registerThere) s.putInAccount("SNM", "");
        createStockBuying100At10(s);
        EXPECT_TRUE(s.showedDuringPause(12, 23, "THE ASSIGNED FILE NAME IS -- S2")) << registerThere;
        EXPECT_EQ(s.account("SNM"), "1 2 ") << "the register holds the file it had lost";
        EXPECT_EQ(s.account("S1"), old);
        ASSERT_EQ(s.transactionsOf("S2").size(), 1u);
        const PortfolioRecord recorded = portfolioRecord(s, 1);
        EXPECT_EQ(recorded.fileName, "S2");
        EXPECT_EQ(recorded.holdings, 100);
        EXPECT_EQ(recorded.netInvested, 1000);
    }
}

TEST(NewInvestmentFiles, AbandoningTheNewInvestmentLeavesTheOldFileAlone) {
    EntryScenario s;
    s.putInvestment("S1", OldHeader, {transaction("01/02/90", 50, 5, 0, 0)});
    const std::string old = s.account("S1");
    s.putInAccount("SNM", "");
    s.startCreation();
    s.keys.type("1").fkey(1).enter();
    s.run();
    EXPECT_TRUE(s.onAccountMasterMenu());
    EXPECT_EQ(s.account("S1"), old);
    EXPECT_FALSE(s.inAccount("S2"));
    EXPECT_EQ(s.account("SNM"), "1   ");
}

}  // namespace
}  // namespace quorbit
