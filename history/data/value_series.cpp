/*
 * Turns the stored transactions of a group of investments into one point per month, with value,
 * net invested and two yearly rates. computeValueSeries dates the transactions, finds the earliest
 * month and walks on from there, giving each investment's transactions so far to holdingAt for the
 * value and to buildMonthlyFlows for the rate. addFlows merges those flows into one group, on
 * which the money-weighted rate is searched. The time-weighted return is carried from month to
 * month in a running product and a base, so the walk cannot skip the months before the requested
 * start.
 */
#include "history/data/value_series.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "core/text.h"
#include "history/data/history_dates.h"
#include "investments/data/portfolio_recompute.h"
#include "investments/data/transaction_values.h"
#include "irr/data/monthly_flows.h"
#include "irr/data/rate_of_return.h"
#include "prices/data/ticker_register.h"
#include "utilities/data/dates.h"

namespace quorbit {
namespace {

// Types are told apart by address, so a type must point to the shared StockType or BondType
// object; a copy of one would count as not priced.
bool isPriced(const InvestmentType& type) { return &type == &StockType || &type == &BondType; }

CalendarDate lastDayOf(YearMonth month) {
    return {month.year, month.month, daysInMonth(month.year, month.month)};
}

// The month's last day as the user would type it for the rate of return.
std::string typedMonthEnd(YearMonth month, char dateStyle) {
    // The remainders keep each number to two digits, so the text is eight characters long:
    // February 2024 gives 02/29/24 before it is put into the account's date style.
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", month.month % 100,
                  daysInMonth(month.year, month.month) % 100, month.year % 100);
    return fromMonthDayYear(text, dateStyle);
}

// One investment's state at one month's end.
struct Holding {
    double value = 0;
    double netInvested = 0;
    bool carried = false;
    bool atCost = false;
};

// Values an investment from just the transactions passed in, so the caller can also ask what an
// earlier, shorter list would be worth at this month's price. Types without market prices count at
// the money put in, stocks and bonds at units times the price.
Holding holdingAt(const SeriesInvestment& investment, const std::vector<Transaction>& upTo, YearMonth month,
                  const PriceHistory& history) {
    const TransactionTotals totals = totalTransactions(upTo, *investment.type, investment.reinvested);
    Holding holding{0, totals.netInvested, false, false};
    if (!isPriced(*investment.type)) {
        holding.value = totals.netInvested;
        holding.atCost = investment.type == &AppreciableCurrencyType && !upTo.empty();
        return holding;
    }
    // Tested before the price lookup, so a position sold out is worth 0 with neither flag set,
    // while its net invested still counts.
    if (totals.soldOut) return holding;
    const std::string ticker = registerForm(investment.ticker);
    const std::optional<DatedPrice> price =
        ticker.empty() ? std::nullopt : history.priceOnOrBefore(ticker, lastDayOf(month));
    if (!price) {
        holding.value = totals.netInvested;
        holding.atCost = true;
        return holding;
    }
    holding.value = totals.units * price->price;
    // A price of any day within the month is not carried: for March 2024, one of 2024-03-01 is
    // current and one of 2024-02-29 is carried.
    holding.carried = price->date.year != month.year || price->date.month != month.month;
    return holding;
}

// What a month's transactions moved, for the linked returns: the cost of
// the units bought less the proceeds of those sold (reinvested earnings buy
// units too), the expenses and the income.
struct MonthFlows {
    double cost = 0;
    double expense = 0;
    double income = 0;
    void add(const SeriesInvestment& investment, const Transaction& stored) {
        const Transaction counted =
            countedTransaction(stored, investment.type->quantityKind, investment.reinvested);
        cost += costOrProceeds(counted, investment.type->quantityKind);
        expense += counted.expense;
        income += counted.income;
    }
};

std::string faultText(RateFault fault) {
    switch (fault) {
        case RateFault::RecordDateNotValid: return "a transaction date that is no date";
        case RateFault::OutOfSequence: return "transactions out of their date order";
        case RateFault::AmountNotNumber:
        case RateFault::AmountsTooLarge: return "amounts too large to count";
        case RateFault::TooManyTransactions: return "more transactions than the rate of return takes";
        case RateFault::TooManyMonths: return "more than 30 years of months";
        default: return "no rate of return";
    }
}

// Adds one investment's flows, on its own grid from `offset` months after
// the group's first month, to the group's flows.
void addFlows(MonthlyFlows& group, const MonthlyFlows& flows, int offset, int end) {
    const auto at = [](int m) { return static_cast<std::size_t>(m); };
    // Month m of the investment is month m + offset of the group. With an offset of 3 its month 1
    // is added to the group's month 4, and months past the end are dropped.
    for (int m = 1; m + offset <= end; ++m) group.cashFlow[at(m + offset)] += flows.cashFlow[at(m)];
    if (offset == 0) {
        group.initialInvestment += flows.initialInvestment;
        group.startIncome += flows.startIncome;
        group.startExpense += flows.startExpense;
    } else {
        // A later start is no part of the group's initial investment but a cash flow of its own
        // month. With offset 3, an initial investment of 1000, expenses of 10 and no income, month
        // 3 changes by -1010.
        group.cashFlow[at(offset)] += flows.startIncome - flows.startExpense - flows.initialInvestment;
    }
    group.finalValue += flows.finalValue;
}

}  // namespace

std::optional<YearMonth> parseMonth(std::string_view text) {
    const std::optional<CalendarDate> date =
        parseIsoDate(text.size() == 7 ? std::string(text) + "-01" : text);
    if (!date) return std::nullopt;
    return YearMonth{date->year, date->month};
}

// Negative when b is before a, so callers test for 0 or more to mean "b is not earlier". From
// 2023-11 to 2024-02 it is 12 + (2 - 11) = 3.
int monthsFrom(YearMonth a, YearMonth b) { return (b.year - a.year) * 12 + (b.month - a.month); }

YearMonth nextMonth(YearMonth month) {
    return month.month == 12 ? YearMonth{month.year + 1, 1} : YearMonth{month.year, month.month + 1};
}

std::optional<YearMonth> transactionMonth(const Transaction& transaction, char dateStyle,
                                          const std::string& accountName) {
    const std::optional<CalendarMonth> month =
        calendarMonthOf(toMonthDayYear(transaction.date, dateStyle, accountName));
    if (!month) return std::nullopt;
    // The year read from the date counts from 1900, so 124 becomes 2024.
    return YearMonth{1900 + month->year, month->month};
}

ValueSeries computeValueSeries(const SeriesRequest& request, const PriceHistory& history) {
    ValueSeries series;
    std::set<std::string> noted;
    // The month loop meets the same trouble again every month; the set lets a text through once,
    // and the vector keeps the order of first appearance.
    const auto note = [&](const std::string& text) {
        if (noted.insert(text).second) series.notes.push_back(text);
    };

    // Each investment's transactions with their months; the first month of all.
    struct Dated {
        // Points into the request, which must stay unchanged until the series is done.
        const SeriesInvestment* investment;
        std::vector<std::pair<YearMonth, const Transaction*>> transactions;
    };
    std::vector<Dated> dated;
    std::optional<YearMonth> first;
    for (const SeriesInvestment& investment : request.investments) {
        Dated d{&investment, {}};
        for (const Transaction& t : investment.transactions) {
            const std::optional<YearMonth> month =
                transactionMonth(t, request.dateStyle, request.accountName);
            if (!month) {
                note(investment.fileName + ": a transaction date that is no date is left out");
                continue;
            }
            d.transactions.push_back({*month, &t});
            if (!first || monthsFrom(*month, *first) > 0) first = *month;
        }
        dated.push_back(std::move(d));
    }
    // With no dated transaction, or a start after the end, there are no months, but the notes on
    // left-out dates are still returned.
    if (!first || monthsFrom(request.from, request.to) < 0) return series;

    // Both grow along the month loop: upTo[i] holds investment i's transactions through the
    // current month, and taken[i] is the index of the next one to add.
    std::vector<std::vector<Transaction>> upTo(dated.size());
    std::vector<std::size_t> taken(dated.size(), 0);
    // linked is the product of the returns so far, base the value the next return is measured
    // against. A base of 0 or less means there is nothing to measure against yet.
    double linked = 1;
    double base = 0;
    for (YearMonth month = *first; monthsFrom(month, request.to) >= 0; month = nextMonth(month)) {
        SeriesMonth point;
        point.month = month;
        MonthFlows monthFlows;
        double valueBefore = 0;
        MonthlyFlows group;
        const int end = monthsFrom(*first, month);
        bool rateFailed = false;
        for (std::size_t i = 0; i < dated.size(); ++i) {
            const SeriesInvestment& investment = *dated[i].investment;
            const std::size_t before = upTo[i].size();
            // Stops at the first transaction of a later month, so an earlier-dated one stored
            // behind it waits until that later month is reached.
            while (taken[i] < dated[i].transactions.size() &&
                   monthsFrom(dated[i].transactions[taken[i]].first, month) >= 0) {
                const Transaction& t = *dated[i].transactions[taken[i]++].second;
                upTo[i].push_back(t);
                monthFlows.add(investment, t);
            }
            if (upTo[i].empty()) continue;
            const Holding holding = holdingAt(investment, upTo[i], month, history);
            // What was held before the month's transactions, at the month's price.
            if (before == upTo[i].size())
                valueBefore += holding.value;
            else if (before > 0)
                valueBefore +=
                    holdingAt(investment,
                              std::vector<Transaction>(upTo[i].begin(),
                                                       upTo[i].begin() + static_cast<std::ptrdiff_t>(before)),
                              month, history)
                        .value;
            point.value += holding.value;
            point.netInvested += holding.netInvested;
            point.priceCarried = point.priceCarried || holding.carried;
            point.atCost = point.atCost || holding.atCost;

            RateOfReturnRun run;
            run.transactions = upTo[i];
            run.kind = investment.type->quantityKind;
            run.reinvested = investment.reinvested;
            run.finalValue = static_cast<float>(holding.value);
            run.typedDate = typedMonthEnd(month, request.dateStyle);
            run.dateStyle = request.dateStyle;
            run.accountName = request.accountName;
            const FlowsOutcome built = buildMonthlyFlows(run);
            // Losses and an investment of the month alone are a group's
            // flows like any other; only records that cannot be counted stop
            // the rate.
            if (built.failure && built.failure->fault != RateFault::TotalLoss &&
                built.failure->fault != RateFault::SameMonth) {
                // The value and net invested are already in the point, so a failure costs this
                // month its money-weighted rate only, but for the whole group.
                rateFailed = true;
                note(investment.fileName + ": " + faultText(built.failure->fault));
                continue;
            }
            // The first transaction is already taken whenever upTo[i] is not empty, so the offset
            // lies between 0 and end.
            const int offset = monthsFrom(*first, dated[i].transactions.front().first);
            addFlows(group, built.flows, offset, end);
        }
        // In the first month end is 0, and no time has passed over which a yearly rate could be
        // worked out.
        if (!rateFailed && end > 0) {
            group.lastMonth = end;
            group.endMonth = end;
            const SearchOutcome search = steppedSearch(group);
            const double rate = yearlyRatePercent(search.growthFactor);
            if (search.found && std::isfinite(rate)) point.moneyWeighted = rate;
        }
        // The returns between flows, linked, as the unit price of a fund
        // moves: up to a month's flows, what was held (its income and
        // expenses gains and losses of the month) against what stood after
        // the last flows; from there on the cost of what was bought or sold
        // moves the base. A start from nothing takes all the money put in
        // (expenses included) as its base.
        const double gain = monthFlows.income - monthFlows.expense;
        // With a base of 1000, earlier holdings now worth 1050, income of 10 and units bought for
        // 500, linked is multiplied by 1060 / 1000 = 1.06 and the new base is 1550.
        if (base > 0) {
            linked *= (valueBefore + gain) / base;
            base = valueBefore + monthFlows.cost;
        } else {
            if (end > 0 && valueBefore > 0)
                note("a month that starts with nothing held is left out of the time-weighted return");
            // Subtracting the gain adds the expenses to the base: units bought for 1000 with
            // expenses of 20 start from 1020, so the expense shows as a loss. linked is left as it
            // was.
            base = valueBefore + monthFlows.cost - gain;
        }
        if (end > 0 && base > 0) {
            // The stretch from the month's flows to its end goes into this point only. Storing it
            // in linked would count it twice, since the next month divides by the same base.
            const double growth = linked * point.value / base;
            // Growth of 1.21 over 24 months gives 1.21 to the power 12 / 24, less 1, which is 10
            // percent a year. Growth of 0 or less leaves the field empty.
            if (std::isfinite(growth) && growth > 0)
                point.timeWeighted = (std::pow(growth, 12.0 / end) - 1) * 100;
        }
        // Months before the requested start are worked out for the running return but not handed
        // back.
        if (monthsFrom(request.from, month) >= 0) series.months.push_back(point);
    }
    return series;
}

}  // namespace quorbit
