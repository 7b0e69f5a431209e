/*
 * Fills the activity table by pairing each activity with the function that carries it out. Nothing
 * runs here: the functions are only handed over, to be called later with the App. The program does
 * this after building its App and before entering the shell loop, so the entries are in place when
 * the first screen starts. Because the pairing sits here, code that starts an activity needs only
 * its Activity value and not the screen's header.
 */
#include "program/activity_screens.h"

#include "accounts/create_account.h"
#include "accounts/delete_account.h"
#include "accounts/open_account.h"
#include "accounts/rename_or_repassword_account.h"
#include "investments/change_data_record.h"
#include "investments/change_header_record.h"
#include "investments/create_investment.h"
#include "investments/delete_data_record.h"
#include "investments/enter_transactions.h"
#include "investments/erase_investment.h"
#include "investments/re_record_investment.h"
#include "investments/record_to_portfolio.h"
#include "investments/subportfolio_menu.h"
#include "irr/internal_rate_of_return.h"
#include "networth/net_worth_menu.h"
#include "prices/price_register_menu.h"
#include "reports/investment_report.h"
#include "reports/portfolio_screen_report.h"
#include "reports/report_menus.h"
#include "shell/activities.h"
#include "utilities/calculator.h"
#include "utilities/investment_list.h"
#include "utilities/note_pad.h"

namespace quorbit {

void provideActivityScreens(ActivityTable& table) {
    table.provide(Activity::CreateAccount, createAccount);
    table.provide(Activity::WorkWithAccount, workWithAccount);
    table.provide(Activity::RenameOrRepasswordAccount, renameOrRepasswordAccount);
    table.provide(Activity::DeleteAccount, deleteAccount);
    // Only the menu is entered here; it calls the screens behind its own choices directly, so
    // those need no activity.
    table.provide(Activity::PriceRegisterMenu, priceRegisterMenu);
    table.provide(Activity::CreateInvestment, createInvestmentFile);
    table.provide(Activity::UpdateInvestmentPrice, reRecordInvestment);
    table.provide(Activity::AddInvestmentRecords, enterTransactions);
    table.provide(Activity::ChangeDataRecord, changeDataRecord);
    table.provide(Activity::DeleteDataRecord, deleteDataRecord);
    table.provide(Activity::ChangeHeaderRecord, changeHeaderRecord);
    table.provide(Activity::EraseInvestment, eraseInvestment);
    table.provide(Activity::EraseFromPortfolioOnly, eraseFromPortfolioOnly);
    table.provide(Activity::ScreeningMenu, screeningMenu);
    table.provide(Activity::PrintingMenu, printingMenu);
    table.provide(Activity::SubportfolioMenu, subportfolioMenuScreen);
    table.provide(Activity::InternalRateOfReturn, internalRateOfReturn);
    table.provide(Activity::AccountInvestmentList, investmentListFromAccountMasterMenu);
    table.provide(Activity::NetWorthMenu, netWorthMenu);
    // viewInvestmentReport takes a second argument, which the table's one-argument call cannot
    // supply, so the lambda fixes the view. It captures nothing and so stays valid after this
    // function returns.
    table.provide(Activity::ReviewInvestmentRecords,
                  [](App& app) { viewInvestmentReport(app, InvestmentView::HeaderAndTransactions); });
    table.provide(Activity::PortfolioScreenReport, screenPortfolioReport);
    table.provide(Activity::Calculator, calculatorScreen);
    table.provide(Activity::NotePad, notePadScreen);
}

}  // namespace quorbit
