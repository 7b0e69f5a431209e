// What the price import costs on a file of a million lines against a
// register of 5,000 tickers, beside the least any import must do: one pass
// over the same bytes splitting them into lines.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tools/data/price_import.h"

namespace quorbit {
namespace {

struct MillionLines {
    MillionLines() {
        for (int i = 0; i < 5000; ++i)
            tickers.push_back(decodeTickerRecord(encodeTickerRecord("T" + std::to_string(i), "", 1)));
        file = "ticker,price\r\n";
        for (int i = 0; i < 1000000; ++i)
            file += "T" + std::to_string(i % 20000) + "," + std::to_string(i % 997) + ".25\r\n";
    }
    std::vector<TickerRecord> tickers;
    std::string file;
};

const MillionLines& lines() {
    static const MillionLines instance;
    return instance;
}

void BM_PriceImportPlanOfAMillionLines(benchmark::State& state) {
    for (auto _ : state) {
        const PriceImportPlan plan = planPriceImport(lines().file, lines().tickers);
        benchmark::DoNotOptimize(plan.matched);
    }
}
BENCHMARK(BM_PriceImportPlanOfAMillionLines)->Unit(benchmark::kMillisecond);

void BM_SplittingTheSameBytesIntoLines(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t count = 0;
        for (std::size_t at = 0; (at = lines().file.find('\n', at)) != std::string::npos; ++at) ++count;
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_SplittingTheSameBytesIntoLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorbit
