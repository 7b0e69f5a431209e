/*
 * Gives the same answers whatever it is passed: default totals, no market price needed, a default
 * portfolio record, and values that count as finite.
 */
#include "investments/portfolio_recompute.h"

namespace quorbit {

TransactionTotals totalTransactions(const std::vector<Transaction>&, const InvestmentType&, bool) { return {}; }

bool needsMarketPrice(const TransactionTotals&, const InvestmentType&) { return false; }

PortfolioRecord recomputedPortfolioRecord(const TransactionTotals&, const InvestmentType&, const PortfolioIdentity&,
                                          const Valuation&, const std::optional<PortfolioRecord>&) {
    return {};
}

bool hasFiniteValues(const PortfolioRecord&) { return true; }

}  // namespace quorbit
