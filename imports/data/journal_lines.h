#pragma once
#include <string_view>

#include "imports/data/import_lines.h"

namespace quorbit {

// The transactions of a plain-text double-entry journal as import lines:
// the journal our export writes, and the same postings as hledger print
// writes them. A transaction belongs to the investment of the commodity
// its asset posting holds ("100 \"S1\" @ 10", "-5 ACME @@ 60"); its
// expense postings (accounts expenses:...) are the expense, its income
// postings (income:... or revenue:..., negative) the income, and the rest
// (the cash) is the balance. The export's comments give each commodity's
// header and the account's subportfolios; price directives ("P DATE
// COMMODITY PRICE") the last price of each. Lines of one investment stay in
// the order of the journal.
ReadLines readJournalLines(std::string_view text);

}  // namespace quorbit
