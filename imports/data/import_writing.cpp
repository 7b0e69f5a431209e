#include <cmath>
#include <optional>

#include "accounts/data/account_directory.h"
#include "core/data_directory_name.h"
#include "core/number_field.h"
#include "core/whole_file.h"
#include "imports/data/transaction_import.h"
#include "investments/data/name_register.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/portfolio_recompute.h"
#include "investments/data/subportfolio_list.h"
#include "investments/data/transaction_rewrite.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "tools/data/text_file.h"

// Carrying out a planned import: the one place the import writes.
namespace quorbit {
namespace {

// The price a stock or bond still held is recorded at: the register's,
// else the last one among the imported lines (as the entry takes the
// price just typed), else the one the portfolio has.
float priceOf(const PlannedInvestment& planned, const std::vector<TickerRecord>& tickers,
              const std::optional<PortfolioRecord>& previous) {
    if (planned.givenPrice) return *planned.givenPrice;
    if (!planned.header.ticker.empty())
        if (const std::optional<std::uint64_t> at = findTicker(tickers, planned.header.ticker))
            if (tickers[*at - 1].price > 0) return tickers[*at - 1].price;
    for (auto t = planned.added.rbegin(); t != planned.added.rend(); ++t)
        if (t->unitPrice != 0) return toSingle(t->unitPrice);
    return previous ? previous->currentPrice : 0.0f;
}

// The holdings a recording gives the totals (an appreciable currency
// investment with nothing invested holds 1).
float holdingsOf(const TransactionTotals& totals, const InvestmentType& type) {
    const float holdings = toSingle(totals.units);
    return type.letter == AppreciableCurrencyType.letter && holdings == 0 ? 1.0f : holdings;
}

// The estimate whose value per unit of holdings is the price the file
// gives: holdings x price, or the nearest single beside it that divides
// back to exactly that price.
float estimateAtPrice(float price, const TransactionTotals& totals) {
    const float netInvested = toSingle(totals.netInvested);
    const float holdings = netInvested == 0 ? 1.0f : netInvested;
    const float estimate = holdings * price;
    float below = estimate, above = estimate;
    for (int step = 0; step < 8; ++step) {
        if (below / holdings == price) return below;
        if (above / holdings == price) return above;
        below = std::nextafter(below, -HUGE_VALF);
        above = std::nextafter(above, HUGE_VALF);
    }
    return estimate;
}

Valuation valuationOf(const PlannedInvestment& planned, const std::vector<TickerRecord>& tickers,
                      const std::optional<PortfolioRecord>& previous, const TransactionTotals& totals) {
    if (planned.type->letter == AppreciableCurrencyType.letter) {
        // The estimate stands as it was; a new property is worth what went into it.
        Valuation valuation;
        valuation.estimatedValue = previous ? previous->marketValue() : toSingle(totals.netInvested);
        if (planned.givenPrice) valuation.estimatedValue = estimateAtPrice(*planned.givenPrice, totals);
        return valuation;
    }
    return Valuation{priceOf(planned, tickers, previous)};
}

// Whole records (each of its file's length) put in place of the file
// through the work file in one step, written in one piece: an import
// writes files of many thousand records.
void putInPlace(Drive& drive, std::string_view name, std::string_view workFile,
                const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& record : records) bytes += record;
    replaceWholeFile(drive, name, workFile, bytes);
}

std::vector<std::string> headerRecordsOf(const InvestmentHeader& header) {
    return {encodeHeaderRecord(header.name),
            encodeHeaderRecord(header.heldBy),
            encodeHeaderRecord(header.riskCode),
            encodeHeaderRecord(header.ticker),
            encodeHeaderRecord(header.firstComment),
            encodeHeaderRecord(header.secondComment),
            encodeHeaderRecord(header.reinvestmentFlag)};
}

// The investment file with the new transactions after the old records,
// put in place whole. Returns its name.
std::string writeInvestment(Drive& drive, const PlannedInvestment& planned) {
    std::string fileName = planned.fileName;
    std::vector<std::string> records;
    if (planned.isNew()) {
        const std::optional<std::string> assigned = assignInvestmentFileName(drive, *planned.type);
        if (!assigned)
            throw FileError(std::string("all 99 investment numbers of type ") + planned.type->letter +
                            " are in use");
        fileName = *assigned;
        records = headerRecordsOf(planned.header);
        // As the creation registers the ticker with the header, before any transaction.
        TickerRegister(drive).add(planned.header.ticker, planned.header.name);
    } else {
        records =
            readAllRecords(drive, fileName, InvestmentRecordLength, HeaderRecordCount + MostTransactions);
        if (records.size() < HeaderRecordCount) throw FileError(fileName + " has lost its header");
    }
    for (const Transaction& t : planned.added) records.push_back(encodeTransaction(t));
    putInPlace(drive, fileName, InvestmentWorkFile, records);
    return fileName;
}

// The subportfolios the file names that the account has not: appended to
// LIMITED, put in place whole.
void addSubportfolios(Drive& drive, const std::vector<Subportfolio>& added) {
    std::vector<std::string> records =
        readAllRecords(drive, SubportfolioListName, SubportfolioRecordLength, MostSubportfolioRecords);
    std::vector<Subportfolio> held;
    held.reserve(records.size());
    for (const std::string& bytes : records) held.push_back(decodeSubportfolio(bytes));
    for (const Subportfolio& subportfolio : added)
        if (!findSubportfolio(held, subportfolio.code())) {
            held.push_back(subportfolio);
            records.push_back(encodeSubportfolio(subportfolio));
        }
    putInPlace(drive, SubportfolioListName, SubportfolioWorkFile, records);
}

}  // namespace

void applyTransactionImport(Drive& drive, long accountNumber, const TransactionImportPlan& plan) {
    const std::vector<TickerRecord> tickers = TickerRegister(drive).readAll();
    const DirectoryScope scope(drive,
                               std::string(DataDirectory) + "\\" + accountDirectoryName(accountNumber));
    std::vector<std::pair<const PlannedInvestment*, std::string>> recorded;
    for (const PlannedInvestment& planned : plan.investments) {
        if (planned.added.empty() && (planned.isNew() || planned.present == 0)) continue;
        const std::string fileName =
            planned.added.empty() ? planned.fileName : writeInvestment(drive, planned);
        recorded.emplace_back(&planned, fileName);
    }
    if (!plan.subportfolios.empty()) addSubportfolios(drive, plan.subportfolios);
    if (recorded.empty()) return;

    // The records as stored: those the import does not record stay byte for byte.
    const std::vector<std::string> before =
        readAllRecords(drive, PortfolioFileName, PortfolioRecordLength, MostPortfolioRecords);
    std::vector<std::string> records = before;
    std::vector<PortfolioRecord> portfolio;
    portfolio.reserve(before.size());
    for (const std::string& bytes : before) portfolio.push_back(decodePortfolioRecord(bytes));
    for (const auto& [planned, fileName] : recorded) {
        std::vector<Transaction> all = planned->existing;
        all.insert(all.end(), planned->added.begin(), planned->added.end());
        const TransactionTotals totals = totalTransactions(all, *planned->type, planned->header.reinvested());
        if (!fitsSinglePrecision(totals)) continue;  // the plan kept every investment within them
        const std::optional<std::uint64_t> present =
            planned->isNew() ? std::nullopt
                             : findPortfolioRecord(portfolio, fileName, PortfolioSearch::Recording);
        const std::uint64_t number =
            planned->isNew() ? findFreePortfolioRecord(portfolio) : present.value_or(portfolio.size() + 1);
        std::optional<PortfolioRecord> previous;
        if (present) previous = portfolio[*present - 1];
        // An investment the file adds nothing to whose record already holds
        // its totals keeps its record, prices and all: importing a file
        // again changes nothing. Only a record a stopped run left behind
        // is recorded anew.
        if (planned->added.empty() && previous && previous->holdings == holdingsOf(totals, *planned->type) &&
            previous->netInvested == toSingle(totals.netInvested))
            continue;
        const PortfolioIdentity identity{planned->header.name, fileName, planned->header.riskCode,
                                         planned->header.ticker};
        PortfolioRecord record = recomputedPortfolioRecord(
            totals, *planned->type, identity, valuationOf(*planned, tickers, previous, totals), previous);
        if (!hasFiniteValues(record))
            record = recomputedPortfolioRecord(totals, *planned->type, identity, {}, previous);
        if (number > portfolio.size()) {
            portfolio.push_back(record);
            records.push_back(encodePortfolioRecord(record));
        } else {
            portfolio[number - 1] = record;
            records[number - 1] = encodePortfolioRecord(record);
        }
    }
    if (records != before) putInPlace(drive, PortfolioFileName, InvestmentWorkFile, records);
}

}  // namespace quorbit
