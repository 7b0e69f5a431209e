/*
 * Checks how a stored transaction is turned into the one that counts for sums, depending on the
 * kind of quantity and on whether income is reinvested. The counted transaction then gives the
 * cost or the proceeds. Expense and income must come through unchanged, and a transaction with
 * nothing but an expense is recognised by a test of its own.
 */
#include "investments/data/transaction_values.h"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

constexpr QuantityKind Units = QuantityKind::Units;
constexpr QuantityKind Currency = QuantityKind::Currency;

TEST(TransactionValuesTest, ReadersCountTransactionsByTheSubstitutionRules) {
    // For reinvested income the missing one of quantity and price is worked out: 50 at a price of
    // 10 buys 5 units, and 50 for 4 units means 12.5 each. With neither given both stay 0, so
    // nothing is divided by 0. Currency has a unit price of 1.
    const struct {
        const char* what;
        QuantityKind kind;
        bool reinvested;
        Transaction stored;
        double quantity;
        double unitPrice;
        double cost;
    } cases[] = {
        {"purchase", Units, false, {"", 100, 10, 15, 0}, 100, 10, 1000},
        {"sale", Units, false, {"", -100, 12.5, 25, 0}, -100, 12.5, -1250},
        {"cash dividend: its price counts as 0", Units, false, {"", 0, 7, 0, 120}, 0, 0, 0},
        {"reinvested dividend with a price", Units, true, {"", 0, 10, 0, 50}, 5, 10, 50},
        {"reinvested dividend with units", Units, true, {"", 4, 0, 0, 50}, 4, 12.5, 50},
        {"reinvested dividend with neither", Units, true, {"", 0, 0, 0, 50}, 0, 0, 0},
        {"expense only, reinvesting", Units, true, {"", 0, 0, 5, 0}, 0, 0, 0},
        {"currency deposit", Currency, false, {"", 5000, 0, 0, 0}, 5000, 1, 5000},
        {"currency interest paid out", Currency, false, {"", 0, 0, 0, 200}, 0, 1, 0},
        {"currency return of capital", Currency, false, {"", -200, 0, 0, 300}, -200, 1, -200},
        {"currency interest reinvested", Currency, true, {"", 0, 0, 0, 200}, 200, 1, 200},
    };
    for (const auto& c : cases) {
        const Transaction counted = countedTransaction(c.stored, c.kind, c.reinvested);
        EXPECT_EQ(counted.quantity, c.quantity) << c.what;
        EXPECT_EQ(counted.unitPrice, c.unitPrice) << c.what;
        // The expense is not part of the cost: 100 at 10 with an expense of 15 gives 1000.
        EXPECT_EQ(costOrProceeds(counted, c.kind), c.cost) << c.what;
        EXPECT_EQ(counted.expense, c.stored.expense) << c.what;
        EXPECT_EQ(counted.income, c.stored.income) << c.what;
    }
}

TEST(TransactionValuesTest, ExpenseOnlyMeansNoQuantityNoIncomeAndAnExpense) {
    EXPECT_TRUE(isExpenseOnly({"", 0, 0, 5, 0}));
    // Each refusal breaks one condition: no expense, some income, or a quantity.
    EXPECT_FALSE(isExpenseOnly({"", 0, 0, 0, 0}));
    EXPECT_FALSE(isExpenseOnly({"", 0, 0, 5, 10}));
    EXPECT_FALSE(isExpenseOnly({"", 1, 0, 5, 0}));
}

}  // namespace
}  // namespace quorbit
