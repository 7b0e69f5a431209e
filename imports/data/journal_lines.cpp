#include "imports/data/journal_lines.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "core/number_field.h"
#include "core/text.h"
#include "investments/data/investment_type.h"
#include "investments/data/name_register.h"
#include "investments/data/risk_code.h"
#include "tools/data/export_text.h"

namespace quorbit {
namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool isIndented(std::string_view line) { return !line.empty() && (line[0] == ' ' || line[0] == '\t'); }

std::string_view withoutComment(std::string_view text) { return text.substr(0, text.find(';')); }

// The quoted texts of a comment line: "a" "b ""c""" gives a, b "c".
std::vector<std::string> quotedTexts(std::string_view text) {
    std::vector<std::string> texts;
    std::size_t at = text.find('"');
    while (at != std::string_view::npos) {
        std::string piece;
        std::size_t i = at + 1;
        for (; i < text.size(); ++i) {
            if (text[i] == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    piece += '"';
                    ++i;
                    continue;
                }
                break;
            }
            piece += text[i];
        }
        texts.push_back(storedTextOf(piece));
        at = i + 1 < text.size() ? text.find('"', i + 1) : std::string_view::npos;
    }
    return texts;
}

std::optional<double> numberOf(std::string_view text) {
    std::string digits;
    for (const char c : text)
        if (c != ',' && c != '_' && c != ' ') digits += c;
    if (!digits.empty() && digits.front() == '+') digits.erase(0, 1);
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || result.ec != std::errc{} || result.ptr != digits.data() + digits.size() ||
        !std::isfinite(value))
        return std::nullopt;
    // The figures the program keeps are typed in single precision: a number
    // written with no more digits than a single holds is that single, as
    // the entry stores it; one written with more is a double of its own
    // (see the journal of the export).
    if (significantDigits(digits) <= MostSingleDigits) return static_cast<double>(toSingle(value));
    return value;
}

// "100 \"S1\"", "\"S1\" 100", "-5 ACME", "$-50", "-50": the number and the
// commodity (empty for the currency).
struct Amount {
    double quantity = 0;
    std::string commodity;
};

bool isNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == ',';
}

std::optional<Amount> amountOf(std::string_view text) {
    text = trimmed(text);
    Amount amount;
    std::string number;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t end = text.find('"', i + 1);
            if (end == std::string_view::npos) return std::nullopt;
            amount.commodity = std::string(text.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (isNumberCharacter(c)) {
            number += c;
            ++i;
        } else if (c == ' ' || c == '\t') {
            ++i;
        } else {
            const std::size_t start = i;
            while (i < text.size() && !isNumberCharacter(text[i]) && text[i] != ' ' && text[i] != '"') ++i;
            amount.commodity = std::string(text.substr(start, i - start));
        }
    }
    // Currency signs are the money, not a commodity.
    if (amount.commodity == "$" || amount.commodity == "\xE2\x82\xAC" || amount.commodity == "\xC2\xA3")
        amount.commodity.clear();
    const std::optional<double> value = numberOf(number);
    if (!value) return std::nullopt;
    amount.quantity = *value;
    return amount;
}

// One journal transaction as its postings add up.
struct JournalEntry {
    std::uint64_t lineNumber = 0;
    std::string date;
    std::string description;
    std::string commodity;
    bool hasUnits = false;
    double units = 0;
    std::optional<double> unitPrice;
    double expense = 0;
    double income = 0;
    // Postings of no units of more than one investment: what a valuation
    // at given prices writes, never a record of the program.
    bool noUnitsOfSeveral = false;
    std::string problem;
};

void takePosting(JournalEntry& entry, std::string_view line) {
    line = trimmed(withoutComment(line));
    if (line.empty()) return;
    // The account ends at two blanks or a tab.
    std::size_t end = line.find("  ");
    end = std::min(end, line.find('\t'));
    const std::string account = std::string(line.substr(0, std::min(end, line.size())));
    if (end == std::string_view::npos || end >= line.size()) return;  // the balancing posting
    std::string_view rest = trimmed(line.substr(end));
    std::optional<double> price;
    bool totalPrice = false;
    if (const std::size_t at = rest.find('@'); at != std::string_view::npos) {
        totalPrice = at + 1 < rest.size() && rest[at + 1] == '@';
        const std::optional<Amount> given = amountOf(rest.substr(at + (totalPrice ? 2 : 1)));
        if (!given) {
            entry.problem = "the price \"" + std::string(rest.substr(at)) + "\" is no number";
            return;
        }
        price = given->quantity;
        rest = trimmed(rest.substr(0, at));
    }
    const std::optional<Amount> amount = amountOf(rest);
    if (!amount) {
        entry.problem = "the amount \"" + std::string(rest) + "\" is no number";
        return;
    }
    const std::string lower = upperCase(account);
    std::string commodity = amount->commodity;
    // hledger prints no units at all as a bare 0: the commodity is the
    // investment's account.
    constexpr std::string_view InvestmentAccounts = "ASSETS:INVESTMENTS:";
    if (commodity.empty() && amount->quantity == 0 && lower.starts_with(InvestmentAccounts))
        commodity = account.substr(InvestmentAccounts.size());
    if (!commodity.empty()) {
        if (entry.hasUnits && entry.commodity != commodity) {
            if (entry.units == 0 && amount->quantity == 0 && !entry.unitPrice && !price) {
                entry.noUnitsOfSeveral = true;
                return;
            }
            entry.problem = "postings of two investments in one transaction";
            return;
        }
        entry.hasUnits = true;
        entry.commodity = commodity;
        entry.units += amount->quantity;
        if (price)
            entry.unitPrice =
                totalPrice && amount->quantity != 0 ? *price / std::fabs(amount->quantity) : *price;
    } else if (lower.starts_with("EXPENSES")) {
        entry.expense += amount->quantity;
    } else if (lower.starts_with("INCOME") || lower.starts_with("REVENUE")) {
        entry.income -= amount->quantity;
    }
}

// A commodity's block: "; header:" and the seven texts.
void takeCommodityComment(std::map<std::string, DescribedInvestment>& headers, const std::string& commodity,
                          std::string_view comment) {
    comment = trimmed(comment);
    if (!comment.starts_with("header:")) return;
    const std::vector<std::string> texts = quotedTexts(comment);
    if (texts.size() != HeaderRecordCount) return;
    DescribedInvestment described;
    const std::optional<InvestmentFileNameParts> parts = parseInvestmentFileName(commodity);
    described.typeLetter = parts ? parts->type->letter : StockType.letter;
    described.header = {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]};
    // A header the entry would not have taken is no header: the commodity
    // is then taken as a ticker, as in any other journal.
    for (std::size_t i = 0; i < HeaderRecordCount; ++i)
        if (!fitsLimit(static_cast<HeaderRecord>(i + 1), texts[i])) return;
    const InvestmentHeader& header = described.header;
    if (!isValidRiskCode(header.riskCode) ||
        (header.reinvestmentFlag != "Y" && header.reinvestmentFlag != "N") ||
        withoutTrailingBlanks(header.name).empty())
        return;
    headers[commodity] = described;
}

}  // namespace

ReadLines readJournalLines(std::string_view text) {
    ReadLines read;
    read.inFileOrder = true;
    std::map<std::string, DescribedInvestment> headers;
    std::map<std::string, float> prices;
    std::vector<JournalEntry> entries;
    std::string commodityBlock;
    bool inTransaction = false;
    std::uint64_t lineNumber = 0;
    while (!text.empty()) {
        std::string_view line = takeLine(text);
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        for (const char c : line)
            if ((static_cast<unsigned char>(c) < 32 && c != '\t') || c == 127) {
                read.refused.push_back({lineNumber, "not a line of text"});
                line = {};
                break;
            }
        if (isIndented(line) && trimmed(line).empty()) line = {};
        if (isIndented(line)) {
            const std::string_view body = trimmed(line);
            if (inTransaction) {
                if (!body.starts_with(';')) takePosting(entries.back(), body);
            } else if (!commodityBlock.empty() && body.starts_with(';')) {
                takeCommodityComment(headers, commodityBlock, body.substr(1));
            }
            continue;
        }
        inTransaction = false;
        commodityBlock.clear();
        if (line.empty()) continue;
        if (line.starts_with("; subportfolio ")) {
            const std::vector<std::string> texts = quotedTexts(line);
            if (texts.size() == 2) read.subportfolios.push_back({texts[0], texts[1]});
            continue;
        }
        if (line[0] == ';' || line[0] == '#' || line[0] == '*') continue;
        if (line.starts_with("commodity ")) {
            const std::vector<std::string> texts = quotedTexts(line);
            commodityBlock = texts.empty() ? std::string(trimmed(line.substr(10))) : texts[0];
            continue;
        }
        if (line.starts_with("P ")) {
            // P DATE COMMODITY PRICE
            std::string_view rest = trimmed(line.substr(2));
            rest = trimmed(rest.substr(std::min(rest.find(' '), rest.size())));
            std::string commodity;
            if (rest.starts_with('"')) {
                const std::size_t close = rest.find('"', 1);
                commodity = std::string(rest.substr(1, close - 1));
                rest = close == std::string_view::npos ? std::string_view() : rest.substr(close + 1);
            } else {
                commodity = std::string(rest.substr(0, rest.find(' ')));
                rest = rest.substr(std::min(rest.find(' '), rest.size()));
            }
            if (const std::optional<Amount> price = amountOf(rest); price && price->commodity.empty())
                prices[commodity] = static_cast<float>(price->quantity);
            continue;
        }
        if (line[0] >= '0' && line[0] <= '9') {
            JournalEntry entry;
            entry.lineNumber = lineNumber;
            const std::string_view head = withoutComment(line);
            const std::size_t space = std::min(head.find_first_of(" \t"), head.size());
            entry.date = std::string(head.substr(0, std::min(space, head.find('='))));
            std::string_view description = trimmed(head.substr(space));
            if (description.starts_with('*') || description.starts_with('!'))
                description = trimmed(description.substr(1));
            if (description.starts_with('('))
                description = trimmed(description.substr(description.find(')') + 1));
            entry.description = std::string(description);
            entries.push_back(std::move(entry));
            inTransaction = true;
            continue;
        }
        // Other directives (account, include, ...) carry no transaction.
    }

    // Which commodities reinvest: as their header says, else those with
    // units bought by income.
    std::map<std::string, bool> reinvests;
    for (const JournalEntry& entry : entries)
        if (entry.hasUnits && entry.units != 0 && entry.income != 0) reinvests[entry.commodity] = true;
    for (const JournalEntry& entry : entries) {
        if (!entry.problem.empty()) {
            read.refused.push_back({entry.lineNumber, entry.problem});
            continue;
        }
        if (!entry.hasUnits) {
            read.refused.push_back({entry.lineNumber, "no posting of an investment's units"});
            continue;
        }
        // A transaction of no amounts at all (the export's closing valuation)
        // is no record: the entry never stores one.
        if (entry.units == 0 && entry.expense == 0 && entry.income == 0) continue;
        if (entry.noUnitsOfSeveral) {
            read.refused.push_back({entry.lineNumber, "postings of two investments in one transaction"});
            continue;
        }
        const ParsedDate date = parseImportDate(entry.date, DateOrder::YearMonthDay);
        if (!date.problem.empty()) {
            read.refused.push_back({entry.lineNumber, date.problem});
            continue;
        }
        ImportedLine line;
        line.lineNumber = entry.lineNumber;
        line.storedFigures = true;
        // Units bought by income: what makes a new investment reinvest.
        if (entry.units != 0 && entry.income != 0) line.action = ImportAction::ReinvestedDividend;
        line.monthDayYear = date.monthDayYear;
        line.sortDate = date.sortDate;
        const auto described = headers.find(entry.commodity);
        const InvestmentType* type =
            described == headers.end() ? &StockType : investmentTypeOfLetter(described->second.typeLetter);
        const bool reinvested =
            described == headers.end() ? reinvests[entry.commodity] : described->second.header.reinvested();
        if (described != headers.end()) {
            const InvestmentHeader& header = described->second.header;
            line.byTicker = type->countsUnits() && !withoutTrailingBlanks(header.ticker).empty();
            line.key = upperCase(withoutTrailingBlanks(line.byTicker ? header.ticker : header.name));
            read.described[line.key] = described->second;
        } else {
            // The description tells of the transaction, not of the investment:
            // a new one is named as the register names its ticker, else by it.
            line.key = upperCase(storedTextOf(entry.commodity));
            read.described.erase(line.key);
        }
        if (prices.count(entry.commodity)) read.prices[line.key] = prices[entry.commodity];
        // The record as the entry stores it: the price of units only, none
        // on a currency investment or on units bought by reinvested income.
        // A currency investment that reinvests counts its income as the amount
        // it adds; the record itself holds the income alone.
        const bool reinvestedAmount = !type->countsUnits() && reinvested && entry.income != 0;
        line.quantity = reinvestedAmount ? 0 : entry.units;
        const bool priced = type->countsUnits() && entry.units != 0 && !(reinvested && entry.income != 0);
        line.price = priced ? entry.unitPrice.value_or(0) : 0;
        line.fees = entry.expense;
        line.amount = entry.income;
        read.lines.push_back(std::move(line));
    }
    return read;
}

}  // namespace quorbit
