#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"
#include "irr/data/monthly_flows.h"

namespace quorbit {

// The most transactions the rate of return takes: the month tables are
// indexed by file record, up to record 360.
inline constexpr std::size_t MaxRateTransactions = 353;

// The month and year a date counts for on the monthly grid, read from the
// date in month/day/year order: the month from characters 1-2, the year
// from 7-8 (00 to 49 are 2000 to 2049, so they count as 100 to 149).
// Nothing when a pair is not two digits or the month is not 1 to 12.
struct CalendarMonth {
    int month;
    int year;
};
std::optional<CalendarMonth> calendarMonthOf(std::string_view monthDayYear);
// Months from a to b.
constexpr int monthsBetween(CalendarMonth a, CalendarMonth b) {
    return (b.month - a.month) + 12 * (b.year - a.year);
}

// One run of the computation.
struct RateOfReturnRun {
    std::span<const Transaction> transactions;  // the whole file, transaction 1 first
    QuantityKind kind = QuantityKind::Units;
    bool reinvested = false;
    float finalValue = 0;
    // The date the rate is computed as of, as the user typed it in the
    // installed style; nothing for the date of the last transaction.
    std::optional<std::string> typedDate;
    // Transaction 1 for the complete file; for a limited period the first
    // transaction counted and the market value at its date.
    std::size_t startTransaction = 1;
    std::optional<float> startValue;
    char dateStyle = '1';
    std::string_view accountName;  // the TUTORIAL account keeps month/day/year dates
};

// Why no rate is given. Each names what the user is told.
enum class RateFault {
    FirstRecordNotInvestment,  // transaction 1 has no quantity above 0
    NoGrossInvested,           // stock or bond: quantity x unit price of transaction 1 is 0
    DateBeforeLastRecord,      // the typed date is before the last transaction's month
    TypedDateNotValid,         // the typed date has no month 1 to 12
    RecordDateNotValid,        // `record`'s date is no date
    OutOfSequence,             // `record` lies in an earlier month than `previousRecord`
    AmountNotNumber,           // `record`'s amounts are not numbers a single-precision sum can take
    TooManyTransactions,       // more than MaxRateTransactions
    TooManyMonths,             // a month past MaxMonths after the start
    AmountsTooLarge,           // the sums (or a typed value) overflow
    TotalLoss,                 // nothing came back
    SameMonth,                 // everything lies in the start month
    NoRateFound,               // no growth factor balances the flows
};
struct RateFailure {
    RateFault fault;
    std::size_t record = 0;  // transaction numbers, where the fault names them
    std::size_t previousRecord = 0;
};

struct RateOfReturn {
    float ratePercent = 0;  // yearly
    int holdingMonths = 0;
    float presentValue = 0;  // the final value
    float growthFactor = 1;
    int steps = 0;
};

struct RateOutcome {
    std::optional<RateFailure> failure;
    RateOfReturn result;
};

// The checks made once the date is known, whatever the start: transaction 1
// a purchase with something invested (stocks and bonds), and a typed date
// not before the last transaction.
std::optional<RateFailure> checkFirstRecord(const RateOfReturnRun& run);
std::optional<RateFailure> checkTypedDate(const RateOfReturnRun& run);

struct FlowsOutcome {
    std::optional<RateFailure> failure;
    MonthlyFlows flows;
};
// The monthly cash flows of the run, with the checks on the records, the
// total loss and the single month.
FlowsOutcome buildMonthlyFlows(const RateOfReturnRun& run);

// The whole computation: the flows, the stepped search, the yearly rate.
RateOutcome computeRateOfReturn(const RateOfReturnRun& run);

}  // namespace quorbit
