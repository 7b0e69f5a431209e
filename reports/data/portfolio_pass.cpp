/*
 * Reads the portfolio file and hands its decoded records to a callback, numbered from 1.
 */
#include "reports/data/portfolio_pass.h"

#include "platform/drive.h"
#include "platform/record_file.h"

namespace quorbit {

void forEachPortfolioRecord(Drive& drive,
                            const std::function<void(std::uint64_t, const PortfolioRecord&)>& take) {
    if (!drive.exists(PortfolioFileName)) return;
    const RecordFile file(drive, PortfolioFileName, PortfolioRecordLength);
    // The count is taken once, before the first callback.
    const std::uint64_t count = file.count();
    for (std::uint64_t n = 1; n <= count; ++n) take(n, decodePortfolioRecord(file.read(n)));
}

}  // namespace quorbit
