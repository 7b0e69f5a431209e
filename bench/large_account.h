#pragma once
// The large account the report benchmarks run over: account 1 of the data
// directory, 396 investments (99 of each of four types) of 353 transactions
// each, with its portfolio, account list and settings.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"
#include "platform/host_drive.h"
#include "tests/platform/temp_dir.h"
#include "tests/support/folio_files.h"

namespace quorbit::bench {

inline constexpr int LargeAccountInvestments = 396;
inline constexpr int LargeAccountTransactions = 353;

// Transaction t (0 to 352) of every investment.
using TransactionOf = std::function<Transaction(int t)>;

class LargeAccount {
public:
    explicit LargeAccount(const TransactionOf& transactionOf) : drive_(root_.string()) {
        const testing::FolioFiles folio(root_.path());
        folio.accounts({"SMITH"}).settings('1', '1');
        std::string portfolio;
        for (int n = 0; n < LargeAccountInvestments; ++n) {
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
            for (int t = 0; t < LargeAccountTransactions; ++t) bytes += encodeTransaction(transactionOf(t));
            write("FOLIO/ACNT1/" + name, bytes);
        }
        write("FOLIO/ACNT1/PTF", portfolio);
        drive_.changeDirectory("\\FOLIO\\ACNT1");
    }

    Drive& drive() { return drive_; }
    // The host paths of the account's investment files, as its portfolio
    // lists them.
    std::vector<std::string> investmentPaths() {
        std::vector<std::string> paths;
        for (const PortfolioRecord& record : readPortfolio(drive_))
            paths.push_back(drive_.hostPath(record.fileName));
        return paths;
    }

private:
    void write(const std::string& path, const std::string& bytes) {
        std::ofstream(root_.path() / path, std::ios::binary) << bytes;
    }

    testing::TemporaryDirectory root_;
    HostDrive drive_;
};

inline void peakMemory(benchmark::State& state) {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Each file read whole by one plain read() of the operating system and
// nothing computed: the floor any report over them stands on. The bytes
// read.
inline std::size_t readEachFileOnce(const std::vector<std::string>& paths) {
    static std::vector<char> buffer(1 << 16);
    std::size_t bytes = 0;
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) continue;
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got > 0) bytes += static_cast<std::size_t>(got);
        ::close(fd);
    }
    return bytes;
}

}  // namespace quorbit::bench
