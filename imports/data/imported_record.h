#pragma once
#include <string>
#include <variant>

#include "imports/data/import_lines.h"
#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"

namespace quorbit {

// The record the entry screens store for the figures of a line, by the
// same classification and sign rules (storedForm) and the same limits, or
// the reason they would refuse it. date: the stored form of the line's date.
using ImportedRecord = std::variant<Transaction, std::string>;
ImportedRecord recordOfLine(const ImportedLine& line, const InvestmentType& type, bool reinvested,
                            const std::string& date);

}  // namespace quorbit
