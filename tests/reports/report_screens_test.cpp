/*
 * Runs the allocation table, the yearly income report and both forms of the risk chart, and
 * compares the whole screen with a stored picture named after the case. A table gives the colour
 * flag, the keys and the report function, and one loop body serves all four cases. Settings,
 * portfolio, investment files and keys are put in place before the report starts, because it runs
 * straight on until it needs a key that was not typed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "reports/allocation_table.h"
#include "reports/risk_chart.h"
#include "reports/yearly_income_report.h"
#include "tests/support/screen_picture.h"
#include "tests/utilities/investment_list_fixture.h"

namespace quorbit {
namespace {

using testing::FolioFiles;
using testing::InvestmentScenario;

// 6,000 at level 2, 3,000 at level 5 and 1,000 without a level.
RiskSums riskExample() {
    RiskSums sums;
    sums.total = 10000;
    sums.level(2) = 6000;
    sums.level(5) = 3000;
    return sums;
}

// Starts from an ordinary holding and adds the risk code and the ticker; without a ticker argument
// the field is set to empty text.
PortfolioRecord coded(const std::string& fileName, std::string riskCode, float holdings, float price,
                      std::string ticker = "") {
    PortfolioRecord record = FolioFiles::held(fileName, "FUND " + fileName, holdings, price);
    record.riskCode = std::move(riskCode);
    record.ticker = std::move(ticker);
    return record;
}

// The reports as they stand on the screen, each where it waits for a key.
TEST(ReportScreens, AsTheUserSeesThem) {
    const struct {
        const char* name;
        char colourFlag;
        const char* keys;
        ScreenFn report;
    } cases[] = {
        {"allocation_table", '0', "11", allocationTable},
        {"yearly_income_report", '0', "11994\r0", yearlyIncomeReport},
        {"risk_chart_two_colours", '0', "", [](App& app) { riskChart(app, riskExample()); }},
        {"risk_chart_graphics", '1', "", [](App& app) { riskChart(app, riskExample()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scenario for each case, so screen mode, settings and files cannot carry over from
        // the one before.
        InvestmentScenario t;
        t.s.writeSettings(c.colourFlag, '1');
        t.portfolio(
            {coded("S1", "4/G", 100, 12.345f), coded("S2", "2/M", 300, 10, "MMKTX"), coded("D1", "4", 5, 5)});
        t.s.folio()
            .investment(7, "S1", {"FUND S1", "", "4/G", "", "", "", "N"},
                        {{"01/15/94", 100, 10, 12, 0}, {"03/01/94", 0, 0, 0, 150}})
            .investment(7, "D1", {"FUND D1", "", "4", "", "", "", "N"}, {{"05/05/94", 0, 0, 1.5, 2000.25}});
        t.s.keys.type(c.keys);
        t.start(c.report);
        EXPECT_SCREEN(t.s.screen, std::string("reports/screens/") + c.name);
    }
}

}  // namespace
}  // namespace quorbit
