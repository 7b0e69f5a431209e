#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"

namespace quorbit {

// The income and expenses of one calendar year, investment by investment.
// Only two digits of a year are kept in the files, so a year matches its
// pair whatever the century.

// The two-digit year a typed four-character year stands for: the number its
// last two characters start with ("1994" 94, "19AB" 0).
double yearToMatch(std::string_view yearText);

// The year pair of a stored date: characters 7 and 8 once the date is in
// month/day/year order (see toMonthDayYear).
double yearOfDate(std::string_view storedDate, char dateStyle, std::string_view accountName);

// Type choices of the report's menu: '0' all, '1' stock, '2' bond, '3' fixed
// currency, '4' appreciable currency.
bool typeChoiceKeeps(char typeChoice, std::string_view investmentFileName);

// Whether a portfolio record stands for an investment to look at: a file
// name, and not the placeholder "DUMMY".
bool namesAnInvestment(const PortfolioRecord& record);

struct YearSums {
    // Summed in double precision: single precision loses cents above a
    // hundred thousand or so.
    double expense = 0;
    double income = 0;
    // A transaction of the year had a figure that is not sound (see
    // isSoundFigure); the sums leave it out.
    bool damaged = false;
};

YearSums sumYear(const std::vector<Transaction>& transactions, double year, char dateStyle,
                 std::string_view accountName);

struct YearlyIncomeEntry {
    std::string fileName;
    std::string investmentName;
    YearSums sums;

    // Only investments with income in the year are listed (and counted),
    // and those with a damaged transaction in it, to show it as damaged.
    bool listed() const { return sums.income != 0 || sums.damaged; }
};

// One entry per portfolio record that names an investment of the chosen
// type, in portfolio order, read from the portfolio and the investment
// files of the current directory one file at a time; a missing investment
// file has no transactions. Throws FileError.
std::vector<YearlyIncomeEntry> yearlyIncome(Drive& drive, char typeChoice, double year, char dateStyle,
                                            std::string_view accountName);

}  // namespace quorbit
