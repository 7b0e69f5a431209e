// The exported journal with its dated prices read by `hledger roi`, which
// reports a money-weighted (IRR) and a time-weighted (TWR) return for a
// period, against the chart's figures for the same months.
//
// Where they part: hledger counts days, the program months. A transaction
// of month n stands at point n of the monthly grid and the value of month m
// at point m, so the fixture dates every transaction and every price on the
// 1st, and the chart's month m is hledger's period ending on m's 1st. Even
// then a year of 366 days or months of 28 to 31 days weigh differently: at
// moderate rates that stays under 0.1 percentage point, at high ones over a
// few months it does not (20% in three months is 107.4% a year by months,
// 106.1% by days).
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "history/account_series.h"
#include "history/data/price_history_file.h"
#include "tests/support/hledger_run.h"
#include "tests/tools/tools_fixture.h"
#include "tools/data/account_export.h"

namespace quorbit::testing {
namespace {

TEST(HistoryHledger, BothReturnsAgreeWithHledgerRoiOverSeveralPeriods) {
    if (!hledgerAvailable()) GTEST_SKIP() << "hledger is not installed (./test installs it)";
    ToolsDrive drive{'2'};  // day/month/year
    drive.addAccount(1, "FIXTURE",
                     {{StockType,
                       "STEEL",
                       "N",
                       {{"01/01/20", 100, 10, 20, 0},
                        {"01/06/20", 0, 0, 0, 50},
                        {"01/03/21", 20, 12.5, 10, 0},
                        {"01/09/21", -40, 13, 10, 0}},
                       {14}}});
    drive.host.changeDirectory("\\FOLIO\\ACNT1");
    InvestmentFile(drive.host, "S1").writeHeaderRecord(HeaderRecord::Ticker, "STL");
    // A gentle rise with a dip, a price on the 1st of each month.
    std::vector<DatedPrice> prices;
    for (int i = 0; i <= 30; ++i) {
        const float price = 10 * std::pow(1.006f, static_cast<float>(i)) * (i % 7 == 3 ? 0.97f : 1.0f);
        prices.push_back({"STL", {2020 + i / 12, 1 + i % 12, 1}, price});
    }
    recordPrices(drive.host, prices);

    TemporaryDirectory out;
    writeExportFiles(out.string(),
                     buildAccountExport(readAccountContents(drive.host, 1), {2022, 8, 1}).files);
    const std::string journal = (out.path() / "JOURNAL.TXT").string();
    SeriesRequest request = readSeriesRequest(drive.host, 1, {"S1", 0});
    request.from = {2020, 1};
    request.to = {2022, 6};
    const ValueSeries series = computeValueSeries(request, readPriceHistory(drive.host));

    for (const YearMonth end :
         {YearMonth{2020, 12}, YearMonth{2021, 6}, YearMonth{2021, 12}, YearMonth{2022, 6}}) {
        const SeriesMonth& ours = series.months[static_cast<std::size_t>(monthsFrom({2020, 1}, end))];
        ASSERT_EQ(ours.month, end);
        char until[16];
        std::snprintf(until, sizeof until, "%04d-%02d-02", end.year, end.month);
        const std::string roi = commandOutput("hledger -f '" + journal +
                                              "' roi --inv assets:investments:S1 --pnl 'income|expenses' "
                                              "--value=then -b 2020-01-01 -e " +
                                              until);
        const auto [irr, twr] = roiRates(roi);
        ASSERT_TRUE(ours.moneyWeighted && ours.timeWeighted) << until;
        EXPECT_NEAR(*ours.timeWeighted, twr, 0.1) << until << "\n" << roi;
        EXPECT_NEAR(*ours.moneyWeighted, irr, 0.1) << until << "\n" << roi;
    }
}

}  // namespace
}  // namespace quorbit::testing
