#pragma once
#include <optional>
#include <string_view>

#include "investments/data/investment_file.h"

namespace quorbit {

// The running figures of the investment report, one transaction at a time,
// in single precision as the report shows them. Both forms of the report
// (screen and paper) and the editing dialogues' record review build on
// these; nothing here draws.

// Shares and bonds: counted in units with a unit price.
struct UnitsRow {
    float units = 0;
    float price = 0;
    float cost = 0;  // units x price
    float expense = 0;
    float income = 0;
    float grossInvested = 0;  // after this transaction
    // A figure of the transaction is not sound (see isSoundFigure): its
    // figures are not shown and the totals leave it out.
    bool damaged = false;
};

struct UnitsTotals {
    float units = 0;
    float cost = 0;
    float expense = 0;
    float income = 0;
    float grossInvested = 0;
};

class UnitsLedger {
public:
    // The reinvestment flag of the header: "Y" earnings reinvested, "N" paid
    // out (any other flag takes the values as stored).
    explicit UnitsLedger(std::string_view reinvestmentFlag);

    // The row of the next transaction; the totals take it in.
    UnitsRow add(const Transaction& stored);
    const UnitsTotals& totals() const { return totals_; }

private:
    bool reinvested_;
    bool paidOut_;
    UnitsTotals totals_;
};

// Units held within a hundredth of zero count as none: the position is
// sold out and has neither value nor break-even price.
bool soldOut(float units);

struct UnitsValuation {
    float marketValue = 0;
    std::optional<float> breakEvenPrice;  // only while more than 0.01 units are held
    float gainAfterExpense = 0;
    float gainAfterIncome = 0;
};
UnitsValuation valueUnits(const UnitsTotals& totals, float marketPrice);

// Fixed and appreciable currency investments: counted in money only.
struct CurrencyRow {
    float amount = 0;
    float cumulativeInvestment = 0;  // the net invested so far
    float expense = 0;
    float income = 0;
    float grossInvested = 0;
    // As for a units row: shown as damaged, left out of the totals.
    bool damaged = false;
};

struct CurrencyTotals {
    float netInvested = 0;
    float investedAmount = 0;  // the amounts of 0 or more
    float expense = 0;
    float income = 0;
    float grossInvested = 0;
};

class CurrencyLedger {
public:
    explicit CurrencyLedger(std::string_view reinvestmentFlag);

    CurrencyRow add(const Transaction& stored);
    const CurrencyTotals& totals() const { return totals_; }

private:
    bool reinvested_;
    CurrencyTotals totals_;
};

// What the user tells the report at the time it is made. A mortgaged
// property is valued against its purchase price; every other appreciable
// investment against the money put in.
struct CurrencyInputs {
    float estimatedValue = 0;
    bool mortgaged = false;
    float purchasePrice = 0;
};

struct CurrencyValuation {
    float presentValue = 0;  // the equity
    float withdrawn = 0;     // the returned amounts: 0 or negative
    float gainAfterCommissions = 0;
    float gainAfterIncome = 0;
    // In percent; none for a fixed currency investment, for nothing invested
    // and for a mortgaged property without a purchase price.
    std::optional<float> appreciation;
};
CurrencyValuation valueFixedCurrency(const CurrencyTotals& totals);
CurrencyValuation valueAppreciable(const CurrencyTotals& totals, const CurrencyInputs& inputs);

}  // namespace quorbit
