#pragma once
#include <vector>

#include "tools/data/integrity_check.h"

namespace quorbit {

class Drive;

// The price history's part of the check of the data directory, which is
// current: a cut-off last record, a file past its size guard, records that
// are no dated price or out of their order, a ticker past its guard, and a
// work file left by an interrupted recording (of the history or of the
// quote settings). Only reads.
std::vector<Finding> historyFindings(Drive& drive);

}  // namespace quorbit
