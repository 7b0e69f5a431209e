/*
 * Values the records of the three files and sums them into one statement. Each value function
 * turns one record into a StatementEntry, and computeFinancialStatement numbers the entries from 1
 * in file order and passes them to add. A record that is not listed still leaves an entry, so the
 * entries match the files place for place.
 */
#include "networth/data/financial_statement.h"

#include "core/sound_figure.h"
#include "core/text.h"

namespace quorbit {
namespace {

constexpr float BondCode = 66;
constexpr float StockCode = 83;
constexpr float AppreciableCode = 80;
constexpr float LeastHolding = 0.00099f;

void add(StatementPart& part, const StatementEntry& entry, bool counts) {
    // A damaged entry is kept but not summed, since a single figure that is not a number would
    // spoil the whole total.
    if (counts && !entry.damaged) {
        part.lower += entry.lower;
        part.market += entry.market;
    }
    part.entries.push_back(entry);
}

}  // namespace

StatementEntry valueAsset(std::uint64_t recordNumber, const NetWorthRecord& record) {
    StatementEntry entry;
    entry.recordNumber = recordNumber;
    entry.item = withoutTrailingBlanks(record.item);
    const float cost = record.amounts[0];
    const float market = record.amounts[1];
    // Set before the test for an empty item, so a deleted record with zero amounts carries the
    // flag too.
    entry.zeroMarketValue = market == 0;
    if (isEmptyItem(record)) return entry;
    entry.listed = true;
    entry.damaged = !allSoundFigures({cost, market});
    entry.market = market;
    // A cost of 500 with a market value of 300 gives 300; a cost of 200 with the same market value
    // gives 200.
    entry.lower = market < cost ? market : cost;
    return entry;
}

StatementEntry valueInvestment(std::uint64_t recordNumber, const PortfolioRecord& record) {
    StatementEntry entry;
    entry.recordNumber = recordNumber;
    entry.item = record.investmentName;
    const float market = record.marketValue();
    if (market == 0) {
        entry.zeroMarketValue = true;
        return entry;
    }
    float holdings = record.holdings;
    float netInvested = record.netInvested;
    // The holdings become 0 in the local copy only, and the test against LeastHolding below then
    // leaves the investment unlisted.
    if ((record.typeCode == BondCode || record.typeCode == StockCode) && record.enteredPrice == 0)
        holdings = 0;
    if (holdings == 0) netInvested = 0;
    // An entry that returns here is unlisted but does not have zeroMarketValue set, so it still
    // counts towards the screen's pause. Holdings that are not a number fail this comparison and
    // go on to the soundness check.
    if (holdings <= LeastHolding) return entry;
    if (record.typeCode == AppreciableCode && record.holdings * record.currentPrice == 0) return entry;
    entry.listed = true;
    entry.damaged = !allSoundFigures({holdings, netInvested, market});
    entry.market = market;
    entry.lower = market < netInvested ? market : netInvested;
    return entry;
}

StatementEntry valueLiability(std::uint64_t recordNumber, const NetWorthRecord& record) {
    StatementEntry entry;
    entry.recordNumber = recordNumber;
    entry.item = withoutTrailingBlanks(record.item);
    entry.lower = entry.market = record.amounts[0];
    entry.listed = !isEmptyItem(record);
    entry.damaged = !isSoundFigure(entry.lower);
    return entry;
}

FinancialStatement computeFinancialStatement(const std::vector<NetWorthRecord>& assets,
                                             const std::vector<PortfolioRecord>& portfolio,
                                             const std::vector<NetWorthRecord>& liabilities) {
    FinancialStatement statement;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const StatementEntry entry = valueAsset(i + 1, assets[i]);
        add(statement.personal, entry, entry.listed);
    }
    for (std::size_t i = 0; i < portfolio.size(); ++i) {
        const StatementEntry entry = valueInvestment(i + 1, portfolio[i]);
        add(statement.investments, entry, entry.listed);
    }
    for (std::size_t i = 0; i < liabilities.size(); ++i)
        add(statement.liabilities, valueLiability(i + 1, liabilities[i]), true);
    return statement;
}

FinancialStatement readFinancialStatement(Drive& drive) {
    // C++ leaves the order of these three reads open, so none may depend on another.
    return computeFinancialStatement(readNetWorthFile(drive, AssetFile), readPortfolio(drive),
                                     readNetWorthFile(drive, LiabilityFile));
}

}  // namespace quorbit
