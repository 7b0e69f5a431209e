#include "imports/data/transaction_import.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <variant>

#include "accounts/data/account_directory.h"
#include "core/data_directory_name.h"
#include "core/number_field.h"
#include "core/text.h"
#include "core/whole_file.h"
#include "investments/data/name_register.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/portfolio_recompute.h"
#include "investments/data/risk_code.h"
#include "investments/data/subportfolio_list.h"
#include "investments/data/transaction_rewrite.h"
#include "investments/data/transaction_terms.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "utilities/data/dates.h"

namespace quorbit {
namespace {

constexpr std::string_view DefaultRiskCode = "4";

std::size_t typeIndex(const InvestmentType& type) {
    return static_cast<std::size_t>(&type - InvestmentTypes.data());
}

// The record the entry screens store for the figures of a line, or why
// they would not take it.
using Entry = std::variant<Transaction, std::string>;

Entry entered(const TransactionTerms& terms, Transaction figures) {
    return storedForm(std::move(figures), terms);
}

TransactionTerms termsOf(const InvestmentType& type, char classification, bool reinvested) {
    return {&type, classification, cashFlowKindOf(classification, reinvested, type), false, false};
}

Entry unitsEntry(const ImportedLine& line, const InvestmentType& type, bool reinvested,
                 const std::string& date) {
    const double fees = std::fabs(line.fees);
    switch (line.action) {
        case ImportAction::Buy:
            if (line.quantity < 0) return std::string("a purchase of a negative quantity");
            if (line.price < 0) return std::string("a negative price");
            return entered(termsOf(type, Investing, reinvested), {date, line.quantity, line.price, fees, 0});
        case ImportAction::Sell:
            if (line.price < 0) return std::string("a negative price");
            return entered(termsOf(type, Selling, reinvested),
                           {date, std::fabs(line.quantity), line.price, fees, 0});
        case ImportAction::Dividend:
        case ImportAction::Interest: {
            if (reinvested)
                return std::string("the investment reinvests its earnings: give the units they bought");
            const double income = std::fabs(line.amount);
            if (income < SmallestIncome) return std::string("an income of no amount");
            return entered(termsOf(type, RecordingIncome, reinvested), {date, 0, 0, fees, income});
        }
        case ImportAction::ReinvestedDividend: {
            if (!reinvested) return std::string("the investment pays its earnings out");
            const double units = std::fabs(line.quantity);
            if (units == 0) return std::string("no units acquired by the reinvested earnings");
            const double income = line.amount != 0 ? std::fabs(line.amount) : units * std::fabs(line.price);
            if (income < SmallestIncome) return std::string("an income of no amount");
            return entered(termsOf(type, RecordingIncome, reinvested), {date, units, 0, fees, income});
        }
        case ImportAction::Fee: {
            const double expense = fees != 0 ? fees : std::fabs(line.amount);
            if (expense == 0) return std::string("an expense of no amount");
            return entered(termsOf(type, ExpenseOnly, reinvested), {date, 0, 0, expense, 0});
        }
        case ImportAction::ReturnOfCapital:
            return std::string("a return of capital of a stock or bond is a sale of units");
    }
    return std::string("unknown action");
}

Entry currencyEntry(const ImportedLine& line, const InvestmentType& type, bool reinvested,
                    const std::string& date) {
    const double fees = std::fabs(line.fees);
    const double figure = line.amount != 0 ? std::fabs(line.amount) : std::fabs(line.quantity);
    switch (line.action) {
        case ImportAction::Buy:
            return entered(termsOf(type, Investing, reinvested), {date, figure, 0, fees, 0});
        case ImportAction::Sell:
        case ImportAction::ReturnOfCapital:
            return entered(termsOf(type, Selling, reinvested), {date, figure, 0, fees, 0});
        case ImportAction::Dividend:
        case ImportAction::Interest:
        case ImportAction::ReinvestedDividend:
            if (figure < SmallestIncome) return std::string("an income of no amount");
            return entered(termsOf(type, RecordingIncome, reinvested), {date, 0, 0, fees, figure});
        case ImportAction::Fee: {
            const double expense = fees != 0 ? fees : figure;
            if (expense == 0) return std::string("an expense of no amount");
            return entered(termsOf(type, ExpenseOnly, reinvested), {date, 0, 0, expense, 0});
        }
    }
    return std::string("unknown action");
}

// A record as our own export wrote it: taken as it is, within the limits
// every entry keeps.
Entry storedEntry(const ImportedLine& line, const std::string& date) {
    if (line.fees < 0 || line.amount < 0) return std::string("a negative expense or income");
    if (line.quantity == 0 && line.price == 0 && line.fees == 0 && line.amount == 0)
        return std::string("a transaction of no amounts");
    if (line.amount != 0 && line.amount < SmallestIncome) return std::string("an income of no amount");
    return Transaction{date, line.quantity, line.price, line.fees, line.amount};
}

// The account's investment a line belongs to: by ticker for stocks and
// bonds, by name (upper case) without a ticker and for currency
// investments, by file name for our own export.
bool belongsTo(const ImportedLine& line, const ExportedInvestment& investment) {
    if (line.byFileName) return investment.fileName == line.key;
    const InvestmentHeader& header = investment.contents.header;
    const bool units = investmentTypeOfFile(investment.fileName)->countsUnits();
    if (line.byTicker && units) return withoutTrailingBlanks(upperCase(header.ticker)) == line.key;
    return withoutTrailingBlanks(upperCase(header.name)) == line.key;
}

const InvestmentType& typeOfNew(const ImportedLine& line, const ImportMapping& mapping,
                                const DescribedInvestment* described) {
    if (described)
        if (const InvestmentType* type = investmentTypeOfLetter(described->typeLetter)) return *type;
    if (line.byFileName) {
        const std::optional<InvestmentFileNameParts> parts = parseInvestmentFileName(line.key);
        return parts ? *parts->type : StockType;
    }
    for (const TickerType& given : mapping.tickerTypes)
        if (upperCase(given.ticker) == line.key)
            if (const InvestmentType* type = investmentTypeOfLetter(given.typeLetter)) return *type;
    return StockType;
}

std::string registerName(const std::vector<TickerRecord>& tickers, std::string_view ticker) {
    const std::optional<std::uint64_t> at = findTicker(tickers, ticker);
    return at ? withoutTrailingBlanks(tickers[*at - 1].name) : std::string();
}

// The header a new investment gets from its first line and the register;
// what neither knows stays blank, as an untouched entry field does.
InvestmentHeader newHeader(const ImportedLine& line, const InvestmentType& type, const ImportMapping& mapping,
                           const std::vector<TickerRecord>& tickers, bool reinvested) {
    InvestmentHeader header;
    const bool ticker = type.countsUnits() && line.byTicker && !line.byFileName;
    header.ticker = ticker ? line.key : std::string();
    std::string name = ticker ? registerName(tickers, line.key) : std::string();
    if (name.empty()) name = ticker && !line.name.empty() ? line.name : line.key;
    if (!ticker && !line.byFileName) name = line.key;  // what the next import finds it by
    header.name = name.substr(0, limitOf(HeaderRecord::Name).longest);
    const std::string risk = normaliseRiskCode(mapping.riskCode);
    header.riskCode = isValidRiskCode(risk) ? risk : std::string(DefaultRiskCode);
    header.reinvestmentFlag = reinvested ? "Y" : "N";
    return header;
}

bool hasTickerCharacters(std::string_view ticker) {
    return std::all_of(ticker.begin(), ticker.end(), [](char c) { return c > ' ' && c <= '~' && c != '"'; });
}

// Why a line's investment cannot be found or made, before its figures count.
std::string keyProblem(const ImportedLine& line) {
    if (line.byFileName) return {};
    if (line.byTicker) {
        if (line.key.size() > limitOf(HeaderRecord::Ticker).longest)
            return "the ticker \"" + line.key + "\" is longer than 5 characters";
        if (!hasTickerCharacters(line.key)) return "the ticker \"" + line.key + "\" holds blanks or quotes";
        return {};
    }
    if (line.key.size() > limitOf(HeaderRecord::Name).longest)
        return "the investment name is longer than 30 characters";
    return {};
}

// One investment's lines in the making.
struct Building {
    PlannedInvestment planned;
    PrecisionSums sums;
    std::unordered_map<std::string, std::uint64_t> stored;  // the existing records' bytes, counted
    std::vector<const ImportedLine*> lines;
    std::string refusedAll;  // a new investment that cannot be made
};

void planLines(Building& building, char dateStyle, bool inFileOrder, std::vector<RefusedLine>& refused) {
    PlannedInvestment& planned = building.planned;
    if (!inFileOrder)
        std::stable_sort(
            building.lines.begin(), building.lines.end(),
            [](const ImportedLine* a, const ImportedLine* b) { return a->sortDate < b->sortDate; });
    const bool reinvested = planned.header.reinvested();
    for (const ImportedLine* line : building.lines) {
        const auto refuse = [&](std::string reason) {
            refused.push_back({line->lineNumber, std::move(reason)});
            ++planned.refused;
        };
        if (!building.refusedAll.empty()) {
            refuse(building.refusedAll);
            continue;
        }
        const std::string date = fromMonthDayYear(line->monthDayYear, dateStyle);
        const Entry entry = line->storedFigures ? storedEntry(*line, date)
                            : planned.type->countsUnits()
                                ? unitsEntry(*line, *planned.type, reinvested, date)
                                : currencyEntry(*line, *planned.type, reinvested, date);
        if (const std::string* reason = std::get_if<std::string>(&entry)) {
            refuse(*reason);
            continue;
        }
        const Transaction& record = std::get<Transaction>(entry);
        if (!building.stored.empty()) {
            const auto there = building.stored.find(encodeTransaction(record));
            if (there != building.stored.end() && there->second > 0) {
                if (--there->second == 0) building.stored.erase(there);
                ++planned.present;
                continue;
            }
        }
        if (planned.existing.empty() && planned.added.empty() && !canBeFirstTransaction(record)) {
            refuse("the first transaction must be a purchase or a short sale");
            continue;
        }
        if (planned.existing.size() + planned.added.size() >= MostTransactions) {
            refuse("the investment holds the most transactions a file may hold");
            continue;
        }
        PrecisionSums trial = building.sums;
        trial.add(record);
        if (!trial.fit()) {
            refuse("the figures take the investment beyond the numbers the portfolio can hold");
            continue;
        }
        building.sums = trial;
        planned.added.push_back(record);
    }
}

}  // namespace

TransactionImportPlan planTransactionImport(const ReadLines& read, const ImportMapping& mapping,
                                            const AccountContents& account,
                                            const std::vector<TickerRecord>& tickers,
                                            const FreeNumbers& freeNumbers) {
    TransactionImportPlan plan;
    plan.headerSkipped = read.headerSkipped;
    plan.problem = read.problem;
    if (!plan.problem.empty()) return plan;
    std::vector<RefusedLine> refused = read.refused;

    std::vector<Building> buildings;
    std::unordered_map<std::string, std::size_t> byKey;
    FreeNumbers free = freeNumbers;
    // Which new investments reinvest: those with a reinvested dividend among their lines.
    std::unordered_map<std::string, bool> reinvests;
    for (const ImportedLine& line : read.lines)
        if (line.action == ImportAction::ReinvestedDividend) reinvests[line.key] = true;

    for (const ImportedLine& line : read.lines) {
        if (const std::string problem = keyProblem(line); !problem.empty()) {
            refused.push_back({line.lineNumber, problem});
            continue;
        }
        auto found = byKey.find(line.key);
        if (found == byKey.end()) {
            const auto match = std::find_if(account.investments.begin(), account.investments.end(),
                                            [&](const ExportedInvestment& i) { return belongsTo(line, i); });
            PlannedInvestment planned;
            planned.key = line.key;
            std::string refusedAll;
            if (match != account.investments.end()) {
                planned.fileName = match->fileName;
                planned.type = investmentTypeOfFile(match->fileName);
                planned.header = match->contents.header;
                planned.existing = match->contents.transactions;
            } else {
                const auto described = read.described.find(line.key);
                const DescribedInvestment* given =
                    described == read.described.end() ? nullptr : &described->second;
                planned.type = &typeOfNew(line, mapping, given);
                planned.header = given ? given->header
                                       : newHeader(line, *planned.type, mapping, tickers,
                                                   planned.type->countsUnits() && reinvests[line.key]);
                if (planned.type->letter == StockType.letter && !line.byTicker && !given)
                    refusedAll = "a new stock needs a ticker";
                else if (free[typeIndex(*planned.type)] <= 0)
                    refusedAll = std::string("all 99 investment numbers of type ") + planned.type->letter +
                                 " are in use";
                else
                    --free[typeIndex(*planned.type)];
            }
            if (const auto price = read.prices.find(line.key); price != read.prices.end())
                planned.givenPrice = price->second;
            PrecisionSums sums(*planned.type, planned.header.reinvested());
            Building building{std::move(planned), sums, {}, {}, refusedAll};
            for (const Transaction& t : building.planned.existing) {
                building.sums.add(t);
                ++building.stored[encodeTransaction(t)];
            }
            found = byKey.emplace(line.key, buildings.size()).first;
            buildings.push_back(std::move(building));
        }
        buildings[found->second].lines.push_back(&line);
    }

    const char dateStyle = storedDateStyle(account.dateStyle, account.name);
    for (Building& building : buildings) {
        planLines(building, dateStyle, read.inFileOrder, refused);
        plan.added += building.planned.added.size();
        plan.present += building.planned.present;
        plan.investments.push_back(std::move(building.planned));
    }
    std::stable_sort(refused.begin(), refused.end(),
                     [](const RefusedLine& a, const RefusedLine& b) { return a.lineNumber < b.lineNumber; });
    plan.refused = std::move(refused);
    std::vector<Subportfolio> held = account.subportfolios;
    for (const Subportfolio& subportfolio : read.subportfolios)
        if (subportfolio.code() != 0 && !findSubportfolio(held, subportfolio.code())) {
            held.push_back(subportfolio);
            plan.subportfolios.push_back(subportfolio);
        }
    return plan;
}

FreeNumbers freeInvestmentNumbers(Drive& drive) {
    FreeNumbers free{};
    for (const InvestmentType& type : InvestmentTypes) {
        const std::vector<std::string> records =
            readAllRecords(drive, type.registerName, RegisterRecordLength);
        for (int n = 1; n <= HighestInvestmentNumber; ++n) {
            const bool marked = static_cast<std::size_t>(n) <= records.size() &&
                                decodeRegisterRecord(records[static_cast<std::size_t>(n - 1)]) == n;
            if (!marked && !drive.exists(investmentFileName(type, n))) ++free[typeIndex(type)];
        }
    }
    return free;
}

TransactionImportPlan planImportOfLines(Drive& drive, long accountNumber, const ReadLines& lines,
                                        const ImportMapping& mapping) {
    const AccountContents account = readAccountContents(drive, accountNumber);
    const std::vector<TickerRecord> tickers = TickerRegister(drive).readAll();
    FreeNumbers free;
    {
        const DirectoryScope scope(drive, accountDirectoryName(accountNumber));
        free = freeInvestmentNumbers(drive);
    }
    return planTransactionImport(lines, mapping, account, tickers, free);
}

TransactionImportPlan planImportOfFile(Drive& drive, long accountNumber, std::string_view bytes,
                                       const ImportMapping& mapping, std::string_view fileKey) {
    return planImportOfLines(drive, accountNumber, readImportLines(bytes, mapping, fileKey), mapping);
}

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
    replaceAllRecords(drive, fileName, InvestmentWorkFile, InvestmentRecordLength, records);
    return fileName;
}

// The subportfolios the file names that the account has not: appended to
// LIMITED, put in place whole.
void addSubportfolios(Drive& drive, const std::vector<Subportfolio>& added) {
    std::vector<std::string> records =
        readAllRecords(drive, SubportfolioListName, SubportfolioRecordLength, MostSubportfolioRecords);
    std::vector<Subportfolio> held;
    for (const std::string& bytes : records) held.push_back(decodeSubportfolio(bytes));
    for (const Subportfolio& subportfolio : added)
        if (!findSubportfolio(held, subportfolio.code())) {
            held.push_back(subportfolio);
            records.push_back(encodeSubportfolio(subportfolio));
        }
    replaceAllRecords(drive, SubportfolioListName, SubportfolioWorkFile, SubportfolioRecordLength, records);
}

}  // namespace

void applyTransactionImport(Drive& drive, long accountNumber, const TransactionImportPlan& plan) {
    const std::vector<TickerRecord> tickers = TickerRegister(drive).readAll();
    const DirectoryScope scope(drive, accountDirectoryName(accountNumber));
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
    if (records != before)
        replaceAllRecords(drive, PortfolioFileName, InvestmentWorkFile, PortfolioRecordLength, records);
}

std::string investmentSummary(const PlannedInvestment& planned) {
    constexpr std::string_view kinds[] = {"stock", "bond", "fixed currency investment",
                                          "appreciable currency investment"};
    std::string text = planned.isNew() ? "new " + std::string(kinds[typeIndex(*planned.type)]) + " "
                                       : planned.fileName + " ";
    text += planned.header.name;
    if (!planned.header.ticker.empty()) text += " (" + planned.header.ticker + ")";
    text += ": " + std::to_string(planned.added.size()) + " to add";
    if (planned.present) text += ", " + std::to_string(planned.present) + " already there";
    if (planned.refused) text += ", " + std::to_string(planned.refused) + " refused";
    return text;
}

}  // namespace quorbit
