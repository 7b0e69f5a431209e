// The two reports that read whole files, each beside a plain read of the
// same file in the same run: the portfolio listing over a portfolio of 396
// records and the investment report over one investment of 353
// transactions. The report's figures are computed and laid out as text, as
// both its forms do before drawing or printing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/number_layout.h"
#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"
#include "platform/host_drive.h"
#include "platform/record_file.h"
#include "reports/class_breakdown.h"
#include "reports/data/investment_ledger.h"
#include "reports/data/portfolio_listing.h"
#include "reports/data/portfolio_pass.h"
#include "reports/portfolio_messages.h"
#include "reports/portfolio_selection.h"
#include "tests/platform/temp_dir.h"

namespace quorbit {
namespace {

constexpr int PortfolioRecords = 396;
constexpr int Transactions = 353;

// An account directory holding the two files.
class ReportFiles {
public:
    // The directory has to exist before changeDirectory enters it. The drive takes paths from the
    // temporary root, so later calls can open PTF and S1 by bare name.
    ReportFiles() : drive_(root_.path().string()) {
        std::filesystem::create_directories(root_.path() / "FOLIO" / "ACNT1");
        drive_.changeDirectory("\\FOLIO\\ACNT1");
        std::string portfolio;
        for (int n = 1; n <= PortfolioRecords; ++n) {
            PortfolioRecord r;
            static constexpr char Letters[] = "SBDP";
            // The character codes of the four letters in the same order: one index, n % 4, picks
            // both, so the type code of a record agrees with the first letter of its file name.
            static constexpr float Codes[] = {83, 66, 68, 80};
            r.investmentName = "INVESTMENT " + std::to_string(n);
            // 4 and 99 share no factor and 4 * 99 = 396, so no two records get the same name: n =
            // 1 gives B2, n = 99 gives P1 and n = 396 gives S1. Changing PortfolioRecords to more
            // than 396 would bring repeats.
            r.fileName = std::string(1, Letters[n % 4]) + std::to_string(n % 99 + 1);
            r.typeCode = Codes[n % 4];
            // Every seventh record holds nothing, 56 of the 396, so the pass also meets records
            // with zero holdings.
            r.holdings = n % 7 == 0 ? 0 : static_cast<float>(n);
            r.enteredPrice = r.currentPrice = 1.5f + static_cast<float>(n % 13);
            r.netInvested = static_cast<float>(n) * 10;
            r.riskCode = std::to_string(n % 7 + 1) + (n % 3 == 0 ? "/G" : "1G");
            portfolio += encodePortfolioRecord(r);
        }
        write("PTF", portfolio);
        std::string investment;
        // Seven header records come before the first transaction, the empty ones included, since
        // each takes up its place in the file.
        for (const char* text : {"ACME WIDGETS", "JANE SMITH", "41G", "ACM", "", "", "Y"})
            investment += encodeHeaderRecord(text);
        // Every fifth transaction has a zero second value and 25 as its last, the others the
        // reverse: n = 5 gives 0, 12.5, 1, 25 and n = 6 gives 10, 12.5, 2, 0.
        for (int n = 1; n <= Transactions; ++n)
            investment += encodeTransaction(
                {"01/15/93", n % 5 == 0 ? 0.0 : 10.0 + n % 3, 12.5, n % 4 * 1.0, n % 5 == 0 ? 25.0 : 0.0});
        write("S1", investment);
    }
    Drive& drive() { return drive_; }

private:
    void write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, so it is closed and its bytes are written out by the end of
        // this statement, before anything reads the file.
        std::ofstream(root_.path() / "FOLIO" / "ACNT1" / name, std::ios::binary) << bytes;
    }
    // Must stay declared before drive_, which is constructed from its path and destroyed first.
    testing::TemporaryDirectory root_;
    HostDrive drive_;
};

// Built on the first call and then shared, so the plain reads and the reports work on the same
// bytes.
ReportFiles& files() {
    static ReportFiles made;
    return made;
}

void readRecords(benchmark::State& state, std::string_view name, std::size_t length) {
    for (auto _ : state) {
        // Opened anew in every iteration, so the cost of opening counts here as it does in the
        // reports. Records are numbered from 1.
        const RecordFile file(files().drive(), name, length);
        std::size_t bytes = 0;
        for (std::uint64_t n = 1; n <= file.count(); ++n) bytes += file.read(n).size();
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_PortfolioPlainRead(benchmark::State& state) {
    readRecords(state, PortfolioFileName, PortfolioRecordLength);
}

void BM_PortfolioReport(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh listing for each iteration, because it gathers sums as records are taken and
        // would otherwise carry them over.
        PortfolioListing listing(PortfolioSelection{});
        std::size_t text = 0;
        forEachPortfolioRecord(files().drive(), [&](std::uint64_t number, const PortfolioRecord& record) {
            // Only a record that take reports as Listed is laid out; the others still cost their
            // reading and the call.
            if (listing.take(number, record) != RecordOutcome::Listed) return;
            const PortfolioLine& line = listing.line();
            text += recordNumberText(line.record).size() + line.investmentName.size() +
                    formatWithMask(line.holdings, "###,###.##").size() +
                    formatWithMask(line.netInvested, "##,###,###.##").size() +
                    formatWithMask(line.marketValue, "##,###,###.##").size();
        });
        // The gain is formatted after the pass, when the sums cover the whole portfolio.
        text += formatWithMask(listing.sums().gain(), "##,###,###.##").size();
        benchmark::DoNotOptimize(text);
    }
}

void BM_InvestmentPlainRead(benchmark::State& state) { readRecords(state, "S1", InvestmentRecordLength); }

void BM_InvestmentReport(benchmark::State& state) {
    for (auto _ : state) {
        const InvestmentFile file(files().drive(), "S1");
        const InvestmentHeader header = file.readHeader();
        // The ledger needs the reinvestment flag, so the header is read before any transaction.
        UnitsLedger ledger(header.reinvestmentFlag);
        std::size_t text = 0;
        for (std::uint64_t n = 1; n <= file.transactionCount(); ++n) {
            const Transaction stored = file.readTransaction(n);
            const UnitsRow row = ledger.add(stored);
            text += formatWithMask(static_cast<double>(n), "###").size() + stored.date.size() +
                    formatWithMask(row.units, "###,###.###").size() +
                    formatWithMask(row.price, "#,###.###").size() +
                    formatWithMask(row.expense, "##,###.##").size() +
                    formatWithMask(row.income, "##,###.##").size() +
                    formatWithMask(row.grossInvested, "#,###,###.##").size();
        }
        // Valued only after the loop, since the totals cover just the transactions added so far.
        const UnitsValuation value = valueUnits(ledger.totals(), 15);
        text += formatWithMask(value.gainAfterIncome, "##,###,###.##").size();
        benchmark::DoNotOptimize(text);
    }
}

BENCHMARK(BM_PortfolioPlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PortfolioReport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InvestmentPlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InvestmentReport)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorbit
