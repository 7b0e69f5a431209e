#include "investments/data/investment_type.h"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

// A file name typed by the user is read case-blind; one stored in a record
// is taken exactly as written, so a lower-case letter there names no type.
TEST(InvestmentTypeTest, FileNamesTypedAndStored) {
    const struct {
        const char* fileName;
        const InvestmentType* typed;
        const InvestmentType* stored;
    } cases[] = {
        {"S12", &StockType, &StockType},
        {"B7", &BondType, &BondType},
        {"D1", &FixedCurrencyType, &FixedCurrencyType},
        {"P3", &AppreciableCurrencyType, &AppreciableCurrencyType},
        {"d1", &FixedCurrencyType, nullptr},
        {"", nullptr, nullptr},
        {" S1", nullptr, nullptr},
        {"X1", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(investmentTypeOfFile(c.fileName), c.typed) << '"' << c.fileName << '"';
        EXPECT_EQ(investmentTypeOfStoredFile(c.fileName), c.stored) << '"' << c.fileName << '"';
    }
    EXPECT_EQ(investmentTypeOfCode(68), &FixedCurrencyType);
    EXPECT_EQ(investmentTypeOfCode(0), nullptr);
}

}  // namespace
}  // namespace quorbit
