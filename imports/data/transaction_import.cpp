/*
 * Turns parsed import lines into a plan of what an account would gain, without writing anything.
 * Lines are gathered by key into one Building per investment, which is matched to an existing file
 * or given a new header. planLines then makes a record of each line and counts it as added,
 * already present or refused. The running sums and the counted bytes of stored records carry over
 * from line to line, so the existing records have to be loaded before an investment's lines are
 * planned. planImportOfLines fetches the account, the ticker register and the free numbers from
 * the drive, and planTransactionImport works on those alone.
 */
#include "imports/data/transaction_import.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <variant>

#include "accounts/data/account_directory.h"
#include "core/data_directory_name.h"
#include "core/text.h"
#include "core/whole_file.h"
#include "imports/data/imported_record.h"
#include "investments/data/name_register.h"
#include "investments/data/portfolio_recompute.h"
#include "investments/data/risk_code.h"
#include "investments/data/subportfolio_list.h"
#include "investments/data/transaction_terms.h"
#include "platform/drive.h"
#include "utilities/data/dates.h"

namespace quorbit {
namespace {

constexpr std::string_view DefaultRiskCode = "4";

// The index comes from pointer subtraction, so the argument must be an element of InvestmentTypes
// itself; a reference to a copy would give a meaningless number.
std::size_t typeIndex(const InvestmentType& type) {
    return static_cast<std::size_t>(&type - InvestmentTypes.data());
}

// The account's investment a line belongs to: by ticker for stocks and
// bonds, by name (upper case) without a ticker and for currency
// investments, by file name for our own export.
bool belongsTo(const ImportedLine& line, const ExportedInvestment& investment) {
    if (line.byFileName) return investment.fileName == line.key;
    const InvestmentHeader& header = investment.contents.header;
    const bool units = investmentTypeOfFile(investment.fileName)->countsUnits();
    // Only the header's side is put in upper case and trimmed here, so line.key must already come
    // in that form to match.
    if (line.byTicker && units) return withoutTrailingBlanks(upperCase(header.ticker)) == line.key;
    return withoutTrailingBlanks(upperCase(header.name)) == line.key;
}

// The sources are asked in order: the file's own description, the investment file name, the
// mapping's ticker types, and stock when none of them decides. An unknown type letter does not
// stop the search; it falls through to the next source.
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
    // findTicker counts positions from one, hence the minus one below. An unknown ticker gives an
    // empty name, which newHeader takes as a sign to look elsewhere.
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
    // With a ticker the register's name comes first, then the name on the line, then the ticker
    // itself; without one the key serves as the name.
    if (name.empty()) name = ticker && !line.name.empty() ? line.name : line.key;
    if (!ticker && !line.byFileName) name = line.key;  // what the next import finds it by
    header.name = name.substr(0, limitOf(HeaderRecord::Name).longest);
    const std::string risk = normaliseRiskCode(mapping.riskCode);
    // An invalid risk code in the mapping does not refuse the line; the default takes its place.
    header.riskCode = isValidRiskCode(risk) ? risk : std::string(DefaultRiskCode);
    header.reinvestmentFlag = reinvested ? "Y" : "N";
    return header;
}

bool hasTickerCharacters(std::string_view ticker) {
    // Control characters and bytes beyond '~' fail too, whether char is signed or not. An empty
    // ticker passes, since all_of is true of an empty range.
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
    // newHeader would cut a longer name, and belongsTo would then no longer find the investment by
    // the full key at the next import, so the line is refused instead.
    if (line.key.size() > limitOf(HeaderRecord::Name).longest)
        return "the investment name is longer than 30 characters";
    return {};
}

// One investment's lines in the making.
struct Building {
    PlannedInvestment planned;
    // Covers the existing records and each line accepted so far.
    PrecisionSums sums;
    std::unordered_map<std::string, std::uint64_t> stored;  // the existing records' bytes, counted
    // These point into the caller's ReadLines, which must stay unchanged until planning is over.
    std::vector<const ImportedLine*> lines;
    std::string refusedAll;  // a new investment that cannot be made
};

// Takes one investment's lines in turn. Each ends as added, present or refused, and the order of
// the checks matters: a line already stored is recognised before the checks for a first
// transaction, a full file or figures too large could refuse it.
void planLines(Building& building, char dateStyle, bool inFileOrder, std::vector<RefusedLine>& refused) {
    PlannedInvestment& planned = building.planned;
    // The sort is stable so that lines of one date keep their order in the file.
    if (!inFileOrder)
        std::stable_sort(
            building.lines.begin(), building.lines.end(),
            [](const ImportedLine* a, const ImportedLine* b) { return a->sortDate < b->sortDate; });
    for (const ImportedLine* line : building.lines) {
        const auto refuse = [&](std::string reason) {
            refused.push_back({line->lineNumber, std::move(reason)});
            ++planned.refused;
        };
        // Each line is refused by itself, so the preview names every line the reason applies to.
        if (!building.refusedAll.empty()) {
            refuse(building.refusedAll);
            continue;
        }
        const std::string date = fromMonthDayYear(line->monthDayYear, dateStyle);
        const ImportedRecord entry = recordOfLine(*line, *planned.type, planned.header, date);
        if (const std::string* reason = std::get_if<std::string>(&entry)) {
            refuse(*reason);
            continue;
        }
        const Transaction& record = std::get<Transaction>(entry);
        if (!building.stored.empty()) {
            const auto there = building.stored.find(encodeTransaction(record));
            // Matches are used up one by one, so genuine repeats survive. If the file holds a
            // record twice and the import brings it three times, the count goes from 2 to 1 to 0,
            // two lines are present and the third goes on to be added.
            if (there != building.stored.end() && there->second > 0) {
                if (--there->second == 0) building.stored.erase(there);
                ++planned.present;
                continue;
            }
        }
        // A refused line leaves added empty, so the next one is tested as the first in its turn:
        // of an income line followed by a purchase, the income is refused and the purchase opens
        // the investment.
        if (planned.existing.empty() && planned.added.empty() && !canBeFirstTransaction(record)) {
            refuse("the first transaction must be a purchase or a short sale");
            continue;
        }
        if (planned.existing.size() + planned.added.size() >= MostTransactions) {
            refuse("the investment holds the most transactions a file may hold");
            continue;
        }
        // The line is tried on a copy, so one that does not fit leaves no trace in the sums and a
        // later, smaller line can still be accepted.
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
    // A copy to count down: each new investment takes a number at its first line. With one stock
    // number left and two new stocks, the first gets it and all lines of the second are refused.
    FreeNumbers free = freeNumbers;
    // Which new investments reinvest: those with a reinvested dividend among their lines.
    std::unordered_map<std::string, bool> reinvests;
    // This needs a pass of its own, because a header is made at the investment's first line while
    // the reinvested dividend may come much later.
    for (const ImportedLine& line : read.lines)
        if (line.action == ImportAction::ReinvestedDividend) reinvests[line.key] = true;

    for (const ImportedLine& line : read.lines) {
        if (const std::string problem = keyProblem(line); !problem.empty()) {
            refused.push_back({line.lineNumber, problem});
            continue;
        }
        // The map holds positions, not pointers, because buildings may move its elements as it
        // grows.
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
                // An investment the file itself describes is exempt from the ticker rule, as its
                // header comes ready made.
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
            // Made before planned is moved from, since the sums need its type and header.
            PrecisionSums sums(*planned.type, planned.header.reinvested());
            Building building{std::move(planned), sums, {}, {}, refusedAll};
            for (const Transaction& t : building.planned.existing) {
                // The existing records enter the sums and the counted bytes here, so that
                // planLines judges each new line against what the file already holds.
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
        // The totals are taken before the planned investment is moved into the plan.
        plan.added += building.planned.added.size();
        plan.present += building.planned.present;
        plan.investments.push_back(std::move(building.planned));
    }
    // Refusals come from the reader, from the key check and from each investment's planning, so
    // they are put back into file order here.
    std::stable_sort(refused.begin(), refused.end(),
                     [](const RefusedLine& a, const RefusedLine& b) { return a.lineNumber < b.lineNumber; });
    plan.refused = std::move(refused);
    std::vector<Subportfolio> held = account.subportfolios;
    // Code 0 is passed over. Each code planned also joins held, so one that appears twice in the
    // import is added once.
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
            // Record n sits at index n - 1 and marks its number by decoding to n. A register
            // shorter than the highest number leaves the rest unmarked.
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
        // The registers and investment files are looked up by bare name, so the account's
        // directory has to be current while the numbers are counted.
        const DirectoryScope scope(drive,
                                   std::string(DataDirectory) + "\\" + accountDirectoryName(accountNumber));
        free = freeInvestmentNumbers(drive);
    }
    return planTransactionImport(lines, mapping, account, tickers, free);
}

TransactionImportPlan planImportOfFile(Drive& drive, long accountNumber, std::string_view bytes,
                                       const ImportMapping& mapping, std::string_view fileKey) {
    return planImportOfLines(drive, accountNumber, readImportLines(bytes, mapping, fileKey), mapping);
}

std::string investmentSummary(const PlannedInvestment& planned) {
    // Indexed by typeIndex, so these words must keep the order of InvestmentTypes.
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
