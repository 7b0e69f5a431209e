#pragma once

namespace quorbit {

class App;

// The activities the hubs start. Each runs with the shared program state
// it needs and ends by going to a hub (most through the return dispatcher
// with mode code 20). Those not yet in the program are stand-ins that say
// so and end the way the real activity will.

// Inside an account.
void createInvestment(App& app);        // mode code 2
void updateInvestmentPrice(App& app);   // mode code 9
void addInvestmentRecords(App& app);    // mode code 3
void changeDataRecord(App& app);        // mode code 4
void deleteDataRecord(App& app);        // mode code 5
void changeHeaderRecord(App& app);      // mode code 6
void eraseInvestment(App& app);         // mode code 12 from the editing menu
void eraseFromPortfolioOnly(App& app);  // mode code 10
void screeningMenu(App& app);
void printingMenu(App& app);
void internalRateOfReturn(App& app);
void netWorthMenu(App& app);            // mode code 17
void subportfolioMenu(App& app);        // F2 on the account master menu
void accountInvestmentList(App& app);   // F4 on the account master menu

// Either hub.
void notePad(App& app);     // F3
void calculator(App& app);  // F7

// Without an account.
void stockPriceUpdateMenu(App& app);

}  // namespace quorbit
