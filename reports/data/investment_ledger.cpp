#include "reports/data/investment_ledger.h"

#include "core/sound_figure.h"

namespace quorbit {
namespace {

// Written as a negation so that a NaN, for which value > 0 is false, also counts as not above 0.
bool notAbove(float value) { return !(value > 0); }

// Checked before the figures are narrowed to single precision, where a
// value beyond its range has no defined result. A currency investment has
// no unit price: whatever its field holds is never used.
bool storedFiguresSound(const Transaction& stored, bool unitPriceUsed) {
    return allSoundFigures(
        {stored.quantity, unitPriceUsed ? stored.unitPrice : 0.0, stored.expense, stored.income});
}

}  // namespace

UnitsLedger::UnitsLedger(std::string_view reinvestmentFlag)
    : reinvested_(reinvestmentFlag == "Y"), paidOut_(reinvestmentFlag == "N") {}

bool soldOut(float units) { return units >= -0.01f && units <= 0.01f; }

UnitsRow UnitsLedger::add(const Transaction& stored) {
    UnitsRow row;
    row.grossInvested = totals_.grossInvested;
    row.damaged = !storedFiguresSound(stored, true);
    if (row.damaged) return row;
    row.units = static_cast<float>(stored.quantity);
    row.price = static_cast<float>(stored.unitPrice);
    row.expense = static_cast<float>(stored.expense);
    row.income = static_cast<float>(stored.income);

    if (paidOut_ && row.units == 0) row.price = 0;
    const bool expenseOnly = row.units == 0 && row.income == 0 && row.expense > 0;
    if (reinvested_ && !expenseOnly) {
        // Reinvested earnings are stored with either the units or the price
        // left 0; the other one follows from the income. With neither there
        // is nothing to divide by: the record counts as income alone.
        if (row.units == 0 && row.price != 0) row.units = row.income / row.price;
        if (row.price == 0 && row.units != 0) row.price = row.income / row.units;
    }
    row.cost = row.units * row.price;
    // A price worked out from the income can still run out of range.
    row.damaged = !allSoundFigures({row.units, row.price, row.cost});
    if (row.damaged) return row;

    totals_.units += row.units;
    totals_.cost += row.cost;
    totals_.expense += row.expense;
    totals_.income += row.income;
    totals_.grossInvested += row.cost + row.expense;
    if (soldOut(totals_.units) || notAbove(totals_.grossInvested)) totals_.grossInvested = 0;
    row.grossInvested = totals_.grossInvested;
    return row;
}

UnitsValuation valueUnits(const UnitsTotals& totals, float marketPrice) {
    UnitsValuation value;
    value.marketValue = soldOut(totals.units) ? 0 : marketPrice * totals.units;
    if (totals.units > 0.01f) value.breakEvenPrice = totals.grossInvested / totals.units;
    value.gainAfterExpense = value.marketValue - totals.expense - totals.cost;
    value.gainAfterIncome = value.gainAfterExpense + totals.income;
    return value;
}

CurrencyLedger::CurrencyLedger(std::string_view reinvestmentFlag) : reinvested_(reinvestmentFlag == "Y") {}

CurrencyRow CurrencyLedger::add(const Transaction& stored) {
    CurrencyRow row;
    row.cumulativeInvestment = totals_.netInvested;
    row.grossInvested = totals_.grossInvested;
    row.damaged = !storedFiguresSound(stored, false);
    if (row.damaged) return row;
    row.amount = static_cast<float>(stored.quantity);
    row.expense = static_cast<float>(stored.expense);
    row.income = static_cast<float>(stored.income);

    if (reinvested_) {
        totals_.grossInvested += row.amount + row.income + row.expense;
        // Reinvested income is money put in: it shows as the amount.
        if (row.income > 0) row.amount = row.income;
    } else {
        totals_.grossInvested += row.amount + row.expense;
    }
    if (notAbove(totals_.grossInvested)) totals_.grossInvested = 0;

    totals_.netInvested += row.amount;
    totals_.expense += row.expense;
    totals_.income += row.income;
    if (row.amount >= 0) totals_.investedAmount += row.amount;
    row.cumulativeInvestment = totals_.netInvested;
    row.grossInvested = totals_.grossInvested;
    return row;
}

namespace {

CurrencyValuation withIncome(CurrencyValuation value, const CurrencyTotals& totals) {
    value.withdrawn = totals.netInvested - totals.investedAmount;
    value.gainAfterIncome = value.gainAfterCommissions + totals.income;
    return value;
}

}  // namespace

CurrencyValuation valueFixedCurrency(const CurrencyTotals& totals) {
    CurrencyValuation value;
    value.presentValue = totals.netInvested;
    value.gainAfterCommissions = -totals.expense;
    return withIncome(value, totals);
}

CurrencyValuation valueAppreciable(const CurrencyTotals& totals, const CurrencyInputs& inputs) {
    CurrencyValuation value;
    const float estimate = inputs.estimatedValue;
    if (inputs.mortgaged) {
        // An estimate of 120000, a purchase price of 100000 and 20000 net invested give an equity
        // of 40000 and an appreciation of 20 %.
        value.presentValue = estimate - inputs.purchasePrice + totals.netInvested;
        value.gainAfterCommissions = estimate - inputs.purchasePrice - totals.expense;
        if (totals.netInvested != 0 && inputs.purchasePrice != 0)
            value.appreciation = (estimate / inputs.purchasePrice - 1) * 100;
    } else {
        value.presentValue = estimate;
        value.gainAfterCommissions = estimate - totals.netInvested - totals.expense;
        if (totals.netInvested != 0) value.appreciation = (estimate / totals.netInvested - 1) * 100;
    }
    return withIncome(value, totals);
}

}  // namespace quorbit
