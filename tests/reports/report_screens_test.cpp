/*
 * Runs the reports and their menus over account files written for each case and compares the
 * screen with a stored picture where the program waits. One table starts single reports directly,
 * the other types its way from the account master menu. In both, the files go in first, then the
 * keys, then the start, which runs until the keys are used up. The key string thus decides where
 * the program stands when the picture is taken.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "investments/data/subportfolio_list.h"
#include "reports/allocation_table.h"
#include "reports/risk_chart.h"
#include "reports/yearly_income_report.h"
#include "tests/reports/report_fixture.h"
#include "tests/support/screen_picture.h"
#include "tests/utilities/investment_list_fixture.h"

namespace quorbit {
namespace {

using testing::deal;
using testing::FolioFiles;
using testing::InvestmentScenario;
using testing::ReportScenario;

// 6,000 at level 2, 3,000 at level 5 and 1,000 without a level.
RiskSums riskExample() {
    // The total is set by itself, not added up from the levels, so part of it can stay uncoded.
    // risk_chart_test.cpp checks the two-colour picture too, so its figures must stay equal to
    // these.
    RiskSums sums;
    sums.total = 10000;
    sums.level(2) = 6000;
    sums.level(5) = 3000;
    return sums;
}

PortfolioRecord coded(const std::string& fileName, std::string riskCode, float holdings, float price,
                      std::string ticker = "") {
    PortfolioRecord record = FolioFiles::held(fileName, "FUND " + fileName, holdings, price);
    record.riskCode = std::move(riskCode);
    record.ticker = std::move(ticker);
    return record;
}

// The reports as they stand on the screen, each where it waits for a key.
TEST(ReportScreens, AsTheUserSeesThem) {
    // The keys are those typed once the report itself has started: 11994, Enter, 0 is choice 1,
    // the year 1994 and kind 0. An empty string takes the picture at the report's first wait.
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
        InvestmentScenario t;
        t.s.writeSettings(c.colourFlag, '1');
        t.portfolio(
            {coded("S1", "4/G", 100, 12.345f), coded("S2", "2/M", 300, 10, "MMKTX"), coded("D1", "4", 5, 5)});
        // The transactions are dated 1994 to match the year typed in the yearly income case. S1
        // brings 150 of income with 12 of expense, D1 2,000.25 with 1.50; S2 stands in the
        // portfolio without an investment file.
        t.s.folio()
            .investment(7, "S1", {"FUND S1", "", "4/G", "", "", "", "N"},
                        {{"01/15/94", 100, 10, 12, 0}, {"03/01/94", 0, 0, 0, 150}})
            .investment(7, "D1", {"FUND D1", "", "4", "", "", "", "N"}, {{"05/05/94", 0, 0, 1.5, 2000.25}});
        t.s.keys.type(c.keys);
        t.start(c.report);
        // The case name is the picture's file name too, so renaming a case means renaming its
        // picture.
        EXPECT_SCREEN(t.s.screen, std::string("reports/screens/") + c.name);
    }
}

// An account with one investment of each kind, two of them in
// subportfolios, every file written.
void writeMixedAccount(ReportScenario& t) {
    // The holdings equal the sum of the quantities in each file below: 100, 10, 1,000 and 20,000.
    // Change one side and the other has to follow.
    t.portfolio({coded("S1", "41G", 100, 12, "ACM"), coded("B2", "4", 10, 98.5f), coded("D1", "1", 1000, 1),
                 coded("P1", "32M", 20000, 6)});
    t.investment("S1", {"FUND S1", "JANE SMITH", "41G", "ACM", "", "", "N"}, {deal(100, 10, 20, 0)});
    t.investment("B2", {"FUND B2", "JOINT", "4", "", "", "", "Y"}, {deal(10, 98, 5, 0), deal(0, 0, 0, 40)});
    t.investment("D1", {"FUND D1", "JOINT", "1", "", "", "", "N"}, {deal(1000, 0, 0, 0)});
    t.investment("P1", {"FUND P1", "BOTH", "32M", "", "", "", "N"}, {deal(20000, 0, 0, 0)});
    // The order matters, since the dialogues pick a subportfolio by its number: choice 3 is
    // HOLIDAYS, the one pictured without investments.
    t.s.writeFile("FOLIO/ACNT7/LIMITED", encodeSubportfolio({"RETIREMENT", "31G"}) +
                                             encodeSubportfolio({"COLLEGE FUND", "32M"}) +
                                             encodeSubportfolio({"HOLIDAYS", "53G"}));
}

// Long enough for every listing to stop for a key: twenty investments,
// each with income in 1993, and two files of ten transactions.
void writeLongAccount(ReportScenario& t) {
    std::vector<PortfolioRecord> records;
    for (int n = 1; n <= 20; ++n) {
        const std::string file = "S" + std::to_string(n);
        records.push_back(coded(file, "4", 10, 5));
        // S1 gets ten transactions because the units report pauses before its tenth row. The
        // default date of deal() is 01/15/93, hence the 1993 typed in the yearly income case.
        t.investment(file, {"FUND " + file, "", "4", "", "", "", "N"},
                     std::vector<Transaction>(n == 1 ? 10 : 1, deal(10, 5, 1, 2)));
    }
    t.portfolio(records);
    // D1 has no portfolio record; the currency report reaches it by the file name typed.
    t.investment("D1", {"FUND D1", "", "1", "", "", "", "N"},
                 std::vector<Transaction>(10, deal(100, 0, 0, 0)));
}

// Every other screen of the screening and printing menus, reached from the
// account master menu as the user reaches it, each where it waits. A message
// shown for a pause is pictured as it stood during the pause.
TEST(ReportScreens, EveryDialogueFromTheAccountMasterMenu) {
    enum Wait { ForKeys, ForPause };
    enum Data { Mixed, Empty, PrinterFault, Long };
    // Each string is a path from the account master menu: 41S1 and Enter is choice 4, choice 1,
    // then file S1. The same keys can serve two pictures: 52 01 ends at the breakdown menu, while
    // the printing notice comes from a pause passed on the way.
    const struct {
        const char* name;
        const char* keys;
        Wait wait = ForKeys;
        Data data = Mixed;
    } cases[] = {
        {"printing_menu", "5"},
        {"put_printer_on_line", "52"},
        {"printer_not_on_line", "52 ", ForPause, PrinterFault},
        {"investment_file_question", "41"},
        {"units_report_pause", "41S1\r", ForKeys, Long},
        {"currency_report_pause", "41D1\r", ForKeys, Long},
        {"portfolio_report_pause", "4201", ForKeys, Long},
        {"yearly_income_pause", "4311993\r0", ForKeys, Long},
        {"market_price_question", "41S1\r"},
        {"units_report_bonds", "41B2\r99\r"},
        {"mortgage_question", "41P1\r"},
        {"currency_report_property", "41P1\r\r130000\r"},
        {"purchase_price_question", "41P1\r1\r"},
        {"print_market_price_question", "51S1\r "},
        {"print_estimated_value_question", "51P1\r "},
        {"print_mortgage_question", "51P1\r 130000\r"},
        {"print_purchase_price_question", "51P1\r 130000\r1\r"},
        {"print_subportfolio_question", "52 03"},
        {"printed_portfolio_has_no_investments", "52 01", ForKeys, Empty},
        {"printed_portfolio_breakdown_menu", "52 01"},
        {"printing_notice", "52 01", ForPause},
        {"printed_breakdown_only_for_all_classifications", "52 111"},
        {"portfolio_kind_menu", "42"},
        {"portfolio_exclusion_menu", "420"},
        {"subportfolio_question", "4203"},
        {"portfolio_report_subportfolio", "42031"},
        {"subportfolio_without_investments", "42033"},
        {"portfolio_breakdown_menu", "4201 "},
        {"breakdown_only_for_all_classifications", "4211 1"},
        {"portfolio_has_no_investments", "4201", ForKeys, Empty},
        {"yearly_income_copy_menu", "43"},
        {"yearly_income_year_question", "431"},
        {"yearly_income_four_digits", "43193\r", ForPause},
        {"yearly_income_kind_menu", "4311993\r"},
        {"allocation_printout_question", "44"},
        {"allocation_table_menu", "441"},
        {"allocation_hard_copy", "44111"},
        {"allocation_nothing_coded", "4411", ForPause, Empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportScenario t;
        if (c.data == Empty)
            t.portfolio({});
        else if (c.data == Long)
            writeLongAccount(t);
        else
            writeMixedAccount(t);
        t.s.keys.type(c.keys);
        if (c.data == PrinterFault) t.s.printer.setFault(true);
        t.startAtAccountMasterMenu();
        // Calling back() on an empty vector is undefined, so a case that met no pause has to stop
        // here. ASSERT ends the whole test, and the cases after it do not run.
        ASSERT_TRUE(c.wait == ForKeys || !t.s.pausedScreens.empty());
        EXPECT_SCREEN(c.wait == ForPause ? t.s.pausedScreens.back() : t.s.screen,
                      std::string("reports/screens/") + c.name);
    }
}

}  // namespace
}  // namespace quorbit
