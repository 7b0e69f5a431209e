#include "prices/data/account_price_update.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "accounts/data/account_store.h"
#include "core/data_directory_name.h"
#include "core/number_field.h"
#include "core/text.h"
#include "investments/data/investment_type.h"
#include "investments/data/portfolio_file.h"
#include "platform/drive.h"
#include "platform/errors.h"

namespace quorbit {
namespace {

constexpr std::size_t Nowhere = std::numeric_limits<std::size_t>::max();

// The records of currency investments carry no price, and a record without
// a ticker has none to look up.
bool isPriced(std::string_view record) {
    const InvestmentType* type = investmentTypeOfStoredFile(PortfolioFileNameField.in(record));
    const bool currency = type != nullptr && !type->countsUnits();
    return !currency && PortfolioTickerField.in(record).front() != ' ';
}

// The first bytes of a file, up to mostBytes, in one read; a missing file
// is empty (it is not made).
std::string startOfFile(Drive& drive, std::string_view name, std::uint64_t mostBytes) {
    if (!drive.exists(name)) return {};
    const std::unique_ptr<BlockFile> file = drive.open(name);
    std::string bytes(std::min(file->size(), mostBytes), '\0');
    bytes.resize(file->readAt(0, bytes.data(), bytes.size()));
    return bytes;
}

// The account list read once: its whole records, and none past 999 (what
// lies beyond is not read at all).
std::vector<std::string> accountRecords(Drive& drive) {
    const std::string bytes =
        startOfFile(drive, "STORE", std::uint64_t{HighestAccountNumber} * AccountRecordLength);
    const std::size_t count =
        std::min(bytes.size() / AccountRecordLength, static_cast<std::size_t>(HighestAccountNumber));
    std::vector<std::string> records;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        records.push_back(bytes.substr(i * AccountRecordLength, AccountRecordLength));
    return records;
}

// How the update of one portfolio ended.
struct PortfolioUpdate {
    bool zeroPrice = false;  // a zero price ended the whole update
    bool written = false;    // a record of it was written
};

// One account's portfolio, read in one piece. Each record whose price
// changes is written back in place with its neighbours that changed too, in
// one write, before any record after them is looked at; so what a failure
// leaves is a run of records with new prices from the first record on, then
// records with their old ones. A missing PTF is a portfolio without records
// (it is not made).
PortfolioUpdate updatePortfolio(Drive& drive, const RegisterPrices& prices,
                                const AccountsUpdateWatch& watch) {
    PortfolioUpdate update;
    if (!drive.exists(PortfolioFileName)) return update;
    const std::unique_ptr<BlockFile> file = drive.open(PortfolioFileName);
    const std::uint64_t count = file->size() / PortfolioRecordLength;
    if (count > MostPortfolioRecords) throw FileError("the portfolio is longer than any portfolio grows");
    std::string bytes(count * PortfolioRecordLength, '\0');
    file->readAt(0, bytes.data(), bytes.size());
    std::size_t runStart = 0;
    std::size_t runEnd = 0;
    auto writeRun = [&] {
        if (runEnd > runStart) {
            file->writeAt(runStart, std::string_view(bytes).substr(runStart, runEnd - runStart));
            update.written = true;
        }
        runStart = runEnd = 0;
    };
    for (std::size_t at = 0; at < bytes.size(); at += PortfolioRecordLength) {
        const std::string_view record = std::string_view(bytes).substr(at, PortfolioRecordLength);
        bool changed = false;
        if (isPriced(record)) {
            if (watch.lookUp) watch.lookUp();
            const RegisterLookup found = prices.lookUp(PortfolioTickerField.in(record));
            if (found.outcome == RegisterLookup::Outcome::ZeroPrice) {
                writeRun();
                update.zeroPrice = true;
                return update;
            }
            if (found.outcome == RegisterLookup::Outcome::Found) {
                const std::string field = encodeNumberField(found.price);
                changed = PortfolioCurrentPriceField.in(record) != field;
                if (changed) bytes.replace(at + PortfolioCurrentPriceField.offset, field.size(), field);
            }
        }
        if (!changed) {
            writeRun();
            continue;
        }
        if (runEnd != at) runStart = at;
        runEnd = at + PortfolioRecordLength;
    }
    writeRun();
    return update;
}

}  // namespace

std::vector<TickerRecord> loadTickerRecords(Drive& drive) { return TickerRegister(drive).readAll(); }

RegisterPrices::RegisterPrices(const std::vector<TickerRecord>& records) : firstZero_(Nowhere) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TickerRecord& record = records[i];
        if (isEmptyRecord(record)) continue;
        if (record.price == 0 && firstZero_ == Nowhere) firstZero_ = i;
        first_.try_emplace(withoutTrailingBlanks(record.ticker), First{i, record.price});
    }
}

RegisterLookup RegisterPrices::lookUp(std::string_view ticker) const {
    const auto match = first_.find(withoutTrailingBlanks(ticker));
    // The zero price is checked before the ticker of the same record.
    if (match != first_.end() && match->second.position < firstZero_)
        return {RegisterLookup::Outcome::Found, match->second.price};
    if (firstZero_ != Nowhere) return {RegisterLookup::Outcome::ZeroPrice, 0};
    return {};
}

AccountsUpdate updateAllAccountPrices(Drive& drive, const RegisterPrices& prices,
                                      const AccountsUpdateWatch& watch) {
    AccountsUpdate update;
    drive.changeDirectory(DataDirectory);
    const std::vector<std::string> accounts = accountRecords(drive);
    bool written = false;
    for (std::size_t a = 1; a <= accounts.size(); ++a) {
        if (isDeleted(decodeAccountRecord(accounts[a - 1]))) continue;
        update.lastAccountDirectory = accountDirectoryName(static_cast<long>(a));
        if (watch.account) watch.account(update.lastAccountDirectory);
        drive.changeDirectory(std::string(DataDirectory) + "\\" + update.lastAccountDirectory);
        const PortfolioUpdate portfolio = updatePortfolio(drive, prices, watch);
        written = written || portfolio.written;
        if (portfolio.zeroPrice) {
            update.end = AccountsUpdate::End::ZeroPrice;
            break;
        }
    }
    // The portfolios written are made durable together once all are
    // written: a flush of each before the next is read would wait on the
    // disk for every account.
    if (written) drive.syncAll();
    if (!update.lastAccountDirectory.empty())
        drive.changeDirectory(std::string(DataDirectory) + "\\" + update.lastAccountDirectory);
    return update;
}

}  // namespace quorbit
