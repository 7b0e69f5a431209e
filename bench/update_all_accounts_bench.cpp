// What carrying the register's prices into every account costs, beside
// what it costs only to read and rewrite every portfolio file once: 999
// accounts of 50 priced records each and a register of 500 tickers.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "accounts/data/account_store.h"
#include "investments/data/portfolio_file.h"
#include "platform/host_drive.h"
#include "platform/screen.h"
#include "prices/data/account_price_update.h"
#include "tests/platform/temp_dir.h"

namespace quorbit {
namespace {

constexpr int Accounts = 999;
constexpr int RecordsPerPortfolio = 50;
constexpr int Tickers = 500;

std::string tickerOf(int n) { return "T" + std::to_string(n); }

std::string registerBytes(float shift) {
    std::string bytes;
    for (int t = 0; t < Tickers; ++t)
        bytes += encodeTickerRecord(tickerOf(t), "INVESTMENT " + std::to_string(t),
                                    10 + static_cast<float>(t) + shift);
    return bytes;
}

// The data directory of the case, made once for the whole run.
class Accounts999 {
public:
    Accounts999() {
        const std::filesystem::path folio = root_ / "FOLIO";
        std::filesystem::create_directory(folio);
        std::string store;
        for (int a = 1; a <= Accounts; ++a) store += encodeAccountRecord("ACCOUNT " + std::to_string(a), a);
        testing::writeHostFile(folio / "STORE", store);
        for (int a = 1; a <= Accounts; ++a) {
            const std::filesystem::path directory = folio / accountDirectoryName(a);
            std::filesystem::create_directory(directory);
            std::string portfolio;
            for (int r = 0; r < RecordsPerPortfolio; ++r) {
                PortfolioRecord record;
                record.investmentName = "HOLDING " + std::to_string(r);
                record.holdings = 100;
                record.netInvested = 1000;
                record.enteredPrice = record.currentPrice = 10;
                record.typeCode = r % 2 ? 83 : 66;
                record.fileName = (r % 2 ? "S" : "B") + std::to_string(r + 1);
                record.riskCode = "4";
                record.ticker = tickerOf((a * 7 + r * 13) % Tickers);
                portfolio += encodePortfolioRecord(record);
            }
            testing::writeHostFile(directory / "PTF", portfolio);
        }
        registers_[0] = registerBytes(0);
        registers_[1] = registerBytes(0.5f);
    }

    HostDrive& drive() { return drive_; }
    // Every update finds new prices: the register alternates between two.
    void nextRegister() { testing::writeHostFile(root_ / "FOLIO" / "TIK", registers_[next_++ % 2]); }

private:
    testing::TemporaryDirectory root_;
    HostDrive drive_{root_.string()};
    std::string registers_[2];
    unsigned next_ = 0;
};

Accounts999& accounts() {
    static Accounts999 data;
    return data;
}

// With the screen model moving on by a line for every search of the
// register until the screen is blank, as the program's screen does
// (argument 1), or without a screen (argument 0).
void BM_UpdateAllAccounts(benchmark::State& state) {
    Accounts999& data = accounts();
    Screen screen;
    AccountsUpdateWatch watch;
    int lines = 0;
    if (state.range(0) == 1)
        watch.lookUp = [&] {
            if (lines == Screen::Rows) return;
            ++lines;
            screen.newLine();
        };
    for (auto _ : state) {
        lines = 0;
        state.PauseTiming();
        data.nextRegister();
        state.ResumeTiming();
        data.drive().changeDirectory("\\FOLIO");
        const RegisterPrices prices(loadTickerRecords(data.drive()));
        const AccountsUpdate update = updateAllAccountPrices(data.drive(), prices, watch);
        if (update.end != AccountsUpdate::End::Complete) state.SkipWithError("the update stopped");
    }
    state.SetItemsProcessed(state.iterations() * Accounts * RecordsPerPortfolio);
}

// The least any update must do: every PTF read and written back whole, in
// one read and one write; with the argument 1 each also flushed to the disk
// before the next is read; with the argument 2 all made durable at the end
// by one sync of the whole file system, the least an update that says
// "done" only when a power loss can take nothing must do.
void BM_ReadAndRewriteEveryPortfolio(benchmark::State& state) {
    Accounts999& data = accounts();
    Drive& drive = data.drive();
    const bool flushed = state.range(0) == 1;
    for (auto _ : state) {
        for (int a = 1; a <= Accounts; ++a) {
            drive.changeDirectory("\\FOLIO\\" + accountDirectoryName(a));
            const std::unique_ptr<BlockFile> file = drive.open(PortfolioFileName);
            std::string bytes(file->size(), '\0');
            file->readAt(0, bytes.data(), bytes.size());
            file->writeAt(0, bytes);
            if (flushed) file->flush();
        }
        if (state.range(0) == 2) {
            drive.changeDirectory("\\FOLIO");
            const int fd = ::open(drive.hostPath("STORE").c_str(), O_RDONLY);
            if (fd < 0 || ::syncfs(fd) != 0) state.SkipWithError("no sync");
            if (fd >= 0) ::close(fd);
        }
    }
    state.SetItemsProcessed(state.iterations() * Accounts * RecordsPerPortfolio);
}

BENCHMARK(BM_ReadAndRewriteEveryPortfolio)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateAllAccounts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorbit
