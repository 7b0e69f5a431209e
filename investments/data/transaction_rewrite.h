#pragma once
#include <cstdint>
#include <string_view>

#include "investments/data/investment_file.h"

namespace quorbit {

class Drive;

// An investment file is never shortened or shifted in place: deleting or
// inserting a transaction rewrites the whole file through this work file,
// which then replaces the investment file in one step.
inline constexpr std::string_view InvestmentWorkFile = "TempFile";

// Removes transaction n; the ones after it move down by one. False, and
// nothing changed, when there is no transaction n. Throws FileError.
bool deleteTransaction(Drive& drive, std::string_view fileName, std::uint64_t number);

// Inserts the transaction after transaction `after` (0: before the first);
// an `after` beyond the last transaction appends it. The header and the
// other transactions stay as they were, in order. Returns the new
// transaction's number. Throws FileError.
std::uint64_t insertTransaction(Drive& drive, std::string_view fileName, std::uint64_t after,
                                const Transaction& transaction);

}  // namespace quorbit
