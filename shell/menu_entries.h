#pragma once
#include <string>

#include "shell/menu_catalogue.h"

namespace quorbit {

class App;

// Shows a menu of the catalogue (see showMenu for how the choice goes in and
// comes out). Builds the catalogue first if nothing has built it yet.
void showCatalogueMenu(App& app, MenuId id, std::string& choice);

// One entry point per menu of the catalogue, named after the menu.
inline void showIntroductoryMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::Introductory, choice);
}
inline void showAccountMasterMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::AccountMaster, choice);
}
inline void showEditingMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::Editing, choice);
}
// "What type of investment file do you want to open?"
inline void showInvestmentTypeMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::InvestmentType, choice);
}
inline void showTransactionClassificationMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::TransactionClassification, choice);
}
inline void showStockPriceUpdateMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::StockPriceUpdate, choice);
}
inline void showPrintingMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::Printing, choice);
}
inline void showScreeningMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::Screening, choice);
}
inline void showNetWorthMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::NetWorth, choice);
}
inline void showYearlyInvestmentIncomeMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::YearlyInvestmentIncome, choice);
}
// "MENU FOR VIEWING LIST OF INVESTMENTS"
inline void showViewingListOfInvestmentsMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::ViewingListOfInvestments, choice);
}
inline void showNotePadMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::NotePad, choice);
}
inline void showPortfolioMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::Portfolio, choice);
}
inline void showPortfolioExclusionMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::PortfolioExclusion, choice);
}
inline void showTickerSelectionMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::TickerSelection, choice);
}
inline void showPortfolioBreakdownMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::PortfolioBreakdown, choice);
}
// "INVESTED INCOME FOR A SELECTED YEAR"
inline void showInvestedIncomeForYearMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::InvestedIncomeForYear, choice);
}
// "FOR ALLOCATION TABLE OF"
inline void showAllocationTableMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::AllocationTable, choice);
}
inline void showSubPortfolioMenu(App& app, std::string& choice) {
    showCatalogueMenu(app, MenuId::SubPortfolio, choice);
}

}  // namespace quorbit
