// What the import of transactions costs: a CSV file of 100,000 lines over
// 99 tickers planned and written into an empty account (every investment
// file made, every record checked, the portfolio recorded) and into one
// that holds the 99 investments already, beside a plain read of the same
// file (its bytes taken from the disk and split into fields) in the same
// run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "imports/data/csv_rows.h"
#include "imports/data/transaction_import.h"
#include "platform/host_file.h"
#include "tests/tools/tools_fixture.h"

namespace quorbit {
namespace {

constexpr int Lines = 100'000;
constexpr int Tickers = 99;

std::string brokerFile() {
    std::string file = "Date,Action,Symbol,Quantity,Price,Fees,Amount\r\n";
    for (int i = 0; i < Lines; ++i) {
        const int day = 1 + i % 28, month = 1 + (i / 28) % 12, year = 1990 + (i / 336) % 30;
        const bool sale = i % 5 == 4;
        file += std::to_string(year) + "-" + (month < 10 ? "0" : "") + std::to_string(month) + "-" +
                (day < 10 ? "0" : "") + std::to_string(day) + (sale ? ",Sell," : ",Buy,") + "T" +
                std::to_string(i % Tickers) + "," + (sale ? "1" : "3") + "," + std::to_string(10 + i % 50) +
                ".25,1,0\r\n";
    }
    return file;
}

struct Setting {
    Setting() {
        testing::writeHostFile(drive.path("broker.csv"), brokerFile());
        path = drive.path("broker.csv").string();
    }
    testing::ToolsDrive drive;
    std::string path;
};

// The broker's file planned and written into the account, as the command
// does it.
void importTheBrokersFile(benchmark::State& state, Setting& setting, long account) {
    const TransactionImportPlan plan = planImportOfFile(
        setting.drive.host, account, readHostFile(setting.path), *shippedMapping("generic"), "BROKER");
    applyTransactionImport(setting.drive.host, account, plan);
    if (plan.added != Lines) state.SkipWithError("not every line was added");
}

void BM_TransactionImportOf100000LinesInto99Investments(benchmark::State& state) {
    Setting setting;
    long account = 0;
    for (auto _ : state) {
        state.PauseTiming();
        setting.drive.addAccount(++account, "BENCH", {});
        state.ResumeTiming();
        importTheBrokersFile(state, setting, account);
    }
}
BENCHMARK(BM_TransactionImportOf100000LinesInto99Investments)->Unit(benchmark::kMillisecond);

// The same file into an account that holds the 99 investments already,
// each with a first purchase of its own: the lines are appended.
void BM_TransactionImportOf100000LinesInto99HeldInvestments(benchmark::State& state) {
    Setting setting;
    std::string firsts = "Date,Action,Symbol,Quantity,Price,Fees,Amount\r\n";
    for (int t = 0; t < Tickers; ++t) firsts += "1989-12-01,Buy,T" + std::to_string(t) + ",1,1,0,0\r\n";
    long account = 0;
    for (auto _ : state) {
        state.PauseTiming();
        setting.drive.addAccount(++account, "BENCH", {});
        applyTransactionImport(
            setting.drive.host, account,
            planImportOfFile(setting.drive.host, account, firsts, *shippedMapping("generic"), "FIRSTS"));
        state.ResumeTiming();
        importTheBrokersFile(state, setting, account);
    }
}
BENCHMARK(BM_TransactionImportOf100000LinesInto99HeldInvestments)->Unit(benchmark::kMillisecond);

void BM_PlainReadOfTheSameCsv(benchmark::State& state) {
    Setting setting;
    for (auto _ : state) {
        std::size_t fields = 0;
        forEachCsvRow(readHostFile(setting.path), ',', [&](const CsvRow& row) {
            fields += row.fields.size();
            return true;
        });
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_PlainReadOfTheSameCsv)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorbit
