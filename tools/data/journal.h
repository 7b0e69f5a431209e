#pragma once
#include <string>
#include <vector>

#include "platform/clock.h"

namespace quorbit {

struct AccountContents;

// The plain-text double-entry journal of an account, in the form hledger
// and ledger read. Every investment file is a commodity named after the
// file ("S1"), held in the account assets:investments:S1; a transaction
//
//     1990-01-01 ACME STEEL  ; S1 transaction 1
//         assets:investments:S1      100 "S1" @ 10
//         expenses:investments:S1    20
//         income:investments:S1      -50
//         assets:cash
//
// posts the units bought or sold at their unit price (the price is 1 for a
// currency investment), the expense, the income, and leaves the cash
// posting for the reader to balance: cash = income - cost - expense. The
// investment's posting is there even for a record of income alone (as
// zero units), so a return calculation on the investment account sees
// every cash flow of the investment. Transactions are counted as the
// portfolio counts them (reinvested earnings buy units), so the balance of
// an investment account is its holdings and its balance at cost the net
// invested. The portfolio's current prices follow as price directives of
// the day of the export, with a transaction of zero units of each priced
// investment on that day, so that a report period taken from the journal's
// dates (hledger roi without -e) ends on the export day and values the
// holdings at those prices. Amounts are written as the shortest decimals of
// the program's single-precision values, and commodity directives show
// every amount with two decimals.
struct Journal {
    std::string text;
    std::vector<std::string> notes;  // what had to be left out, and why
};
Journal accountJournal(const AccountContents& account, const CalendarDate& today);

}  // namespace quorbit
