#pragma once
#include <optional>
#include <string>
#include <vector>

#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"
#include "investments/data/portfolio_file.h"

namespace quorbit {

// The portfolio record of an investment is a summary recomputed from all of
// its transactions each time it is recorded; nothing here touches a file or
// the screen, so every rule can be checked from a table of cases.

// What the transactions add up to, each counted as readers count it
// (countedTransaction): a paid-out income has no price, a currency amount a
// price of 1, reinvested earnings add units.
struct TransactionTotals {
    double units = 0;        // expense-only records add none; a currency investment: its net invested
    double netInvested = 0;  // quantity x unit price; commissions and expenses left out
    bool soldOut = true;     // the quantities as stored add up to 0 or less: nothing is held
    std::string lastDate;    // the date of the last record; empty without any
};
TransactionTotals totalTransactions(const std::vector<Transaction>& transactions, const InvestmentType& type,
                                    bool reinvested);

// The units and the net invested fit the single-precision fields of the
// portfolio record; totals beyond them can be given no valuation at all.
bool fitsSinglePrecision(const TransactionTotals& totals);

// Every cost of a transaction, the units, the net invested and the sums of
// the expenses and of the incomes fit single precision, in which the
// portfolio and the reports keep them: what the entry demands of each
// figure before it takes it, so that the investment can always be recorded.
bool staysWithinSinglePrecision(const std::vector<Transaction>& transactions, const InvestmentType& type,
                                bool reinvested);

// The same sums kept one transaction at a time, for a caller that takes
// many transactions and must know of each whether it still fits.
class PrecisionSums {
public:
    PrecisionSums(const InvestmentType& type, bool reinvested) : type_(&type), reinvested_(reinvested) {}
    void add(const Transaction& stored);
    bool fit() const;

private:
    const InvestmentType* type_;
    bool reinvested_;
    bool costsFit_ = true;
    double expenses_ = 0;
    double incomes_ = 0;
    TransactionTotals totals_;
};

// A stock or bond still held needs a market price (or net asset value);
// currency investments and sold-out holdings do not.
bool needsMarketPrice(const TransactionTotals& totals, const InvestmentType& type);

// The header values the record carries (in a header edit, as edited).
struct PortfolioIdentity {
    std::string investmentName;
    std::string fileName;
    std::string riskCode;
    std::string ticker;
};

// What the user gave while recording.
struct Valuation {
    float price = 0;           // stocks and bonds still held
    bool mortgaged = false;    // appreciable currency: the mortgage answer was exactly 1
    float purchasePrice = 0;   // appreciable currency, mortgaged: without fees
    float estimatedValue = 0;  // appreciable currency
};

// The record to write. previous is the investment's own record before this
// recording, when it has one: a sold-out stock or bond keeps its prices.
PortfolioRecord recomputedPortfolioRecord(const TransactionTotals& totals, const InvestmentType& type,
                                          const PortfolioIdentity& identity, const Valuation& valuation,
                                          const std::optional<PortfolioRecord>& previous);

// Every number of the record is finite and so is its market value: what a
// valuation must give before it is written (a price or an estimate too
// large for single precision would store an infinity).
bool hasFiniteValues(const PortfolioRecord& record);

}  // namespace quorbit
