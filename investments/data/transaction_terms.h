#pragma once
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

}  // namespace quorbit
