/*
 * Sums portfolio records' market value by the class symbol in their risk code, then totals the
 * classes as the base for the percentages.
 */
#include "reports/data/allocation.h"

#include "core/sound_figure.h"

namespace quorbit {

Allocation allocate(const std::vector<PortfolioRecord>& records, bool mutualFundsOnly) {
    Allocation allocation;
    for (const PortfolioRecord& record : records) {
        if (mutualFundsOnly && !(record.ticker.size() >= 5 && record.ticker[4] == 'X')) continue;
        if (record.riskCode.size() < 3) continue;
        // A damaged record has no value to allocate.
        const float value = record.marketValue();
        if (!allSoundFigures({record.holdings, record.currentPrice, value})) continue;
        for (std::size_t i = 0; i < AssetClasses.size(); ++i)
            if (AssetClasses[i].symbol == record.riskCode[2]) allocation.sums[i] += value;
    }
    // Adding up classes, not records, keeps a value whose symbol matches no class out of the
    // total.
    for (const float sum : allocation.sums) allocation.total += sum;
    return allocation;
}

}  // namespace quorbit
