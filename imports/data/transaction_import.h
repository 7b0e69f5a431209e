#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "imports/data/import_lines.h"
#include "imports/data/import_mapping.h"
#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"
#include "prices/data/ticker_register.h"
#include "tools/data/account_export.h"

namespace quorbit {

class Drive;

// The import of transactions into an account: first a plan that reads and
// writes nothing (what each investment gains, what it already has, what is
// refused and why), then, once confirmed, the plan carried out.
//
// Every line is made into the record the entry screens would store for the
// same figures (the same classification, the same sign rules, the same
// limits), so an imported transaction is byte for byte a typed one.

struct PlannedInvestment {
    std::string key;       // the ticker or name the lines give
    std::string fileName;  // empty: a new investment, numbered when the plan is carried out
    const InvestmentType* type = nullptr;
    InvestmentHeader header;  // of a new one: as it will be written
    std::vector<Transaction> existing;
    std::vector<Transaction> added;  // in the order of their dates (lines of one date in file order)
    std::uint64_t present = 0;       // lines already in the file, skipped
    std::uint64_t refused = 0;
    std::optional<float> givenPrice;  // the file's own price of the investment

    bool isNew() const { return fileName.empty(); }
};

struct TransactionImportPlan {
    std::vector<PlannedInvestment> investments;  // in the order their first lines come
    std::vector<RefusedLine> refused;            // every refused line, in the order of the file
    std::vector<Subportfolio> subportfolios;     // to add: their codes are new to the account
    std::uint64_t added = 0;
    std::uint64_t present = 0;
    bool headerSkipped = false;
    std::string problem;  // the file as a whole cannot be read: nothing is planned
};

// The investment numbers still free for each type (InvestmentTypes order).
using FreeNumbers = std::array<int, 4>;

TransactionImportPlan planTransactionImport(const ReadLines& lines, const ImportMapping& mapping,
                                            const AccountContents& account,
                                            const std::vector<TickerRecord>& tickers,
                                            const FreeNumbers& freeNumbers);

// The numbers each type of the current account directory can still hand
// out: not in its register and with no file of their name.
FreeNumbers freeInvestmentNumbers(Drive& drive);

// Carries out the plan in the account's directory. Each investment file is
// written whole through the work file and put in place in one step (a new
// one after its number is marked used, its ticker then registered), and the
// portfolio last, in one step too: after a stop anywhere every file is the
// old one or the new one, and importing the same file again finds what is
// already there and records every investment it names, so the portfolio
// catches up. Throws FileError.
void applyTransactionImport(Drive& drive, long accountNumber, const TransactionImportPlan& plan);

// One line of the preview: "S1 ACME STEEL (ACME): 3 to add, 2 already
// there, 1 refused"; a new investment is "new stock ACME (ACME)".
std::string investmentSummary(const PlannedInvestment& planned);

// Everything from the file's bytes to the plan: the account and the
// register read as they stand, nothing created. Throws FileError and
// ExportRefused (no such account).
TransactionImportPlan planImportOfLines(Drive& drive, long accountNumber, const ReadLines& lines,
                                        const ImportMapping& mapping);
// The CSV file's bytes through the mapping (fileKey: see readImportLines).
TransactionImportPlan planImportOfFile(Drive& drive, long accountNumber, std::string_view bytes,
                                       const ImportMapping& mapping, std::string_view fileKey);

}  // namespace quorbit
