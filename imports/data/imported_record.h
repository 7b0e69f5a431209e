#pragma once
#include <string>
#include <variant>

#include "imports/data/import_lines.h"
#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"

namespace quorbit {

// The record the entry screens store for the figures of a line, by the
// same classification and sign rules (storedForm) and the same limits, or
// the reason they would refuse it. The header decides whether earnings are
// reinvested and whether the fund carries a front-end load; date is the
// stored form of the line's date.
using ImportedRecord = std::variant<Transaction, std::string>;
ImportedRecord recordOfLine(const ImportedLine& line, const InvestmentType& type,
                            const InvestmentHeader& header, const std::string& date);

}  // namespace quorbit
