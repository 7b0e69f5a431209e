/*
 * Totals one year's income and expenses for the investments in the portfolio. yearlyIncome walks
 * the portfolio records, passes over those that name no investment or are of another type, and
 * hands the transactions of the remaining files to sumYear. Years are compared as two-digit
 * numbers, so both the typed year and the stored date are cut down to their pair first. The date
 * style is settled once per investment, before its dates are read.
 */
#include "reports/data/yearly_income.h"

#include "core/sound_figure.h"
#include "core/text.h"
#include "utilities/data/dates.h"

namespace quorbit {
double yearToMatch(std::string_view yearText) {
    // The length is tested because size() - 2 would wrap around for a text of one character or
    // none; such a text is read whole. "2004" is cut to "04" and gives 4.
    return leadingNumber(yearText.size() >= 2 ? yearText.substr(yearText.size() - 2) : yearText);
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The year pair of a date stored in the given style (the account's style
// already settled).
double yearOfStoredDate(std::string_view storedDate, char storedStyle) {
    // Two digits, as every date the program writes has them, are read where
    // they stand: the year is the first pair of a year-first date and the
    // last pair otherwise.
    const std::size_t at = storedStyle == '3' ? 0 : 6;
    // The length test comes first, so neither index can run past the text. "03/15/94" in a style
    // other than '3' has its digits at 6 and 7 and gives 94.
    if (storedDate.size() >= DateLength && isDigit(storedDate[at]) && isDigit(storedDate[at + 1]))
        return (storedDate[at] - '0') * 10 + (storedDate[at + 1] - '0');
    const std::string normal = toMonthDayYear(storedDate, storedStyle);
    return leadingNumber(std::string_view(normal).substr(6, 2));
}

}  // namespace

double yearOfDate(std::string_view storedDate, char dateStyle, std::string_view accountName) {
    return yearOfStoredDate(storedDate, storedDateStyle(dateStyle, accountName));
}

bool typeChoiceKeeps(char typeChoice, std::string_view investmentFileName) {
    constexpr std::string_view Letters = "SBDP";
    if (typeChoice == '0') return true;
    // '1' becomes index 0, the letter S. A choice below '1' turns negative, wraps to a huge
    // unsigned value and fails the range test below.
    const auto index = static_cast<std::size_t>(typeChoice - '1');
    return index < Letters.size() && !investmentFileName.empty() && investmentFileName[0] == Letters[index];
}

bool namesAnInvestment(const PortfolioRecord& record) {
    return !record.fileName.empty() && record.investmentName != "DUMMY";
}

YearSums sumYear(const std::vector<Transaction>& transactions, double year, char dateStyle,
                 std::string_view accountName) {
    YearSums sums;
    const char storedStyle = storedDateStyle(dateStyle, accountName);
    for (const Transaction& transaction : transactions) {
        if (yearOfStoredDate(transaction.date, storedStyle) != year) continue;
        // One unsound figure drops both amounts of the transaction, and it marks the sums as
        // damaged only when the transaction belongs to the wanted year.
        if (!allSoundFigures({transaction.expense, transaction.income})) {
            sums.damaged = true;
            continue;
        }
        sums.expense += transaction.expense;
        sums.income += transaction.income;
    }
    return sums;
}

std::vector<YearlyIncomeEntry> yearlyIncome(Drive& drive, char typeChoice, double year, char dateStyle,
                                            std::string_view accountName) {
    std::vector<YearlyIncomeEntry> entries;
    for (const PortfolioRecord& record : readPortfolio(drive)) {
        if (!namesAnInvestment(record) || !typeChoiceKeeps(typeChoice, record.fileName)) continue;
        const auto investment = readInvestmentFile(drive, record.fileName);
        // An investment whose file cannot be found still gets an entry, with zero sums, so
        // listed() is false for it.
        entries.push_back(
            {record.fileName, record.investmentName,
             investment ? sumYear(investment->transactions, year, dateStyle, accountName) : YearSums{}});
    }
    return entries;
}

}  // namespace quorbit
