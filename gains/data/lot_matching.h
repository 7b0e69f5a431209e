#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"
#include "platform/clock.h"
#include "utilities/data/dates.h"

namespace quorbit {

// How the cost of units sold is found.
// - First in, first out: a sale takes the oldest units held first, each at
//   what it cost.
// - Average cost: a sale takes the units at the average cost of all the
//   units held; the units are still taken oldest first for their dates, so
//   the holding period of each part of a sale is that of the units it took.
// Either way a purchase's commission adds to its cost and a sale's
// commission lowers its proceeds.
enum class CostMethod { FirstInFirstOut, AverageCost };

// One part of a sale matched to what it closes.
struct RealizedLine {
    CalendarDate acquired;  // the purchase (or the covering purchase of a short sale)
    CalendarDate sold;      // the sale (or the short sale)
    double units = 0;       // 0 for a currency investment
    double proceeds = 0;
    double costBasis = 0;
    // Held more than a year: sold after the anniversary of the purchase.
    bool longTerm = false;
    // A short sale closed by a later purchase.
    bool shortSale = false;
    // The transaction that realized it (1 = the first transaction).
    std::size_t transaction = 0;

    double gain() const { return proceeds - costBasis; }
    // The day the gain is realized: the sale, or for a short sale the
    // purchase that covers it.
    const CalendarDate& realized() const { return shortSale ? acquired : sold; }
};

// The lots of one investment matched from its first transaction to its last.
struct LotMatching {
    std::vector<RealizedLine> lines;  // in the order realized
    double unitsHeld = 0;             // long units still held
    double basisHeld = 0;             // their cost
    double shortUnitsOpen = 0;        // units sold short and not yet covered
    double shortProceedsOpen = 0;     // their proceeds
    // Expenses of records that neither buy nor sell (an expense alone, or
    // with income): not part of any lot.
    double expensesOutsideLots = 0;
    // The first transaction whose date is no date or whose figures are no
    // numbers: nothing is matched, since every later lot depends on it.
    std::optional<std::size_t> unreadableTransaction;
};

// Whether sold is more than a year after acquired.
bool heldMoreThanAYear(const CalendarDate& acquired, const CalendarDate& sold);

// Matches every transaction of the investment in file order, the counted
// values of each (countedTransaction) as every report takes them.
// Stocks and bonds: a record with units above 0 is a purchase (reinvested
// earnings included: a lot of its own, dated when reinvested, at the price
// they were bought); below 0 a sale. A sale of more than is held closes what
// is held and opens a short lot, dated by the sale, for the rest; a later
// purchase covers short lots first, oldest first, and the gain is realized
// on the day of that purchase (a short sale counts as held a short term).
// Currency investments: the amounts put in (and their commissions) make one
// cost; a return of principal lowers it, and what is returned beyond it is
// a gain realized on the day of the return, dated acquired by the first
// amount put in since the cost was last used up.
// Dates are read where their pairs lie, at the places given: month/day/year
// order unless told otherwise (storedDatePlaces for the dates as an account
// stores them).
// With a year, only the lines realized in it are kept; the lots and what is
// held are matched over the whole history all the same.
LotMatching matchLots(const std::vector<Transaction>& transactions, QuantityKind kind, bool reinvested,
                      CostMethod method, std::optional<int> realizedYear = std::nullopt,
                      const DatePairPlaces& datePlaces = MonthDayYearPlaces);
// The same over the bytes of an investment file, each transaction taken
// where it lies: a reader of a whole account keeps no copy of them.
LotMatching matchLots(const InvestmentBytes& file, QuantityKind kind, bool reinvested, CostMethod method,
                      std::optional<int> realizedYear, const DatePairPlaces& datePlaces);

}  // namespace quorbit
