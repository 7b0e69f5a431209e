#pragma once
#include <string>
#include <vector>

#include "investments/data/investment_file.h"
#include "tests/support/folio_files.h"

namespace quorbit::testing {

// Two accounts for the realized gains screens. SMITH FAMILY (1, no
// password): ACME STEEL bought twice and sold across both purchases in
// 2022 (subportfolio 1); COLD STORAGE bought at the start of 2022 and sold in twelve parts
// that year, so that the year's report runs past one screen; nothing sold
// in 2019. JONES (2) has the password SECRET.
inline void writeGainsAccounts(const FolioFiles& folio) {
    folio.settings('1', '1');
    folio.accounts({"SMITH FAMILY", "JONES"}, {"NONE", "SECRET"});
    const auto header = [](const std::string& name, const std::string& riskCode = "4/G") {
        return std::vector<std::string>{name, "ME", riskCode, "", "", "", "N"};
    };
    folio.investment(
        1, "S1", header("ACME STEEL", "41G"),
        {{"01/10/19", 100, 10, 10, 0}, {"06/01/21", 100, 12, 10, 0}, {"03/01/22", -150, 15, 15, 0}});
    std::vector<Transaction> cold{{"01/05/22", 300, 2, 0, 0}};
    for (int month = 1; month <= 12; ++month) {
        const std::string date = (month < 10 ? "0" : "") + std::to_string(month) + "/20/22";
        cold.push_back({date, -20, 2 + month * 0.25, 0, 0});
    }
    folio.investment(1, "S2", header("COLD STORAGE"), cold);
    folio.investment(2, "S1", header("JONES HOLDINGS"),
                     {{"01/10/20", 10, 10, 0, 0}, {"03/01/22", -10, 11, 0, 0}});
}

// What the printer gets for JONES's gains of 2022 after the printer's
// codes of the set-up: the page as written out by hand, and a form feed.
inline std::string jonesGainsOf2022OnPaper(const std::string& today) {
    const std::string doubleLine(79, '\xCD');
    return "                        REALIZED GAINS AND LOSSES - 2022       DATE " + today +
           "\r\n"
           "ACCOUNT -- JONES                                ALL INVESTMENTS\r\n"
           "COST OF UNITS SOLD: FIRST IN, FIRST OUT\r\n" +
           doubleLine +
           "\r\n"
           "S1   JONES HOLDINGS\r\n"
           "  ACQUIRED SOLD             UNITS     PROCEEDS    COST BASIS GAIN OR -LOSS TERM\r\n"
           "  01/10/20 03/01/22       10.000        110.00        100.00         10.00 LONG\r\n"
           "  TOTAL S1                              110.00        100.00         10.00\r\n"
           "  SHORT TERM          0.00     LONG TERM         10.00\r\n"
           "\r\n" +
           doubleLine +
           "\r\n"
           "  TOTAL FOR 2022                        110.00        100.00         10.00\r\n"
           "  SHORT TERM          0.00     LONG TERM         10.00\r\n"
           "\f";
}

}  // namespace quorbit::testing
