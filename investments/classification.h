#pragma once
#include "investments/data/investment_file.h"
#include "investments/data/transaction_terms.h"

namespace quorbit {

class App;

// The transaction classification menu, opening on "3" (income). The first
// transaction of a file may not be income: "3" is then explained and the
// menu shown again. Returns '1' to '4', or 'M' to leave for the master menu.
char chooseClassification(App& app, bool firstTransaction);

// The terms of a transaction of the chosen classification (not 'M') for the
// investment; for income of a currency investment that pays its earnings
// out, asks whether the cash flow returns principal too. Keeps the choice,
// the cash-flow kind and the answer in the shared program state.
TransactionTerms termsOfTransaction(App& app, char classification, const InvestmentType& type,
                                    const InvestmentHeader& header);

}  // namespace quorbit
