// A damaged portfolio record in a real terminal: listed as damaged, the
// totals those of the sound records, no word for a figure that is no number.
#include <limits>

#include "investments/data/portfolio_file.h"
#include "program_fixture.h"

namespace quorbit::tmux {
namespace {

class DamagedRecordsInTerminal : public ProgramTest {};

TEST_F(DamagedRecordsInTerminal, ThePortfolioListsTheDamagedRecordAndSumsTheRest) {
    install("0");
    PortfolioRecord damaged = testing::FolioFiles::held("S2", "BAD HOLDINGS", 10, 5);
    damaged.holdings = std::numeric_limits<float>::quiet_NaN();
    folio()
        .accounts({"FAMILY"})
        .portfolio(1, {testing::FolioFiles::held("S1", "ACME WIDGETS", 100, 12), damaged});
    start();
    ASSERT_NO_FATAL_FAILURE(screenThePortfolioOfAccountOne());

    const std::vector<std::string> rows = pane().rows();
    EXPECT_EQ(rowFrom(rows, 9, 1, 79),
              " 1  ACME WIDGETS                   S1      100.00 SH     1,200.00      1,200.00");
    EXPECT_EQ(rowFrom(rows, 10, 1, 54), " 2  BAD HOLDINGS                   S2  DAMAGED RECORD");
    EXPECT_EQ(rowFrom(rows, 12, 53, 27), "     1,200.00      1,200.00");
    for (const std::string& row : rows) EXPECT_EQ(row.find("NAN"), std::string::npos) << row;
}

}  // namespace
}  // namespace quorbit::tmux
