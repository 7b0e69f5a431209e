#pragma once
#include <cstdint>
#include "investments/data/investment_file.h"
#include "investments/data/transaction_terms.h"

namespace quorbit {

class App;

// The entry line of the record table: every answer is echoed here.
inline constexpr int EntryLineRow = 6;
// A record being changed: the answers go over its old values.
inline constexpr int ChangedRecordRow = 7;

// A new record, or one typed anew over an old one: a few questions are
// worded differently, and the change echoes on the old record's line.
enum class FieldDialogue { Entry, Change };

// Asks the date and the figures a transaction of these terms needs, one by
// one at the prompt line, echoing each answer on the entry line, and
// returns the record as it is stored: a sale or a return of capital
// negated, an income less the capital it pays back. Figures are asked as
// positive amounts; a negative answer, or one that would take a product or
// a total of the investment beyond single precision (so that it could never
// be recorded), rings the bell and is asked again.
// A change names the transaction it replaces, which then no longer counts.
Transaction enterTransactionFields(App& app, const TransactionTerms& terms,
                                   FieldDialogue dialogue = FieldDialogue::Entry,
                                   std::uint64_t replacedTransaction = 0);

}  // namespace quorbit
