// A year's realized gains over one account of 396 investments of 353
// transactions each (purchases and sales over thirty years), beside a plain
// read of the same files in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/large_account.h"
#include "core/data_directory_name.h"
#include "gains/data/gains_of_account.h"

namespace quorbit {
namespace {

using bench::LargeAccount;
using bench::peakMemory;

// Month after month from January 1970: three purchases of 10 units, then a
// sale of 25, at a price that climbs, each with its commission.
LargeAccount& account() {
    static LargeAccount large([](int t) {
        char date[32];
        std::snprintf(date, sizeof date, "%02d/15/%02d", t % 12 + 1, 70 + t / 12);
        const bool sale = t % 4 == 3;
        return Transaction{date, sale ? -25.0 : 10.0, 10 + t * 0.125, 1.25, 0};
    });
    return large;
}

void BM_RealizedGainsOfAYear(benchmark::State& state) {
    Drive& drive = account().drive();
    GainsChoice choice;
    choice.year = 1995;
    for (auto _ : state) {
        const AccountGains gains = gainsOfAccount(drive, 1, choice);
        // The stocks and bonds sell in every year; the currency
        // investments never return more than was put in.
        if (gains.refusal || gains.year.investments.size() != bench::LargeAccountInvestments / 2)
            state.SkipWithError("the account was not read");
        benchmark::DoNotOptimize(gains.year.totals);
    }
    peakMemory(state);
}
BENCHMARK(BM_RealizedGainsOfAYear)->Unit(benchmark::kMillisecond);

// The files the report reads (the account list, the settings, the
// investment files), each by one plain read().
void BM_RealizedGainsPlainRead(benchmark::State& state) {
    Drive& drive = account().drive();
    drive.changeDirectory(DataDirectory);
    std::vector<std::string> paths{drive.hostPath("STORE"), drive.hostPath("SETIT")};
    drive.changeDirectory("ACNT1");
    for (std::string& path : account().investmentPaths()) paths.push_back(std::move(path));
    for (auto _ : state) benchmark::DoNotOptimize(bench::readEachFileOnce(paths));
    peakMemory(state);
}
BENCHMARK(BM_RealizedGainsPlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorbit
