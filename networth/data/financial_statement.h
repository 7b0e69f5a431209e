#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "investments/data/portfolio_file.h"
#include "networth/data/net_worth_files.h"

namespace quorbit {

class Drive;

// The valuation of the personal financial statement: every asset at the
// lower of cost (net invested, for an investment) and market value, and at
// market value; liabilities at their amount; sums in double precision.

// One record of a file as the statement takes it, in file order.
struct StatementEntry {
    std::uint64_t recordNumber = 0;
    std::string item;  // the asset or liability item, or the investment name
    double lower = 0;
    double market = 0;
    // Shown, and counted in the totals.
    bool listed = false;
    // A figure of the record is not sound (see isSoundFigure): shown as
    // damaged when listed, and never counted.
    bool damaged = false;
    // The market value is 0: an investment so valued takes no line of the
    // listing, and the printed asset listing gives its line back too.
    bool zeroMarketValue = false;
};

struct StatementPart {
    std::vector<StatementEntry> entries;
    double lower = 0;
    double market = 0;
};

struct FinancialStatement {
    StatementPart personal;
    StatementPart investments;
    // Both columns of a liability are its amount.
    StatementPart liabilities;

    double totalAssetsLower() const { return personal.lower + investments.lower; }
    double totalAssetsMarket() const { return personal.market + investments.market; }
    double netWorthLower() const { return totalAssetsLower() - liabilities.lower; }
    double netWorthMarket() const { return totalAssetsMarket() - liabilities.market; }
};

// An asset record: skipped when its item is empty; lower is the cost, or the
// market value when that is smaller.
StatementEntry valueAsset(std::uint64_t recordNumber, const NetWorthRecord& record);
// A portfolio record, in this order: market value = holdings x current
// price, skipped when 0; a stock or bond without an entered price holds
// nothing, and nothing held has nothing invested; skipped with holdings of
// 0.00099 or less, and an appreciable currency record without market value;
// lower is the net invested, or the market value when that is smaller.
StatementEntry valueInvestment(std::uint64_t recordNumber, const PortfolioRecord& record);
// A liability counts in the totals whether or not it is listed (a deleted
// one holds 0); only records with an item are listed.
StatementEntry valueLiability(std::uint64_t recordNumber, const NetWorthRecord& record);

FinancialStatement computeFinancialStatement(const std::vector<NetWorthRecord>& assets,
                                             const std::vector<PortfolioRecord>& portfolio,
                                             const std::vector<NetWorthRecord>& liabilities);

// ASSETS, PTF and LIABIL of the account directory that is current; a
// missing file reads as empty. Throws FileError.
FinancialStatement readFinancialStatement(Drive& drive);

}  // namespace quorbit
