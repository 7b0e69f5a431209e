#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/data/price_history.h"
#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"

namespace quorbit {

// A month of the calendar.
struct YearMonth {
    int year = 0;
    int month = 0;
    bool operator==(const YearMonth&) const = default;
};
int monthsFrom(YearMonth a, YearMonth b);  // b - a, in months
// "2024-01" or "2024-01-31" as typed for a chart; nothing for anything else.
std::optional<YearMonth> parseMonth(std::string_view text);
YearMonth nextMonth(YearMonth month);

// One investment file with what the series reads of it.
struct SeriesInvestment {
    std::string fileName;
    const InvestmentType* type = &StockType;
    bool reinvested = false;
    std::string ticker;  // as the header holds it; blank for none
    std::vector<Transaction> transactions;
};

// An investment, a subportfolio or the whole portfolio, over the months
// from..to (both counted) of the account's transactions.
struct SeriesRequest {
    std::vector<SeriesInvestment> investments;
    char dateStyle = '1';
    std::string accountName;
    YearMonth from;
    YearMonth to;
};

// The end of one month.
struct SeriesMonth {
    YearMonth month;
    double value = 0;        // market value at the month's last day
    double netInvested = 0;  // the money put in, as the portfolio counts it
    // A stock or bond priced with a price of an earlier month, the last
    // one the history has before the month's end.
    bool priceCarried = false;
    // A stock or bond the history has no price of by then, valued at cost
    // (an appreciable currency investment always is: its values are typed).
    bool atCost = false;
    // Yearly percent from the first transaction to the month's end, on the
    // monthly grid and search of the rate of return; nothing where it
    // gives none.
    std::optional<double> moneyWeighted;
    // Yearly percent, the monthly returns between flows linked over the
    // same grid.
    std::optional<double> timeWeighted;
};

struct ValueSeries {
    std::vector<SeriesMonth> months;  // from..to, the months before the first transaction left out
    std::vector<std::string> notes;   // what could not be counted, once each
};

ValueSeries computeValueSeries(const SeriesRequest& request, const PriceHistory& history);

// The month of a stored transaction date, read in the account's style.
std::optional<YearMonth> transactionMonth(const Transaction& transaction, char dateStyle,
                                          const std::string& accountName);

}  // namespace quorbit
