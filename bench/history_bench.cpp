// The value and return series of one account of 396 stocks bought each
// January for 30 years, over 30 years of monthly prices of each, beside a
// plain read of the same investment files and the price history.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

#include "core/whole_file.h"
#include "history/account_series.h"
#include "history/data/price_history_file.h"
#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"
#include "tests/tools/tools_fixture.h"

namespace quorbit {
namespace {

constexpr int Investments = 396;
constexpr int Years = 30;

// Writes the account's files and the price history once, in its constructor, and owns the drive
// they lie on. Investment n is file S(n+1) with ticker Tn, and that ticker is what ties its
// transactions to its prices.
class PricedAccount {
public:
    PricedAccount() {
        drive_.addAccount(1, "LARGE", {});
        std::string portfolio;
        std::vector<DatedPrice> prices;
        for (int n = 0; n < Investments; ++n) {
            const std::string name = "S" + std::to_string(n + 1);
            const std::string ticker = "T" + std::to_string(n);
            PortfolioRecord record;
            record.investmentName = "INVESTMENT " + std::to_string(n);
            record.fileName = name;
            // 300 units: the sum of the 30 yearly purchases of 10 written below.
            record.holdings = 10 * Years;
            record.currentPrice = 10;
            portfolio += encodePortfolioRecord(record);
            std::string bytes;
            for (const char* text : {"INVESTMENT", "OWNER", "4/G", ticker.c_str(), "", "", "N"})
                bytes += encodeHeaderRecord(text);
            // The file keeps two digits of the year, so the count wraps: y = 5 gives 99, y = 6
            // gives 00 and y = 29 gives 23. Purchase in January, dividend in July, year after
            // year, keeps the transactions in date order.
            for (int y = 0; y < Years; ++y) {
                char date[16];
                std::snprintf(date, sizeof date, "01/15/%02d", (94 + y) % 100);
                bytes += encodeTransaction({date, 10, 10 + y * 0.5, 1.25, 0});
                std::snprintf(date, sizeof date, "07/01/%02d", (94 + y) % 100);
                bytes += encodeTransaction({date, 0, 0, 0, 12.5});
            }
            write("FOLIO/ACNT1/" + name, bytes);
            // One price a month from January 1994, on day 28 because every month has one: m = 13
            // is 28 February 1995. The price climbs by 0.05 a month from 10 to 14.80 at m = 96,
            // then starts again at 10.
            for (int m = 0; m < 12 * Years; ++m)
                prices.push_back(
                    {ticker, {1994 + m / 12, 1 + m % 12, 28}, 10 + 0.05f * static_cast<float>(m % 97)});
        }
        write("FOLIO/ACNT1/PTF", portfolio);
        recordPrices(drive_.host, prices);
    }

    Drive& drive() { return drive_.host; }

private:
    void write(const std::string& path, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before anything reads it.
        std::ofstream(drive_.path(path), std::ios::binary) << bytes;
    }

    testing::ToolsDrive drive_;
};

PricedAccount& account() {
    // Built on the first call and shared by both benchmarks; they call it ahead of their timed
    // loops, so the building is not measured.
    static PricedAccount priced;
    return priced;
}

void peakMemory(benchmark::State& state) {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process so far, so it
    // includes building the account and any benchmark run earlier.
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// What the chart of the whole portfolio does: read, then 360 months of
// value, net invested and both returns.
void BM_ValueAndReturnSeries(benchmark::State& state) {
    Drive& drive = account().drive();
    for (auto _ : state) {
        drive.changeDirectory("\\FOLIO");
        SeriesRequest request = readSeriesRequest(drive, 1, {});
        request.from = {1994, 1};
        request.to = {2023, 12};
        // The history is read again on each pass, so the time covers reading as well as computing.
        const ValueSeries series = computeValueSeries(request, readPriceHistory(drive));
        benchmark::DoNotOptimize(series.months.data());
        // January 1994 to December 2023 is 360 months; any other count means the series is not the
        // one to be timed.
        if (series.months.size() != 12 * Years) state.SkipWithError("not every month");
    }
    peakMemory(state);
}
BENCHMARK(BM_ValueAndReturnSeries)->Unit(benchmark::kMillisecond);

// The same files and the history, read whole and nothing computed.
void BM_ValueSeriesPlainRead(benchmark::State& state) {
    Drive& drive = account().drive();
    for (auto _ : state) {
        std::size_t bytes = 0;
        // Needed on every pass, since the one before ended in the account's own directory.
        drive.changeDirectory("\\FOLIO");
        for (const std::string& record :
             readAllRecords(drive, PriceHistoryFile, HistoryRecordLength, MostHistoryRecords))
            bytes += record.size();
        drive.changeDirectory("\\FOLIO\\ACNT1");
        for (const PortfolioRecord& record : readPortfolio(drive))
            for (const std::string& bytesOfRecord :
                 readAllRecords(drive, record.fileName, InvestmentRecordLength))
                bytes += bytesOfRecord.size();
        benchmark::DoNotOptimize(bytes);
    }
    peakMemory(state);
}
BENCHMARK(BM_ValueSeriesPlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorbit
