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

struct Lot {
    CalendarDate date;
    double units = 0;
    double amount = 0;  // the cost of a long lot, the proceeds of a short one
};

class UnitsMatcher {
public:
    UnitsMatcher(CostMethod method, LotMatching& result) : method_(method), result_(result) {}

    void buy(const CalendarDate& date, double units, double cost, std::size_t transaction) {
        const double costPerUnit = cost / units;
        while (units > NoUnits && !shorts_.empty()) {
            Lot& lot = shorts_.front();
            const double taken = std::min(units, lot.units);
            const double proceeds = lot.amount * taken / lot.units;
            result_.lines.push_back(
                {date, lot.date, taken, proceeds, taken * costPerUnit, false, true, transaction});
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
            result_.lines.push_back({lot.date, date, taken, taken * proceedsPerUnit, basis,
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
    std::deque<Lot> longs_;
    std::deque<Lot> shorts_;
    // The units held and their cost: the lots' own under first in, first
    // out; under average cost each sale takes its share of the cost.
    double poolUnits_ = 0;
    double poolCost_ = 0;
};

class CurrencyMatcher {
public:
    explicit CurrencyMatcher(LotMatching& result) : result_(result) {}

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
        result_.lines.push_back({firstPutIn_, date, 0, received, basis, heldMoreThanAYear(firstPutIn_, date),
                                 false, transaction});
        cost_ = 0;
    }

    void finish() const { result_.basisHeld = cost_; }

private:
    LotMatching& result_;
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
                      CostMethod method) {
    LotMatching result;
    UnitsMatcher units(method, result);
    CurrencyMatcher currency(result);
    for (std::size_t n = 0; n < monthDayYearDated.size(); ++n) {
        const Transaction counted = countedTransaction(monthDayYearDated[n], kind, reinvested);
        const std::optional<CalendarDate> date = calendarDateOf(counted.date);
        if (!date || !std::isfinite(counted.quantity) || !std::isfinite(counted.unitPrice) ||
            !std::isfinite(counted.expense)) {
            result = LotMatching{};
            result.unreadableTransaction = n + 1;
            return result;
        }
        const double amount = costOrProceeds(counted, kind);
        if (counted.quantity == 0) {
            result.expensesOutsideLots += counted.expense;
        } else if (kind == QuantityKind::Currency) {
            if (counted.quantity > 0)
                currency.putIn(*date, amount + counted.expense);
            else
                currency.returned(*date, -amount - counted.expense, n + 1);
        } else if (counted.quantity > 0) {
            units.buy(*date, counted.quantity, amount + counted.expense, n + 1);
        } else {
            units.sell(*date, -counted.quantity, -amount - counted.expense, n + 1);
        }
    }
    if (kind == QuantityKind::Currency)
        currency.finish();
    else
        units.finish();
    return result;
}

}  // namespace quorbit
