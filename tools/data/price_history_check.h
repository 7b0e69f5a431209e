#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/data/integrity_check.h"

namespace quorbit {

class Drive;

// The price history's part of the check of the data directory. The file's
// length, its cut-off last record and each record by itself are checked
// with the other files of fixed records (historyRecordProblem is its rule);
// what needs the whole file is checked here: records out of their order or
// a second price of a day, a ticker past its guard; and quote settings
// longer than they are read. Only reads; the data directory is current.
std::vector<Finding> historyFindings(Drive& drive);

// A record that is no dated price (a ticker, a date of the calendar, a
// price that is a number above 0).
std::optional<std::string> historyRecordProblem(std::string_view record);

}  // namespace quorbit
