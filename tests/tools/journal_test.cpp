// The text of the exported journal, read without hledger: what each
// posting says, how amounts are written, and the valuation at its end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tools/data/account_export.h"
#include "tools/data/journal.h"

namespace quorbit::testing {
namespace {

// A stock bought at a price that is no exact single, paid a dividend, and
// valued at a current price of the portfolio; month/day/year dates.
AccountContents stockAccount() {
    AccountContents account;
    account.number = 4;
    account.name = "SMITH";
    InvestmentContents stock;
    stock.hasHeader = true;
    stock.header.name = "ACME STEEL";
    stock.header.ticker = "ACME";
    stock.header.reinvestmentFlag = "N";
    stock.transactions = {{"01/15/21", 100, 9.95f, 12.1f, 0}, {"06/30/21", 0, 0, 0, 48.5f}};
    account.investments.push_back({"S1", stock});
    PortfolioRecord record;
    record.fileName = "S1";
    record.holdings = 100;
    record.currentPrice = 11.3f;
    account.portfolio.push_back(record);
    return account;
}

TEST(Journal, ADividendPostsZeroUnitsOfTheInvestmentAndTheIncome) {
    const std::string text = accountJournal(stockAccount(), {2022, 3, 1}).text;
    EXPECT_NE(text.find("2021-06-30 ACME STEEL  ; S1 transaction 2\n"
                        "    assets:investments:S1               0 \"S1\"\n"
                        "    income:investments:S1               -48.5\n"
                        "    assets:cash\n\n"),
              std::string::npos)
        << text;
}

TEST(Journal, AmountsAreTheShortestDecimalsOfTheStoredSinglesWithTwoDecimalFormats) {
    const std::string text = accountJournal(stockAccount(), {2022, 3, 1}).text;
    EXPECT_NE(text.find("    assets:investments:S1               100 \"S1\" @ 9.95\n"
                        "    expenses:investments:S1             12.1\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\ncommodity 1,000.00\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ncommodity 1,000.00 \"S1\"\n"), std::string::npos) << text;
}

// A transaction the reports show as damaged is left out of the journal with
// a note, as it is left out of their sums, so that hledger's totals are the
// program's: even a dividend whose unused price field holds an infinity.
TEST(Journal, TransactionsTheReportsCallDamagedAreLeftOutWithANote) {
    const double Infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        Transaction damaged;
    } cases[] = {
        {"a quantity that is not a number", {"02/01/21", std::nan(""), 10, 0, 0}},
        {"a dividend with an infinite price", {"02/01/21", 0, Infinity, 0, 50}},
        {"an income beyond any amount", {"02/01/21", 0, 0, 0, 1e30}},
        {"an expense of minus infinity", {"02/01/21", 10, 10, -Infinity, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AccountContents account = stockAccount();
        std::vector<Transaction>& deals = account.investments[0].contents.transactions;
        deals.insert(deals.begin() + 1, c.damaged);
        const Journal journal = accountJournal(account, {2022, 3, 1});
        EXPECT_EQ(journal.text.find("; S1 transaction 2\n"), std::string::npos) << journal.text;
        EXPECT_NE(journal.text.find("; left out: S1 transaction 2: "), std::string::npos) << journal.text;
        ASSERT_EQ(journal.notes.size(), 1u);
        EXPECT_NE(journal.text.find("; S1 transaction 3\n"
                                    "    assets:investments:S1               0 \"S1\"\n"
                                    "    income:investments:S1               -48.5\n"),
                  std::string::npos)
            << journal.text;
    }
}

TEST(Journal, ThePricesAndAValuationOfNoAmountsEndTheJournalOnTheExportDay) {
    const std::string text = accountJournal(stockAccount(), {2022, 3, 1}).text;
    const std::string ending =
        "P 2022-03-01 \"S1\" 11.3\n\n"
        "2022-03-01 valuation at the portfolio's prices  ; the day of the export\n"
        "    assets:investments:S1               0 \"S1\"\n";
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);

    // Nothing held at a price: no valuation to date.
    AccountContents unpriced = stockAccount();
    unpriced.portfolio.front().currentPrice = 0;
    const std::string without = accountJournal(unpriced, {2022, 3, 1}).text;
    EXPECT_EQ(without.find("P 2022"), std::string::npos);
    EXPECT_EQ(without.find("valuation"), std::string::npos);
}

}  // namespace
}  // namespace quorbit::testing
