#include "tools/data/journal.h"

#include <cstdio>

#include "core/number_field.h"
#include "core/sound_figure.h"
#include "investments/data/investment_type.h"
#include "investments/data/transaction_values.h"
#include "tools/data/account_export.h"
#include "tools/data/dated_price_directives.h"
#include "tools/data/export_text.h"

namespace quorbit {
namespace {

// A description ends at a comment mark and must stay on its line.
std::string descriptionOf(const InvestmentHeader& header) {
    // The marks become blanks before the leading blanks are dropped, so a name such as ";ABC"
    // gives "ABC" and one made only of marks gives "(no name)".
    std::string text = utf8Text(header.name);
    for (char& c : text)
        if (c == ';' || c == '\t' || c == '\r' || c == '\n') c = ' ';
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string("(no name)") : text.substr(first);
}

// Lines the amounts up: "    assets:investments:S1" has 25 characters and gets 15 blanks. An
// account line of 40 characters or more gets two, because the journal format reads a single blank
// as part of the account name.
std::string posting(const std::string& account, const std::string& amount) {
    std::string line = "    " + account;
    line.append(line.size() < 40 ? 40 - line.size() : 2, ' ');
    return line + amount + "\n";
}

std::string isoDate(const CalendarDate& date) {
    // Large enough for any three int values, at most 11 characters each, with the dashes and the
    // closing zero.
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// Every figure is written so that it reads back as stored (see
// storedFigureText): "9.95" for the single the user typed.
std::optional<std::string> amountText(double value) { return storedFigureText(value); }

// The amounts of the account's currency and the units of every investment
// show with two decimals, as the program shows them.
constexpr std::string_view AmountFormat = "1,000.00";

// One transaction, or the reason it cannot be written.
struct Entry {
    std::string text;
    std::string problem;
};

// The texts of the header as the import reads them back: each quoted, a
// quote inside doubled.
std::string quotedText(std::string_view stored) {
    std::string out = "\"";
    for (const char c : utf8Text(stored)) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string headerComment(const InvestmentHeader& header) {
    std::string line = "    ; header:";
    for (const std::string* text : {&header.name, &header.heldBy, &header.riskCode, &header.ticker,
                                    &header.firstComment, &header.secondComment, &header.reinvestmentFlag})
        line += " " + quotedText(*text);
    return line + "\n";
}

Entry entryOf(const AccountContents& account, const ExportedInvestment& investment, std::uint64_t number,
              const Transaction& stored) {
    const InvestmentType& type = *investmentTypeOfFile(investment.fileName);
    const Transaction c =
        countedTransaction(stored, type.quantityKind, investment.contents.header.reinvested());
    const std::string where = investment.fileName + " transaction " + std::to_string(number);
    const std::optional<std::string> date =
        calendarDate(toMonthDayYear(stored.date, account.dateStyle, account.name));
    if (!date) return {{}, where + ": the date \"" + utf8Text(stored.date) + "\" is no calendar date"};
    // The reports leave a record of any damaged figure out of their sums,
    // whether or not that figure counts for this transaction; the journal
    // leaves out the same records, so that its totals are the program's.
    const bool unitPriceKept = type.quantityKind != QuantityKind::Currency;
    if (!allSoundFigures(
            {stored.quantity, unitPriceKept ? stored.unitPrice : 0.0, stored.expense, stored.income}))
        return {{}, where + ": a damaged figure (not finite, or far beyond any amount)"};
    const bool units = !isExpenseOnly(c) && c.quantity != 0;
    const auto quantity = amountText(units ? c.quantity : 0.0), price = amountText(c.unitPrice);
    const auto expense = amountText(c.expense), income = amountText(-c.income);
    if (!quantity || !price || !expense || !income) return {{}, where + ": a number that is not finite"};

    const std::string commodity = "\"" + investment.fileName + "\"";
    std::string text = *date + " " + descriptionOf(investment.contents.header) + "  ; " + where + "\n";
    text += posting("assets:investments:" + investment.fileName,
                    *quantity + " " + commodity + (units ? " @ " + *price : std::string()));
    if (c.expense != 0) text += posting("expenses:investments:" + investment.fileName, *expense);
    if (c.income != 0) text += posting("income:investments:" + investment.fileName, *income);
    text += "    assets:cash\n\n";
    return {text, {}};
}

bool isExported(const AccountContents& account, const std::string& fileName) {
    for (const ExportedInvestment& investment : account.investments)
        if (investment.fileName == fileName) return true;
    return false;
}

// The portfolio's prices, and a transaction of no amounts on the same day:
// a report period that a reader takes from the journal's dates then ends on
// the day of the export, so the holdings are valued at these prices rather
// than at cost.
std::string valuationOf(const AccountContents& account, const CalendarDate& today) {
    std::string prices, postings;
    for (const PortfolioRecord& record : account.portfolio) {
        if (!record.inUse() || record.currentPrice == 0 || !isExported(account, record.fileName)) continue;
        const std::optional<std::string> price = decimalText(record.currentPrice);
        if (!price) continue;
        const std::string commodity = "\"" + record.fileName + "\"";
        prices += "P " + isoDate(today) + " " + commodity + " " + *price + "\n";
        postings += posting("assets:investments:" + record.fileName, "0 " + commodity);
    }
    if (postings.empty()) return prices;
    return prices + "\n" + isoDate(today) +
           " valuation at the portfolio's prices  ; the day of the export\n" + postings;
}

}  // namespace

Journal accountJournal(const AccountContents& account, const CalendarDate& today) {
    Journal journal;
    journal.text = "; The QUORBIT DESK: the account " + utf8Text(account.name) + " (ACNT" +
                   std::to_string(account.number) + "), exported " + isoDate(today) +
                   ".\n; Each investment file is a commodity of its own name; amounts are in the account's "
                   "currency.\n";
    for (const Subportfolio& subportfolio : account.subportfolios)
        journal.text += "; subportfolio " + quotedText(subportfolio.name) + " " +
                        quotedText(subportfolio.riskCode) + "\n";
    journal.text += "\ncommodity " + std::string(AmountFormat) + "\n\n";
    for (const ExportedInvestment& investment : account.investments) {
        const InvestmentHeader& header = investment.contents.header;
        journal.text += "commodity " + std::string(AmountFormat) + " \"" + investment.fileName +
                        "\"\n    ; " + descriptionOf(header) +
                        (header.ticker.empty() ? std::string() : ", ticker " + utf8Text(header.ticker)) +
                        "\n" + headerComment(header) + "\n";
        std::uint64_t number = 0;
        for (const Transaction& transaction : investment.contents.transactions) {
            const Entry entry = entryOf(account, investment, ++number, transaction);
            if (entry.problem.empty()) {
                journal.text += entry.text;
            } else {
                journal.text += "; left out: " + entry.problem + "\n\n";
                journal.notes.push_back(entry.problem);
            }
        }
    }
    // The prices of the history on their days, then the portfolio's on the
    // export day, which ends the journal.
    journal.text += datedPriceDirectives(account);
    journal.text += valuationOf(account, today);
    return journal;
}

}  // namespace quorbit
