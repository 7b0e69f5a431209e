#pragma once

namespace quorbit {

class App;

// The hub of the supplementary program: settings, export of an account,
// import of prices and of transactions, the check of the data files, the
// tutorial account, prices fetched from the quote source, the charts of
// value and return, and the realized gains of a year (a screen of gains/,
// handed this menu to go back to).
// "R" ends the program (the composition root then hands back to the
// portfolio manager).
void supplementaryMenu(App& app);

// The screens the menu starts; each ends by going back to the menu.
void settingsScreen(App& app);
void exportScreen(App& app);
void priceImportScreen(App& app);
void transactionImportScreen(App& app);
void checkScreen(App& app);
void tutorialScreen(App& app);
void fetchPricesScreen(App& app);
void chartScreen(App& app);

}  // namespace quorbit
