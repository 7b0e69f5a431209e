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

}  // namespace quorbit::testing
