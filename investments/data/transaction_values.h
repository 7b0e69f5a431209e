#pragma once
#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"

namespace quorbit {

// The values readers derive from a stored transaction (the recording to the
// portfolio, the rate of return, the investment report build on them).

// Quantity 0, income 0 and an expense: a record of an expense alone.
inline bool isExpenseOnly(const TransactionFigures& figures) {
    return figures.quantity == 0 && figures.income == 0 && figures.expense > 0;
}
inline bool isExpenseOnly(const Transaction& transaction) { return isExpenseOnly(figuresOf(transaction)); }

// The transaction as readers count it, in this order:
// - earnings paid out (reinvested false) and quantity 0: the unit price is 0;
// - a currency investment: the unit price is 1;
// - an expense-only record stays as it is from here;
// - earnings reinvested: quantity 0 becomes income / unit price, then a unit
//   price 0 becomes income / quantity.
// A division by zero (a reinvested record with neither units nor price) is
// left out: the value stays 0 rather than turning infinite.
Transaction countedTransaction(const Transaction& stored, QuantityKind kind, bool reinvested);
// The quantity and unit price of countedTransaction alone, for readers that
// go through many records and need no copy of the date.
struct CountedQuantity {
    double quantity;
    double unitPrice;
};
inline CountedQuantity countedQuantity(const TransactionFigures& stored, QuantityKind kind, bool reinvested) {
    CountedQuantity counted{stored.quantity, stored.unitPrice};
    if (!reinvested && counted.quantity == 0) counted.unitPrice = 0;
    if (kind == QuantityKind::Currency) counted.unitPrice = 1;
    if (isExpenseOnly(stored) || !reinvested) return counted;
    if (counted.quantity == 0 && counted.unitPrice != 0) counted.quantity = stored.income / counted.unitPrice;
    if (counted.unitPrice == 0 && counted.quantity != 0) counted.unitPrice = stored.income / counted.quantity;
    return counted;
}
inline CountedQuantity countedQuantity(const Transaction& stored, QuantityKind kind, bool reinvested) {
    return countedQuantity(figuresOf(stored), kind, reinvested);
}

// Cost (a purchase) or proceeds (a sale, negative) of a transaction:
// quantity x unit price; for a currency investment the quantity itself.
double costOrProceeds(const Transaction& counted, QuantityKind kind);
inline double costOrProceeds(const CountedQuantity& counted, QuantityKind kind) {
    return kind == QuantityKind::Currency ? counted.quantity : counted.quantity * counted.unitPrice;
}

}  // namespace quorbit
