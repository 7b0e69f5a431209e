// The yearly income report's pass over one account of 396 investments of
// 353 transactions each, beside a plain read of the same files.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "core/whole_file.h"
#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"
#include "platform/host_drive.h"
#include "reports/data/yearly_income.h"
#include "tests/platform/temp_dir.h"

namespace quorbit {
namespace {

constexpr int Investments = 396;
constexpr int Transactions = 353;

// An account directory with its portfolio and investment files.
class LargeAccount {
public:
    LargeAccount() : drive_(root_.string()) {
        std::filesystem::create_directories(root_.path() / "FOLIO" / "ACNT1");
        std::string portfolio;
        for (int n = 0; n < Investments; ++n) {
            const std::string name = std::string(1, "SBDP"[n % 4]) + std::to_string(n / 4 + 1);
            PortfolioRecord record;
            record.investmentName = "INVESTMENT " + std::to_string(n);
            record.fileName = name;
            record.holdings = 100;
            record.currentPrice = 10;
            portfolio += encodePortfolioRecord(record);
            std::string bytes;
            for (const char* text : {"INVESTMENT", "OWNER", "4/G", "TICK", "", "", "N"})
                bytes += encodeHeaderRecord(text);
            for (int t = 0; t < Transactions; ++t) {
                const std::string date = "06/15/" + std::to_string(70 + t % 30);
                bytes += encodeTransaction({date, 10, 12.5, 1.25, t % 3 == 0 ? 33.3 : 0});
            }
            write("FOLIO/ACNT1/" + name, bytes);
        }
        write("FOLIO/ACNT1/PTF", portfolio);
        drive_.changeDirectory("\\FOLIO\\ACNT1");
    }

    Drive& drive() { return drive_; }

private:
    void write(const std::string& path, const std::string& bytes) {
        std::ofstream(root_.path() / path, std::ios::binary) << bytes;
    }

    testing::TemporaryDirectory root_;
    HostDrive drive_;
};

LargeAccount& account() {
    static LargeAccount large;
    return large;
}

void peakMemory(benchmark::State& state) {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_YearlyIncomeReport(benchmark::State& state) {
    Drive& drive = account().drive();
    for (auto _ : state) {
        const auto entries = yearlyIncome(drive, '0', 94, '1', "SMITH");
        benchmark::DoNotOptimize(entries.data());
    }
    peakMemory(state);
}
BENCHMARK(BM_YearlyIncomeReport)->Unit(benchmark::kMillisecond);

// The same files, each read whole by one plain read() of the operating
// system and nothing computed: the floor any report over them stands on.
void BM_YearlyIncomePlainRead(benchmark::State& state) {
    Drive& drive = account().drive();
    std::vector<std::string> paths;
    for (const PortfolioRecord& record : readPortfolio(drive))
        paths.push_back(drive.hostPath(record.fileName));
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const std::string& path : paths) {
            const int fd = ::open(path.c_str(), O_RDONLY);
            if (fd < 0) continue;
            const ssize_t got = ::read(fd, buffer.data(), buffer.size());
            if (got > 0) bytes += static_cast<std::size_t>(got);
            ::close(fd);
        }
        benchmark::DoNotOptimize(bytes);
    }
    peakMemory(state);
}
BENCHMARK(BM_YearlyIncomePlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorbit
