// What the price register costs with 5,000 tickers: time, and how often the
// file is opened and read, for the listing (every record, as the screen,
// the price entry and the update of all accounts go through it) and for
// adding a ticker (a search of the whole register, then one record written).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/host_drive.h"
#include "prices/data/ticker_register.h"
#include "tests/platform/temp_dir.h"
#include "tests/support/counting_drive.h"

namespace quorbit {
namespace {

using testing::CountingDrive;
using testing::TemporaryDirectory;

constexpr int RegisteredTickers = 5000;

std::string registerOfManyTickers() {
    std::string bytes;
    for (int n = 1; n <= RegisteredTickers; ++n)
        bytes += encodeTickerRecord("T" + std::to_string(n), "INVESTMENT " + std::to_string(n), 12.5f);
    return bytes;
}

// The data directory with the register in it, the program in an account.
struct RegisterOnDisk {
    RegisterOnDisk() : host(root.string()), drive(host) {
        std::filesystem::create_directories(root / "FOLIO" / "ACNT1");
        rewrite();
        drive.changeDirectory("\\FOLIO\\ACNT1");
    }
    void rewrite() const { testing::writeHostFile(root / "FOLIO" / "TIK", bytes); }

    std::string bytes = registerOfManyTickers();
    TemporaryDirectory root;
    HostDrive host;
    CountingDrive drive;
    TickerRegister tickers{drive};
};

void reportFileOperations(benchmark::State& state, const CountingDrive& drive) {
    using benchmark::Counter;
    state.counters["opens"] = Counter(static_cast<double>(drive.opens), Counter::kAvgIterations);
    state.counters["reads"] = Counter(static_cast<double>(drive.reads), Counter::kAvgIterations);
}

void BM_ListTheRegister(benchmark::State& state) {
    RegisterOnDisk disk;
    for (auto _ : state) benchmark::DoNotOptimize(disk.tickers.readAll());
    reportFileOperations(state, disk.drive);
}

void BM_AddATicker(benchmark::State& state) {
    RegisterOnDisk disk;
    for (auto _ : state) {
        state.PauseTiming();
        disk.rewrite();
        state.ResumeTiming();
        benchmark::DoNotOptimize(disk.tickers.add("NEW", "A NEW INVESTMENT"));
    }
    reportFileOperations(state, disk.drive);
}

BENCHMARK(BM_ListTheRegister);
BENCHMARK(BM_AddATicker);

}  // namespace
}  // namespace quorbit
