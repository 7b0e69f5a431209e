#include "irr/data/rate_of_return.h"

#include <array>
#include <cmath>

#include "investments/data/transaction_values.h"
#include "utilities/data/dates.h"

namespace quorbit {
namespace {

// The month and year from the digits at the given places of a date, or
// nothing when one is not a digit or the month is not 1 to 12.
constexpr std::array<std::size_t, 4> MonthAndYearDigitsAt{0, 1, 6, 7};
[[gnu::always_inline]] inline std::optional<CalendarMonth> monthAndYearAt(
    std::string_view date, const std::array<std::size_t, 4>& at) {
    if (date.size() < DateLength) return std::nullopt;
    auto digit = [&](std::size_t i) {
        return static_cast<unsigned>(static_cast<unsigned char>(date[at[i]])) - '0';
    };
    const unsigned monthTens = digit(0), monthUnits = digit(1), yearTens = digit(2), yearUnits = digit(3);
    if ((monthTens > 9) | (monthUnits > 9) | (yearTens > 9) | (yearUnits > 9)) return std::nullopt;
    const auto month = static_cast<int>(monthTens * 10 + monthUnits);
    const auto year = static_cast<int>(yearTens * 10 + yearUnits);
    if (month < 1 || month > 12) return std::nullopt;
    return CalendarMonth{month, year < 50 ? year + 100 : year};
}

template <typename... Values>
bool finite(Values... values) {
    return (std::isfinite(values) && ...);
}

RateFailure failure(RateFault fault, std::size_t record = 0, std::size_t previous = 0) {
    return RateFailure{fault, record, previous};
}

// Where the month and year digits of a stored date stand: found once a run
// from the places of the date's pairs, so no text is built for each record.
struct DatePositions {
    std::array<std::size_t, 4> at;  // month tens, month units, year tens, year units
};
DatePositions positionsOf(char storedStyle) {
    const DatePairPlaces places = storedDatePlaces(storedStyle);
    return DatePositions{{places.month, places.month + 1, places.year, places.year + 1}};
}

// A stored transaction date on the grid, in the style of the account's
// files (the TUTORIAL account's dates are month/day/year whatever the
// installed style).
[[gnu::always_inline]] inline std::optional<CalendarMonth> monthOfRecord(const DatePositions& positions,
                                                                         std::string_view date) {
    return monthAndYearAt(date, positions.at);
}

DatePositions storedPositions(const RateOfReturnRun& run) {
    return positionsOf(storedDateStyle(run.dateStyle, run.accountName));
}

// A typed date is always in the installed style.
std::optional<CalendarMonth> monthOfTypedDate(const RateOfReturnRun& run) {
    return calendarMonthOf(toMonthDayYear(*run.typedDate, run.dateStyle));
}

// The amounts of one record in single precision, as the sums take them.
struct CountedAmounts {
    float amount;  // quantity x unit price (the quantity for currency)
    float expense;
    float income;
};
// A quantity or price that is no number leaves the amount no number
// either (an infinity times 0 included), so the amount, expense and income
// tell whether the record can be counted.
CountedAmounts amountsOf(const RateOfReturnRun& run, const Transaction& stored) {
    const CountedQuantity counted = countedQuantity(stored, run.kind, run.reinvested);
    const auto quantity = static_cast<float>(counted.quantity);
    const auto unitPrice = run.kind == QuantityKind::Currency ? 1.0f : static_cast<float>(counted.unitPrice);
    const CountedAmounts amounts{quantity * unitPrice, static_cast<float>(stored.expense),
                                 static_cast<float>(stored.income)};
    return amounts;
}

}  // namespace

std::optional<CalendarMonth> calendarMonthOf(std::string_view monthDayYear) {
    return monthAndYearAt(monthDayYear, MonthAndYearDigitsAt);
}

std::optional<RateFailure> checkFirstRecord(const RateOfReturnRun& run) {
    if (run.transactions.empty()) return failure(RateFault::FirstRecordNotInvestment);
    const Transaction& first = run.transactions.front();
    const auto quantity = static_cast<float>(first.quantity);
    if (!(quantity > 0)) return failure(RateFault::FirstRecordNotInvestment);
    if (run.kind == QuantityKind::Units && quantity * static_cast<float>(first.unitPrice) == 0)
        return failure(RateFault::NoGrossInvested);
    return std::nullopt;
}

std::optional<RateFailure> checkTypedDate(const RateOfReturnRun& run) {
    if (!run.typedDate) return std::nullopt;
    const std::optional<CalendarMonth> typed = monthOfTypedDate(run);
    if (!typed) return failure(RateFault::TypedDateNotValid);
    if (run.transactions.empty()) return std::nullopt;
    // A last record without a date is reported by the computation itself.
    const std::optional<CalendarMonth> last =
        monthOfRecord(storedPositions(run), run.transactions.back().date);
    if (last && monthsBetween(*last, *typed) < 0) return failure(RateFault::DateBeforeLastRecord);
    return std::nullopt;
}

FlowsOutcome buildMonthlyFlows(const RateOfReturnRun& run) {
    FlowsOutcome out;
    MonthlyFlows& flows = out.flows;
    const std::span<const Transaction> records = run.transactions;
    if (records.empty()) return {failure(RateFault::FirstRecordNotInvestment), flows};
    if (records.size() > MaxRateTransactions) return {failure(RateFault::TooManyTransactions), flows};
    if (const std::optional<RateFailure> typed = checkTypedDate(run)) return {typed, flows};
    const bool limited = run.startValue.has_value();
    if (!finite(run.finalValue, run.startValue.value_or(0)))
        return {failure(RateFault::AmountsTooLarge), flows};

    std::size_t start = run.startTransaction;
    if (start < 1) start = 1;
    if (start > records.size()) start = records.size();
    const DatePositions positions = storedPositions(run);
    const std::optional<CalendarMonth> startMonth = monthOfRecord(positions, records[start - 1].date);
    if (!startMonth) return {failure(RateFault::RecordDateNotValid, start), flows};

    float total = 0;
    float magnitude = std::abs(run.finalValue) + std::abs(run.startValue.value_or(0));
    int previousMonth = 0;
    CalendarMonth lastMonth = *startMonth;
    for (std::size_t number = start; number <= records.size(); ++number) {
        const Transaction& record = records[number - 1];
        const std::optional<CalendarMonth> month = monthOfRecord(positions, record.date);
        if (!month) return {failure(RateFault::RecordDateNotValid, number), flows};
        const int n = monthsBetween(*startMonth, *month);
        // Two records in the same month are never out of sequence.
        if (number > start && n < previousMonth)
            return {failure(RateFault::OutOfSequence, number, number - 1), flows};
        if (n > MaxMonths) return {failure(RateFault::TooManyMonths), flows};
        const CountedAmounts amounts = amountsOf(run, record);
        const float a = amounts.amount;
        const float income = run.reinvested ? 0.0f : amounts.income;
        const float sale = a < 0 ? -a : 0.0f;
        if (n == 0) {
            // Units bought with reinvested earnings are not money put in.
            if (!(run.reinvested && amounts.income != 0)) flows.initialInvestment += a;
            flows.startIncome += amounts.income;
            flows.startExpense += amounts.expense;
        } else {
            // A purchase of 1 or less is not counted as money put in.
            const float purchase = (a > 1 && amounts.income == 0) ? -a : 0.0f;
            flows.cashFlow[static_cast<std::size_t>(n)] += income + sale + purchase - amounts.expense;
        }
        // While the amounts taken together stay finite, no sum of them can
        // overflow, and every one of them is a number.
        magnitude += std::abs(a) + std::abs(amounts.expense) + std::abs(amounts.income);
        // A sale in the start month is money back too.
        total += sale + income - amounts.expense;
        previousMonth = n;
        lastMonth = *month;
    }
    const int lastRecordMonth = previousMonth;
    flows.finalValue = run.finalValue;
    total += run.finalValue;
    if (!run.typedDate && lastRecordMonth > 0)
        flows.cashFlow[static_cast<std::size_t>(lastRecordMonth)] += run.finalValue;

    if (limited) {
        flows.initialInvestment = *run.startValue;
        flows.startIncome = 0;
    }
    if (run.reinvested) flows.startIncome = 0;

    if (!std::isfinite(magnitude)) {
        for (std::size_t number = start; number <= records.size(); ++number) {
            const CountedAmounts amounts = amountsOf(run, records[number - 1]);
            if (!finite(amounts.amount, amounts.expense, amounts.income))
                return {failure(RateFault::AmountNotNumber, number), flows};
        }
    }
    if (!std::isfinite(magnitude)) return {failure(RateFault::AmountsTooLarge), flows};

    if (total <= 0) return {failure(RateFault::TotalLoss), flows};
    flows.lastMonth = lastRecordMonth;
    if (run.typedDate) {
        const int end = lastRecordMonth + monthsBetween(lastMonth, *monthOfTypedDate(run));
        if (end == 0) return {failure(RateFault::SameMonth), flows};
        if (end > MaxMonths) return {failure(RateFault::TooManyMonths), flows};
        flows.endMonth = end;
        if (lastRecordMonth == 0) flows.lastMonth = end;
    } else if (lastRecordMonth == 0) {
        return {failure(RateFault::SameMonth), flows};
    }
    return out;
}

RateOutcome computeRateOfReturn(const RateOfReturnRun& run) {
    const FlowsOutcome built = buildMonthlyFlows(run);
    if (built.failure) return {built.failure, {}};
    const SearchOutcome search = steppedSearch(built.flows);
    RateOfReturn result;
    result.steps = search.steps;
    result.growthFactor = search.growthFactor;
    result.presentValue = run.finalValue;
    result.holdingMonths = built.flows.endMonth ? *built.flows.endMonth : built.flows.lastMonth;
    if (!search.found) return {failure(RateFault::NoRateFound), result};
    result.ratePercent = yearlyRatePercent(search.growthFactor);
    if (!std::isfinite(result.ratePercent)) return {failure(RateFault::NoRateFound), result};
    return {std::nullopt, result};
}

}  // namespace quorbit
