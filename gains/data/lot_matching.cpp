#include "gains/data/lot_matching.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "investments/data/transaction_values.h"
#include "utilities/data/dates.h"

namespace quorbit {
namespace {

// Units below this are what is left of rounding, not a holding.
constexpr double NoUnits = 1e-9;

// Where the matchers put what they realize: every line, or those of one
// year only, so a report of a year does not keep thirty years of lines.
class RealizedLines {
public:
    RealizedLines(LotMatching& result, std::optional<int> year) : result_(result), year_(year) {}
    void add(const RealizedLine& line) {
        if (!year_ || line.realized().year == *year_) result_.lines.push_back(line);
    }

private:
    LotMatching& result_;
    std::optional<int> year_;
};

struct Lot {
    CalendarDate date;
    double units = 0;
    double amount = 0;  // the cost of a long lot, the proceeds of a short one
};

class UnitsMatcher {
public:
    UnitsMatcher(CostMethod method, LotMatching& result, RealizedLines& lines)
        : method_(method), result_(result), lines_(lines) {}

    void buy(const CalendarDate& date, double units, double cost, std::size_t transaction) {
        const double costPerUnit = cost / units;
        while (units > NoUnits && !shorts_.empty()) {
            Lot& lot = shorts_.front();
            const double taken = std::min(units, lot.units);
            const double proceeds = lot.amount * taken / lot.units;
            lines_.add({date, lot.date, taken, proceeds, taken * costPerUnit, false, true, transaction});
            lot.units -= taken;
            lot.amount -= proceeds;
            units -= taken;
            if (lot.units <= NoUnits) shorts_.pop_front();
        }
        if (units <= NoUnits) return;
        longs_.push_back({date, units, units * costPerUnit});
        poolUnits_ += units;
        poolCost_ += units * costPerUnit;
    }

    void sell(const CalendarDate& date, double units, double proceeds, std::size_t transaction) {
        const double proceedsPerUnit = proceeds / units;
        const double averageCost = poolUnits_ > NoUnits ? poolCost_ / poolUnits_ : 0;
        while (units > NoUnits && !longs_.empty()) {
            Lot& lot = longs_.front();
            const double taken = std::min(units, lot.units);
            const double lotCost = lot.amount * taken / lot.units;
            const double basis = method_ == CostMethod::AverageCost ? averageCost * taken : lotCost;
            lines_.add({lot.date, date, taken, taken * proceedsPerUnit, basis,
                        heldMoreThanAYear(lot.date, date), false, transaction});
            lot.units -= taken;
            lot.amount -= lotCost;
            poolUnits_ -= taken;
            poolCost_ -= basis;
            units -= taken;
            if (lot.units <= NoUnits) longs_.pop_front();
        }
        if (longs_.empty()) poolUnits_ = poolCost_ = 0;
        if (units > NoUnits) shorts_.push_back({date, units, units * proceedsPerUnit});
    }

    void finish() const {
        result_.unitsHeld = poolUnits_;
        result_.basisHeld = poolCost_;
        for (const Lot& lot : shorts_) {
            result_.shortUnitsOpen += lot.units;
            result_.shortProceedsOpen += lot.amount;
        }
    }

private:
    CostMethod method_;
    LotMatching& result_;
    RealizedLines& lines_;
    std::deque<Lot> longs_;
    std::deque<Lot> shorts_;
    // The units held and their cost: the lots' own under first in, first
    // out; under average cost each sale takes its share of the cost.
    double poolUnits_ = 0;
    double poolCost_ = 0;
};

class CurrencyMatcher {
public:
    CurrencyMatcher(LotMatching& result, RealizedLines& lines) : result_(result), lines_(lines) {}

    void putIn(const CalendarDate& date, double cost) {
        if (cost_ <= 0) firstPutIn_ = date;
        cost_ += cost;
    }

    void returned(const CalendarDate& date, double received, std::size_t transaction) {
        if (received <= cost_) {
            cost_ -= received;
            return;
        }
        const double basis = std::max(cost_, 0.0);
        lines_.add({firstPutIn_, date, 0, received, basis, heldMoreThanAYear(firstPutIn_, date), false,
                    transaction});
        cost_ = 0;
    }

    void finish() const { result_.basisHeld = cost_; }

private:
    LotMatching& result_;
    RealizedLines& lines_;
    CalendarDate firstPutIn_;
    double cost_ = 0;
};

}  // namespace

bool heldMoreThanAYear(const CalendarDate& acquired, const CalendarDate& sold) {
    if (sold.year != acquired.year + 1) return sold.year > acquired.year + 1;
    if (sold.month != acquired.month) return sold.month > acquired.month;
    return sold.day > acquired.day;
}

LotMatching matchLots(const std::vector<Transaction>& monthDayYearDated, QuantityKind kind, bool reinvested,
                      CostMethod method, std::optional<int> realizedYear) {
    LotMatching result;
    RealizedLines lines(result, realizedYear);
    UnitsMatcher units(method, result, lines);
    CurrencyMatcher currency(result, lines);
    for (std::size_t n = 0; n < monthDayYearDated.size(); ++n) {
        const Transaction& stored = monthDayYearDated[n];
        const CountedQuantity counted = countedQuantity(stored, kind, reinvested);
        const double expense = stored.expense;
        const std::optional<CalendarDate> date = calendarDateOf(stored.date);
        if (!date || !std::isfinite(counted.quantity) || !std::isfinite(counted.unitPrice) ||
            !std::isfinite(expense)) {
            result = LotMatching{};
            result.unreadableTransaction = n + 1;
            return result;
        }
        const double amount = costOrProceeds(counted, kind);
        if (counted.quantity == 0) {
            result.expensesOutsideLots += expense;
        } else if (kind == QuantityKind::Currency) {
            if (counted.quantity > 0)
                currency.putIn(*date, amount + expense);
            else
                currency.returned(*date, -amount - expense, n + 1);
        } else if (counted.quantity > 0) {
            units.buy(*date, counted.quantity, amount + expense, n + 1);
        } else {
            units.sell(*date, -counted.quantity, -amount - expense, n + 1);
        }
    }
    if (kind == QuantityKind::Currency)
        currency.finish();
    else
        units.finish();
    return result;
}

}  // namespace quorbit
