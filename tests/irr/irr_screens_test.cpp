#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/irr/irr_scenario.h"
#include "tests/support/screen_picture.h"

namespace quorbit {
namespace {

using testing::IrrScenario;

Transaction buy(const char* date, double shares, double price) { return {date, shares, price, 0, 0}; }
Transaction income(const char* date, double amount) { return {date, 0, 0, 0, amount}; }

// One investment the runs go through, one that the portfolio does not hold,
// and one for each check the run makes of a file.
void putFiles(IrrScenario& t) {
    t.putInvestment("S1", "MJ CO.", "N",
                    {buy("01/15/90", 100, 10), income("06/30/90", 50), income("12/31/90", 50)});
    t.putPortfolio({{"MJ CO.", 100, 1000, 11, 11, 83, "S1", "4", "MJC"}});
    t.putInvestment("B1", "NOT HELD", "N", {buy("01/15/90", 10, 100)});
    t.putInvestment("S2", "A SALE FIRST", "N", {{"01/15/90", -10, 10, 0, 0}});
    t.putInvestment("S3", "NOTHING PAID", "N", {buy("01/15/90", 10, 0)});
    t.putInvestment("S4", "LAST IN JUNE", "N", {buy("01/15/90", 10, 10), income("06/15/90", 5)});
    t.putInvestment("S5", "ONE MONTH", "N", {buy("01/15/90", 10, 10), income("01/25/90", 5)});
    t.putInvestment("S6", "OUT OF ORDER", "N",
                    {buy("01/15/92", 10, 10), income("04/01/92", 5), income("03/30/92", 5)});
    t.putInvestment("S7", "BAD DATE", "N", {buy("01/15/92", 10, 10), income("04/01/9A", 5)});
    t.putInvestment("S8", "ALL LOST", "N", {buy("01/15/92", 10, 10), {"06/15/92", -10, 0, 0, 0}});
    t.putInvestment("S9", "NO RATE", "N",
                    {buy("02/01/92", 1000, 1), {"02/20/92", -1200, 1, 0, 0}, income("05/15/92", 15)});
}

// Every screen of a run, from choice "6" of the account master menu, each
// where it waits for the next key. After the first screen (" ") a run takes
// the file, the value ("1" the portfolio's, "2" and a typed one), the date
// ("1" the last record's, "2" and a typed one) and the period.
TEST(IrrScreens, AsTheUserSeesThem) {
    const struct {
        const char* name;
        const char* keys;
    } cases[] = {
        {"file_question", " "},
        {"file_does_not_exist", " S77\r"},
        {"value_question", " S1\r"},
        {"future_value_question", " S1\r2"},
        {"date_question", " S1\r1"},
        {"closing_date_question", " S1\r12"},
        {"record_number_question", " S1\r112"},
        {"record_number_too_big", " S1\r1129\r"},
        {"not_a_record_number", " S1\r1120.5\r"},
        {"starting_value_question", " S1\r1121\r"},
        {"limited_period_result", " S1\r1121\r900\r"},
        {"not_in_portfolio", " B1\r1"},
        {"first_record_a_sale", " S2\r20\r1"},
        {"nothing_invested", " S3\r20\r1"},
        {"date_before_last_record", " S4\r20\r2053090\r"},
        {"date_month_out_of_range", " S1\r12131590\r"},
        {"same_month_as_first_record", " S5\r20\r11"},
        {"records_out_of_sequence", " S6\r20\r11"},
        {"record_without_valid_date", " S7\r20\r11"},
        {"total_loss", " S8\r20\r11"},
        {"no_rate_found", " S9\r20\r11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IrrScenario t;
        putFiles(t);
        t.chooseRateOfReturn();
        t.keys(c.keys);
        EXPECT_SCREEN(t.s.screen, std::string("irr/screens/") + c.name);
    }
}

}  // namespace
}  // namespace quorbit
