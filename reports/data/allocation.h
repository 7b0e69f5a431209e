#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "investments/data/portfolio_file.h"
#include "investments/data/risk_code.h"

namespace quorbit {

// The asset classes of the allocation table, named by the third character
// of a risk code, with the shares three typical models give each (as
// printed, each column adding up to 100).
struct AssetClass {
    char symbol;
    std::string_view label;
    std::string_view defensive;
    std::string_view balanced;
    std::string_view aggressive;
};

inline constexpr std::array<AssetClass, 8> AssetClasses{{
    {'M', "MONEY FUNDS OR EQUIV.    M", "45", "15", " 5"},
    {'B', "BONDS & BOND FUNDS       B", "25", "15", "10"},
    {'D', "GOLD OR STOCKS, FUNDS    D", " 0", "10", " 0"},
    {'I', "INCOME INVESTMENTS       I", "10", "10", " 0"},
    {'L', "L/T GROWTH INVESTMENTS   L", " 0", "15", "25"},
    {'G', "GROWTH/INC.INVESTMENTS   G", "10", "15", " 0"},
    {'T', "INTERN'TL INVESTMENTS    T", "10", "10", "30"},
    {'S', "SECTOR FUNDS & EQUIV.    S", " 0", "10", "30"},
}};

// The classes are the eight allocation symbols a risk code may carry, each
// once (in the order the table prints them).
static_assert([] {
    if (AssetClasses.size() != AllocationSymbols.size()) return false;
    for (std::size_t i = 0; i < AssetClasses.size(); ++i) {
        int named = 0;
        for (const AllocationSymbol& symbol : AllocationSymbols)
            named += symbol.symbol == AssetClasses[i].symbol;
        for (std::size_t j = 0; j < i; ++j) named += AssetClasses[j].symbol == AssetClasses[i].symbol;
        if (named != 1) return false;
    }
    return true;
}());

struct Allocation {
    std::array<float, AssetClasses.size()> sums{};
    float total = 0;

    // The share of class i in the total, 0 when there is no total.
    float percentage(std::size_t i) const { return total == 0 ? 0.0f : sums[i] / total * 100; }
};

// Every portfolio record's market value in the class its risk code names;
// with mutualFundsOnly, only the records whose ticker ends in a fifth "X".
Allocation allocate(const std::vector<PortfolioRecord>& records, bool mutualFundsOnly);

}  // namespace quorbit
