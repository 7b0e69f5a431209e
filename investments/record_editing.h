#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"

namespace quorbit {

class App;

// What the change and the deletion of a transaction share: the investment
// they work on, the choice of the transaction, and the way out. Once
// anything has been stored, every way out (the end, a refusal, F1) records
// the investment to the portfolio again, so the portfolio never keeps
// holdings the file no longer has.
class RecordEditing {
public:
    // Selects the investment file and loads its header; a file that is not
    // there ends at the account master menu.
    explicit RecordEditing(App& app);

    const std::string& fileName() const { return fileName_; }
    const InvestmentType& type() const { return *type_; }
    const InvestmentHeader& header() const { return header_; }

    // "TO REVIEW RECORDS -- PRESS F5 ELSE ENTER", then the record number. A
    // number that names no transaction says "RECORD DOES NOT EXIST" and
    // leaves. Returns the transaction's number; the screen is cleared and
    // one line written.
    std::uint64_t chooseTransaction();
    Transaction readTransaction(std::uint64_t number) const;

    // Something was written to the file: from now on leaving re-records,
    // F1 included.
    void stored();

    // A "Y OR N" question at the row and column, asked until it is answered;
    // any other key rings the bell and shows the refusal at its column two
    // rows below. True for "Y".
    bool asksForMore(int row, int column, std::string_view question, int refusalColumn,
                     std::string_view refusal);

    // The way out: the portfolio is recorded again when anything was stored,
    // else the account master menu.
    [[noreturn]] void leave();

private:
    App& app_;
    float mode_;
    std::string fileName_;
    const InvestmentType* type_ = nullptr;
    InvestmentHeader header_;
    bool stored_ = false;
};

}  // namespace quorbit
