#include "investments/data/transaction_values.h"

namespace quorbit {

bool isExpenseOnly(const Transaction& transaction) {
    return transaction.quantity == 0 && transaction.income == 0 && transaction.expense > 0;
}

Transaction countedTransaction(const Transaction& stored, QuantityKind kind, bool reinvested) {
    Transaction counted = stored;
    if (!reinvested && counted.quantity == 0) counted.unitPrice = 0;
    if (kind == QuantityKind::Currency) counted.unitPrice = 1;
    if (isExpenseOnly(counted) || !reinvested) return counted;
    if (counted.quantity == 0 && counted.unitPrice != 0) counted.quantity = counted.income / counted.unitPrice;
    if (counted.unitPrice == 0 && counted.quantity != 0) counted.unitPrice = counted.income / counted.quantity;
    return counted;
}

double costOrProceeds(const Transaction& counted, QuantityKind kind) {
    return kind == QuantityKind::Currency ? counted.quantity : counted.quantity * counted.unitPrice;
}

}  // namespace quorbit
