// The import of transactions takes whatever a CSV file, a journal or a
// mapping holds: every line is added, found already there or refused with
// a reason; what would be added keeps the rules of the entry (a first
// transaction with units, figures the portfolio can hold); never a crash or
// a read out of bounds.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "imports/data/journal_lines.h"
#include "imports/data/transaction_import.h"
#include "investments/data/portfolio_recompute.h"
#include "investments/data/transaction_terms.h"

using namespace quorbit;
using fuzzing::broken;

namespace {

// The account has one investment, S1, with a single transaction, so imported lines can meet
// existing contents as well as open new investments.
AccountContents accountOf(char dateStyle) {
    AccountContents account;
    account.name = "FUZZ";
    account.dateStyle = dateStyle;
    InvestmentContents acme;
    acme.hasHeader = true;
    acme.header = {"ACME STEEL", "", "4", "ACME", "", "", "N"};
    acme.transactions = {{"01/02/93", 100, 10, 5, 0}};
    account.investments.push_back({"S1", acme});
    return account;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    // One byte makes two independent choices. A choice of 10 gives 10 % 3 = 1, date style '2', and
    // 10 / 3 % 5 = 3, a mapping taken from the input.
    const std::uint8_t choice = input.byte();
    const char dateStyle = static_cast<char>('1' + choice % 3);
    const std::uint8_t source = static_cast<std::uint8_t>(choice / 3 % 5);
    // Sources 3 and 4 wrap round to the first and second shipped mapping, because the planning
    // below needs a mapping on every path. At least three shipped mappings must exist.
    ImportMapping mapping = shippedMappings()[source % 3];
    ReadLines read;
    if (source == 3) {
        // A mapping of the user's own, then the lines it reads.
        const std::uint8_t length = input.byte();
        // The length byte allows up to 255 bytes of mapping text, fewer if the input ends sooner.
        // If the text is refused, the shipped mapping stays and the remaining lines are still
        // read.
        const MappingParse parsed = parseMapping("fuzz", input.take(length));
        if (parsed.mapping)
            mapping = *parsed.mapping;
        else if (parsed.problem.empty())
            broken("a mapping refused says why");
        read = readImportLines(input.rest(), mapping, "S1");
    } else if (source == 4) {
        read = readJournalLines(input.rest());
    } else {
        read = readImportLines(input.rest(), mapping, "S1");
    }
    const TransactionImportPlan plan =
        planTransactionImport(read, mapping, accountOf(dateStyle), {}, {1, 99, 99, 99});
    // A plan refused as a whole need not account for its lines, so the checks below apply only
    // without a problem.
    if (!plan.problem.empty()) return 0;

    std::uint64_t added = 0, present = 0, refused = 0;
    for (const PlannedInvestment& planned : plan.investments) {
        added += planned.added.size();
        present += planned.present;
        refused += planned.refused;
        if (planned.type == nullptr) broken("every investment has its type");
        // Starts with the existing transactions and gains the added ones in the loop below, so the
        // single precision check judges the whole investment. The rule for a first transaction
        // applies only when nothing existed before.
        std::vector<Transaction> all = planned.existing;
        if (all.empty() && !planned.added.empty() && !canBeFirstTransaction(planned.added.front()))
            broken("a new investment starts with units");
        for (const Transaction& t : planned.added) {
            if (t.date.size() != DateLength) broken("a date is eight characters");
            for (const double figure : {t.quantity, t.unitPrice, t.expense, t.income})
                if (!std::isfinite(figure)) broken("every figure is finite");
            if (t.expense < 0 || t.income < 0) broken("no negative expense or income");
            all.push_back(t);
        }
        if (!staysWithinSinglePrecision(all, *planned.type, planned.header.reinvested()))
            broken("the investment stays within single precision");
        if (planned.isNew() && !fitsLimit(HeaderRecord::Name, planned.header.name))
            broken("a new investment's name fits its record");
    }
    if (added != plan.added || present != plan.present) broken("the totals are the investments' sums");
    // Not an equality: the plan may also list refused lines that belong to no investment.
    if (refused > plan.refused.size()) broken("an investment's refusals are among the plan's");
    for (const RefusedLine& line : plan.refused)
        if (line.reason.empty() || line.lineNumber == 0) broken("a refused line has its number and reason");
    // Lines refused while reading must reappear in the plan's refusals. With 5 lines read and 2
    // refused by the reader, the plan must account for 7, for example 3 added, 1 present and 3
    // refused.
    if (added + present + plan.refused.size() != read.lines.size() + read.refused.size())
        broken("every line is counted once");
    return 0;
}
