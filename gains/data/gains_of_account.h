#pragma once
#include <optional>
#include <string>

#include "gains/data/realized_gains.h"

namespace quorbit {

class Drive;

// The years the files' two-digit years stand for.
inline constexpr int FirstGainsYear = 1950;
inline constexpr int LastGainsYear = 2049;

// The realized gains of one account, read from its files without creating
// or changing anything.
struct AccountGains {
    GainsChoice choice;  // with the account's name and the installed date style filled in
    YearGains year;
    // Why the account could not be read (no such account, deleted, its
    // directory missing).
    std::optional<std::string> refusal;
};
// Throws FileError for a file that cannot be read.
AccountGains gainsOfAccount(Drive& drive, long accountNumber, GainsChoice choice);

}  // namespace quorbit
