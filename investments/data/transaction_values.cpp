/*
 * Applies the counting rules of countedQuantity to whole transactions: the copy takes the counted
 * quantity and unit price and keeps its other fields, and costOrProceeds expects such a copy.
 */
#include "investments/data/transaction_values.h"

namespace quorbit {

Transaction countedTransaction(const Transaction& stored, QuantityKind kind, bool reinvested) {
    Transaction counted = stored;
    const CountedQuantity quantity = countedQuantity(stored, kind, reinvested);
    counted.quantity = quantity.quantity;
    counted.unitPrice = quantity.unitPrice;
    return counted;
}

double costOrProceeds(const Transaction& counted, QuantityKind kind) {
    return costOrProceeds(CountedQuantity{counted.quantity, counted.unitPrice}, kind);
}

}  // namespace quorbit
