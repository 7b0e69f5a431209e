#pragma once
#include <optional>

#include "reports/data/investment_ledger.h"

namespace quorbit {

class App;

// The report of one investment file: its header, every transaction with
// running values, the totals and a valuation at a price or value the user
// gives. Shares and bonds (investment type digit "2" and "0") are shown in
// units, fixed and appreciable currency investments ("1" and "3") in money.
// The investment file name and type digit must be set (selectInvestmentFile).

// What the valuation was made with; the screen form hands it to the printed
// form by its hard-copy key so that the printed form does not ask again.
struct ValuationInputs {
    float marketPrice = 0;    // shares and bonds
    CurrencyInputs currency;  // appreciable currency investments
};

// The screen form, from the screening menu: ends at the account master menu,
// or on its hard-copy key in the printed form. Under the mode codes of the
// editing dialogues it is the viewer below and returns: 6 (and 2 for a
// currency investment) the header only, 4 and 5 the header and the
// transactions.
void screenInvestmentReport(App& app);

// The viewer of the editing dialogues (the record review): the report's
// header block on a cleared screen and, when asked, the column headings and
// every transaction below it, pausing every ten rows (units) or nine rows
// (currency) as the report does. It then returns with the text window on
// rows 9 to 24 and the cursor at the start of the row after the last one
// written; the caller resets the window.
enum class InvestmentView { Header, HeaderAndTransactions };
void viewInvestmentReport(App& app, InvestmentView view);

// The printed form. With the inputs of the screen form they are used as
// they are; without them it asks for them itself. Ends with the page eject
// and the paper advance, at the account master menu.
[[noreturn]] void printInvestmentReport(App& app, const std::optional<ValuationInputs>& given);

}  // namespace quorbit
