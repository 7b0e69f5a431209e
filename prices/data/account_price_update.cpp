#include "prices/data/account_price_update.h"

#include <algorithm>
#include <limits>

#include "accounts/data/account_store.h"
#include "core/data_directory_name.h"
#include "core/number_field.h"
#include "core/text.h"
#include "core/whole_file.h"
#include "investments/data/portfolio_file.h"
#include "platform/drive.h"
#include "platform/record_file.h"

namespace quorbit {
namespace {

constexpr std::size_t Nowhere = std::numeric_limits<std::size_t>::max();
constexpr std::size_t CurrentPriceOffset = 66;
constexpr std::size_t FileNameOffset = 90;
constexpr std::size_t TickerOffset = 103;

// The records of currency investments carry no price, and a record without
// a ticker has none to look up.
bool isPriced(std::string_view record) {
    const char type = record[FileNameOffset];
    return type != 'D' && type != 'P' && record[TickerOffset] != ' ';
}

// The account list read once; records past 999 are no accounts.
std::vector<std::string> accountRecords(Drive& drive) {
    std::vector<std::string> records = readAllRecords(drive, "STORE", AccountRecordLength);
    if (records.size() > static_cast<std::size_t>(HighestAccountNumber))
        records.resize(static_cast<std::size_t>(HighestAccountNumber));
    return records;
}

// One account's portfolio, record by record; false when a zero price ended
// the update. A missing PTF is a portfolio without records (it is not made).
bool updatePortfolio(Drive& drive, const RegisterPrices& prices, const AccountsUpdateWatch& watch) {
    if (!drive.exists(PortfolioFileName)) return true;
    RecordFile file(drive, PortfolioFileName, PortfolioRecordLength);
    const std::uint64_t count = file.count();
    for (std::uint64_t r = 1; r <= count; ++r) {
        std::string record = file.read(r);
        if (!isPriced(record)) continue;
        if (watch.lookUp) watch.lookUp();
        const RegisterLookup found =
            prices.lookUp(std::string_view(record).substr(TickerOffset, PortfolioTickerLength));
        if (found.outcome == RegisterLookup::Outcome::ZeroPrice) return false;
        if (found.outcome == RegisterLookup::Outcome::NotFound) continue;
        const std::string field = encodeNumberField(found.price);
        if (record.compare(CurrentPriceOffset, NumberFieldLength, field) == 0) continue;
        record.replace(CurrentPriceOffset, NumberFieldLength, field);
        file.write(r, record);
    }
    return true;
}

}  // namespace

std::vector<TickerRecord> loadTickerRecords(Drive& drive) {
    const std::string before = drive.currentDirectory();
    drive.changeDirectory(DataDirectory);
    std::vector<TickerRecord> records;
    if (drive.exists(TickerRegisterFile)) {
        const RecordFile file(drive, TickerRegisterFile, TickerRecordLength);
        const std::uint64_t length = drive.fileLength(TickerRegisterFile);
        const std::uint64_t count = (length + TickerRecordLength / 2) / TickerRecordLength;
        records.reserve(count);
        for (std::uint64_t n = 1; n <= count; ++n) records.push_back(decodeTickerRecord(file.read(n)));
    }
    drive.changeDirectory(before);
    return records;
}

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
    for (std::size_t a = 1; a <= accounts.size(); ++a) {
        if (isDeleted(decodeAccountRecord(accounts[a - 1]))) continue;
        update.lastAccountDirectory = accountDirectoryName(static_cast<long>(a));
        if (watch.account) watch.account(update.lastAccountDirectory);
        drive.changeDirectory(std::string(DataDirectory) + "\\" + update.lastAccountDirectory);
        if (!updatePortfolio(drive, prices, watch)) {
            update.end = AccountsUpdate::End::ZeroPrice;
            return update;
        }
    }
    return update;
}

}  // namespace quorbit
