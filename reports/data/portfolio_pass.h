#pragma once
#include <cstdint>
#include <functional>

#include "investments/data/portfolio_file.h"

namespace quorbit {

class Drive;

// One pass over the portfolio file of the current directory, record by
// record in file order, holding one record at a time. A missing file has no
// records and is not created: a report changes no file. Throws FileError.
void forEachPortfolioRecord(Drive& drive,
                            const std::function<void(std::uint64_t, const PortfolioRecord&)>& take);

}  // namespace quorbit
