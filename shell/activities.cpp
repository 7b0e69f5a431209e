#include "shell/activities.h"

#include "investments/create_investment.h"
#include "investments/enter_transactions.h"
#include "investments/record_to_portfolio.h"
#include "investments/subportfolio_menu.h"
#include "prices/price_register_menu.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/introductory_menu.h"
#include "shell/stand_in.h"
#include "utilities/investment_list.h"

namespace quorbit {
namespace {

// Stand-ins inside an account end like the real activities: mode code 20
// and the return dispatcher.
[[noreturn]] void inAccount(const char* activity) { goTo(standIn(activity, backToAccountMasterMenu)); }

// The note pad and the calculator leave for the hub they were called from.
ScreenFn hubOfThePlace(App& app) {
    if (app.state.accountDirectoryName.empty()) return introductoryMenu;
    return backToAccountMasterMenu;
}

}  // namespace

void createInvestment(App& app) { createInvestmentFile(app); }
void updateInvestmentPrice(App& app) { reRecordInvestment(app); }
void addInvestmentRecords(App& app) { enterTransactions(app); }
void changeDataRecord(App&) { inAccount("CHANGE AN INVESTMENT DATA RECORD"); }
void deleteDataRecord(App&) { inAccount("DELETE A DATA RECORD"); }
void changeHeaderRecord(App&) { inAccount("CHANGE AN INVESTMENT HEADER RECORD"); }
void eraseInvestment(App&) { inAccount("ERASE AN INVESTMENT"); }
void eraseFromPortfolioOnly(App&) { inAccount("ERASE AN INVESTMENT FROM THE PORTFOLIO"); }
void screeningMenu(App&) { inAccount("SCREENING MENU"); }
void printingMenu(App&) { inAccount("PRINTING MENU"); }
void internalRateOfReturn(App&) { inAccount("INTERNAL RATE OF RETURN"); }
void netWorthMenu(App&) { inAccount("NET WORTH MENU"); }
void subportfolioMenu(App& app) { subportfolioMenuScreen(app); }
void accountInvestmentList(App& app) { investmentListFromAccountMasterMenu(app); }

void notePad(App& app) { goTo(standIn("NOTE PAD", hubOfThePlace(app))); }
void calculator(App& app) { goTo(standIn("CALCULATOR", hubOfThePlace(app))); }

void stockPriceUpdateMenu(App& app) { priceRegisterMenu(app); }

}  // namespace quorbit
