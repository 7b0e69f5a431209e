#pragma once
#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"

namespace quorbit {

// What one transaction is, as the classification menu and the header make
// it: it decides which questions are asked and how the answers are stored.
enum class CashFlowKind {
    Capital = 1,     // investing, selling, an expense alone
    CashIncome = 2,  // income paid out, and every income of a currency investment
    Reinvested = 3,  // income of a stock or bond that reinvests its earnings
};

struct TransactionTerms {
    const InvestmentType* type;
    char classification;  // '1' investing, '2' selling, '3' income, '4' expense only
    CashFlowKind cashFlowKind;
    bool returnOfPrincipal;  // an income cash flow that pays back capital too
    bool frontEndLoad;       // a fund whose price includes a load
};

inline constexpr char Investing = '1';
inline constexpr char Selling = '2';
inline constexpr char RecordingIncome = '3';
inline constexpr char ExpenseOnly = '4';

constexpr CashFlowKind cashFlowKindOf(char classification, bool reinvested, const InvestmentType& type) {
    if (classification != RecordingIncome) return CashFlowKind::Capital;
    return reinvested && type.countsUnits() ? CashFlowKind::Reinvested : CashFlowKind::CashIncome;
}

// Every transaction changes the holdings or the cost except income paid
// out in cash with no capital in it.
constexpr bool changesHoldingsOrCost(const TransactionTerms& terms, bool reinvested) {
    return !(terms.classification == RecordingIncome && !reinvested && !terms.returnOfPrincipal);
}

// An income below this counts as none: the entry then takes an expense and
// asks for the income again, so a stored income is never below it.
inline constexpr double SmallestIncome = 0.002;

// The record as it is stored from the figures as they are given (every
// one positive): a sale or a return of capital negated, an income less the
// capital it pays back.
inline Transaction storedForm(Transaction record, const TransactionTerms& terms) {
    if (terms.classification == Selling) record.quantity = -record.quantity;
    if (terms.returnOfPrincipal) {
        record.quantity = -record.quantity;
        record.income += record.quantity;
    }
    return record;
}

// A load above the whole price would leave a negative net price.
inline constexpr double WholeLoad = 100;

// A purchase of a fund with a front-end load: the load (a percentage) is
// taken out of the price and becomes the expense.
inline Transaction withFrontEndLoad(Transaction record, double load) {
    record.expense = load * record.quantity * record.unitPrice / 100;
    record.unitPrice = record.unitPrice * (1 - load / 100);
    return record;
}

// The first transaction of an investment is a purchase or a short sale:
// anything without units would leave it with no cost to start from.
inline bool canBeFirstTransaction(const Transaction& stored) { return stored.quantity != 0; }

}  // namespace quorbit
