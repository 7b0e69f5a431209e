// The yearly income report's pass over one account of 396 investments of
// 353 transactions each, beside a plain read of the same files.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/large_account.h"
#include "reports/data/yearly_income.h"

namespace quorbit {
namespace {

using bench::LargeAccount;
using bench::peakMemory;

LargeAccount& account() {
    static LargeAccount large([](int t) {
        const std::string date = "06/15/" + std::to_string(70 + t % 30);
        return Transaction{date, 10, 12.5, 1.25, t % 3 == 0 ? 33.3 : 0};
    });
    return large;
}

void BM_YearlyIncomeReport(benchmark::State& state) {
    Drive& drive = account().drive();
    for (auto _ : state) {
        const auto entries = yearlyIncome(drive, '0', 94, '1', "SMITH");
        // Handing over the pointer keeps the result in use, so the report cannot be optimized
        // away.
        benchmark::DoNotOptimize(entries.data());
    }
    peakMemory(state);
}
BENCHMARK(BM_YearlyIncomeReport)->Unit(benchmark::kMillisecond);

// The same files, each read whole by one plain read() of the operating
// system and nothing computed: the floor any report over them stands on.
void BM_YearlyIncomePlainRead(benchmark::State& state) {
    const std::vector<std::string> paths = account().investmentPaths();
    for (auto _ : state) benchmark::DoNotOptimize(bench::readEachFileOnce(paths));
    peakMemory(state);
}
BENCHMARK(BM_YearlyIncomePlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorbit
