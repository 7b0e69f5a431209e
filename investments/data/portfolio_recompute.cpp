/*
 * Reduces an investment's transactions to totals and builds its portfolio record from them.
 * totalTransactions sums in double precision, and recomputedPortfolioRecord narrows the sums to
 * single precision and values them in one of three ways: by units, by an estimate, or at a fixed
 * price of 1. PrecisionSums keeps the same sums step by step and must follow the same rules as
 * totalTransactions, or a check could pass for totals that do not fit. hasFiniteValues tests the
 * finished record, since valuing can overflow even when the totals fit.
 */
#include "investments/data/portfolio_recompute.h"

#include <cmath>

#include "core/number_field.h"
#include "investments/data/transaction_values.h"

namespace quorbit {
namespace {

// A stock or bond: units held at a price per unit.
void valueUnits(PortfolioRecord& record, const TransactionTotals& totals, const InvestmentType& type,
                const Valuation& valuation, const std::optional<PortfolioRecord>& previous) {
    record.holdings = toSingle(totals.units);
    // When nothing is held and there is no previous record, both prices keep their default of 0.
    if (needsMarketPrice(totals, type)) {
        record.enteredPrice = valuation.price;
        record.currentPrice = valuation.price;
    } else if (previous) {
        // Nothing is held any more: no price was asked, the last one known stays.
        record.enteredPrice = previous->enteredPrice;
        record.currentPrice = previous->currentPrice;
    }
}

// An appreciable currency investment: the amount invested, valued so that
// holdings x current price is the estimate (for mortgaged property, the
// estimate less the part of the purchase price not yet paid).
void valueAppreciable(PortfolioRecord& record, const Valuation& valuation) {
    // The holdings are the divisor below, so a net invested of 0 is replaced by 1: an estimate of
    // 500 then gives a price of 500 and a market value of 500.
    record.holdings = record.netInvested == 0 ? 1.0f : record.netInvested;
    // Mortgaged, with an estimate of 200000, a purchase price of 150000 and 30000 invested: the
    // value is 80000, and the price 80000 / 30000, about 2.67.
    const float value = valuation.mortgaged
                            ? valuation.estimatedValue - valuation.purchasePrice + record.netInvested
                            : valuation.estimatedValue;
    record.currentPrice = value / record.holdings;
    record.enteredPrice = record.currentPrice;
}

}  // namespace

TransactionTotals totalTransactions(const std::vector<Transaction>& transactions, const InvestmentType& type,
                                    bool reinvested) {
    TransactionTotals totals;
    double storedQuantity = 0;
    for (const Transaction& stored : transactions) {
        const Transaction counted = countedTransaction(stored, type.quantityKind, reinvested);
        // The quantity is taken as stored, not as counted, so soldOut and units rest on different
        // sums.
        storedQuantity += stored.quantity;
        if (!isExpenseOnly(counted)) totals.units += counted.quantity;
        totals.netInvested += costOrProceeds(counted, type.quantityKind);
    }
    if (!type.countsUnits()) totals.units = totals.netInvested;
    // Written as a negation so that a sum that is not a number also counts as sold out. So does a
    // short position: a single stored quantity of -100 gives true.
    totals.soldOut = !(storedQuantity > 0);
    if (!transactions.empty()) totals.lastDate = transactions.back().date;
    return totals;
}

bool fitsSinglePrecision(const TransactionTotals& totals) {
    return std::isfinite(toSingle(totals.units)) && std::isfinite(toSingle(totals.netInvested));
}

bool staysWithinSinglePrecision(const std::vector<Transaction>& transactions, const InvestmentType& type,
                                bool reinvested) {
    PrecisionSums sums(type, reinvested);
    for (const Transaction& stored : transactions) sums.add(stored);
    return sums.fit();
}

void PrecisionSums::add(const Transaction& stored) {
    const Transaction counted = countedTransaction(stored, type_->quantityKind, reinvested_);
    const double cost = costOrProceeds(counted, type_->quantityKind);
    // Once false this stays false: a cost of 1e39 fails even if a later sale brings the net
    // invested back to 0.
    costsFit_ = costsFit_ && std::isfinite(toSingle(cost));
    expenses_ += stored.expense;
    incomes_ += stored.income;
    // As totalTransactions adds them up.
    if (!isExpenseOnly(counted)) totals_.units += counted.quantity;
    totals_.netInvested += cost;
}

bool PrecisionSums::fit() const {
    const auto fits = [](double value) { return std::isfinite(toSingle(value)); };
    // Works on a copy, so the running totals stay untouched and more transactions can be added
    // after a call.
    TransactionTotals totals = totals_;
    if (!type_->countsUnits()) totals.units = totals.netInvested;
    return costsFit_ && fits(expenses_) && fits(incomes_) && fitsSinglePrecision(totals);
}

bool needsMarketPrice(const TransactionTotals& totals, const InvestmentType& type) {
    return type.countsUnits() && !totals.soldOut;
}

PortfolioRecord recomputedPortfolioRecord(const TransactionTotals& totals, const InvestmentType& type,
                                          const PortfolioIdentity& identity, const Valuation& valuation,
                                          const std::optional<PortfolioRecord>& previous) {
    PortfolioRecord record;
    record.investmentName = identity.investmentName;
    record.fileName = identity.fileName;
    record.riskCode = identity.riskCode;
    record.ticker = identity.ticker;
    record.typeCode = static_cast<float>(type.typeCode);
    // Must be set before the valuation below, which reads it from the record for currency
    // investments.
    record.netInvested = toSingle(totals.netInvested);
    if (type.countsUnits()) {
        valueUnits(record, totals, type, valuation, previous);
    } else if (type.letter == AppreciableCurrencyType.letter) {
        valueAppreciable(record, valuation);
    } else {
        // A fixed currency investment keeps its value: a unit of currency is worth 1.
        record.holdings = record.netInvested;
        record.enteredPrice = 1;
        record.currentPrice = 1;
    }
    return record;
}

bool hasFiniteValues(const PortfolioRecord& record) {
    // The market value needs its own test: holdings and a price of 1e20 are both finite, but their
    // product is beyond single precision.
    for (const float value : {record.holdings, record.netInvested, record.enteredPrice, record.currentPrice,
                              record.marketValue()})
        if (!std::isfinite(value)) return false;
    return true;
}

}  // namespace quorbit
