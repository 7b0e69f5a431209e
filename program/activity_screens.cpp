#include "program/activity_screens.h"

#include "accounts/create_account.h"
#include "accounts/delete_account.h"
#include "accounts/open_account.h"
#include "accounts/rename_or_repassword_account.h"
#include "investments/create_investment.h"
#include "investments/enter_transactions.h"
#include "investments/record_to_portfolio.h"
#include "investments/subportfolio_menu.h"
#include "networth/net_worth_menu.h"
#include "prices/price_register_menu.h"
#include "reports/report_menus.h"
#include "shell/activities.h"
#include "utilities/investment_list.h"

namespace quorbit {

void provideActivityScreens(ActivityTable& table) {
    table.provide(Activity::CreateAccount, createAccount);
    table.provide(Activity::WorkWithAccount, workWithAccount);
    table.provide(Activity::RenameOrRepasswordAccount, renameOrRepasswordAccount);
    table.provide(Activity::DeleteAccount, deleteAccount);
    table.provide(Activity::PriceRegisterMenu, priceRegisterMenu);
    table.provide(Activity::CreateInvestment, createInvestmentFile);
    table.provide(Activity::UpdateInvestmentPrice, reRecordInvestment);
    table.provide(Activity::AddInvestmentRecords, enterTransactions);
    table.provide(Activity::ScreeningMenu, screeningMenu);
    table.provide(Activity::PrintingMenu, printingMenu);
    table.provide(Activity::SubportfolioMenu, subportfolioMenuScreen);
    table.provide(Activity::AccountInvestmentList, investmentListFromAccountMasterMenu);
    table.provide(Activity::NetWorthMenu, netWorthMenu);
}

}  // namespace quorbit
