#include "reports/data/allocation.h"

#include <optional>

#include "investments/data/risk_code.h"

namespace quorbit {

Allocation allocate(const std::vector<PortfolioRecord>& records, bool mutualFundsOnly) {
    Allocation allocation;
    for (const PortfolioRecord& record : records) {
        if (mutualFundsOnly && !(record.ticker.size() >= 5 && record.ticker[4] == 'X')) continue;
        const std::optional<char> symbol = allocationSymbolOf(record.riskCode);
        if (!symbol) continue;
        for (std::size_t i = 0; i < AssetClasses.size(); ++i)
            if (AssetClasses[i].symbol == *symbol) allocation.sums[i] += record.marketValue();
    }
    for (const float sum : allocation.sums) allocation.total += sum;
    return allocation;
}

}  // namespace quorbit
