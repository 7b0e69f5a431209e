#pragma once
#include <array>

#include "shell/menu.h"

namespace quorbit {

enum class MenuId {
    Introductory,
    AccountMaster,
    Editing,
    InvestmentType,
    TransactionClassification,
    StockPriceUpdate,
    Printing,
    Screening,
    NetWorth,
    YearlyInvestmentIncome,
    ViewingListOfInvestments,
    NotePad,
    Portfolio,
    PortfolioExclusion,
    TickerSelection,
    PortfolioBreakdown,
    InvestedIncomeForYear,
    AllocationTable,
    SubPortfolio,
};
inline constexpr int MenuCount = 19;

// The nineteen menus of the program, built at start and at every restart of
// the shell, always with the same content.
class MenuCatalogue {
public:
    void build();
    bool built() const { return built_; }
    const Menu& menu(MenuId id) const { return menus_[static_cast<int>(id)]; }

private:
    std::array<Menu, MenuCount> menus_{};
    bool built_ = false;
};

}  // namespace quorbit
