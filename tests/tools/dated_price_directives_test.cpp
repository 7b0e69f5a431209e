/*
 * Checks that the price history of an account becomes price lines of its journal, named by
 * investment file instead of ticker.
 */
#include <gtest/gtest.h>

#include "tools/data/account_export.h"
#include "tools/data/dated_price_directives.h"
#include "tools/data/journal.h"

namespace quorbit::testing {
namespace {

ExportedInvestment investment(const std::string& file, const std::string& ticker) {
    ExportedInvestment result{file, {}};
    result.contents.hasHeader = true;
    result.contents.header.name = "NAME OF " + file;
    result.contents.header.ticker = ticker;
    return result;
}

TEST(DatedPriceDirectives, EachDayOfAnInvestmentsTickerIsAPriceOfItsCommodity) {
    AccountContents account;
    // Lower-case ibm still finds the history kept under IBM. S2 has no ticker, NONE has no
    // recorded price and OTHER has no investment, so none of them gives a line.
    account.investments = {investment("S1", "ibm"), investment("S2", ""), investment("B1", "ACMEX"),
                           investment("S3", "NONE")};
    account.history.record("IBM", {2023, 12, 29}, 140.25f);
    account.history.record("IBM", {2024, 1, 31}, 150.5f);
    account.history.record("ACMEX", {2024, 1, 31}, 0.1f);
    account.history.record("OTHER", {2024, 1, 31}, 3);
    EXPECT_EQ(datedPriceDirectives(account),
              "P 2023-12-29 \"S1\" 140.25\n"
              "P 2024-01-31 \"S1\" 150.5\n"
              "P 2024-01-31 \"B1\" 0.1\n");
    // The date here is the journal's own; it lies after the recorded days.
    EXPECT_NE(accountJournal(account, {2024, 2, 1}).text.find("P 2023-12-29 \"S1\" 140.25\n"),
              std::string::npos)
        << "the journal carries them";
}

}  // namespace
}  // namespace quorbit::testing
