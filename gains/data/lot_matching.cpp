#include "gains/data/lot_matching.h"

#include <algorithm>
#include <cmath>

#include "investments/data/transaction_values.h"

namespace quorbit {
namespace {

// Units below this are what is left of rounding, not a holding.
constexpr double NoUnits = 1e-9;

// Where the matchers put what they realize: every line, or those of one
// year only, so a report of a year does not keep thirty years of lines.
class RealizedLines {
public:
    RealizedLines(LotMatching& result, std::optional<int> year) : result_(result), year_(year) {}
    // Whether a line realized on the day is kept: asked before a line is
    // made, since most of a history's lines fall in other years.
    bool keeps(const CalendarDate& realized) const { return !year_ || realized.year == *year_; }
    void add(const RealizedLine& line) {
        if (keeps(line.realized())) result_.lines.push_back(line);
    }

private:
    LotMatching& result_;
    std::optional<int> year_;
};

struct Lot {
    // The date field by field: the matcher writes its parts one by one, and
    // a copy read back wider than they were written stalls on every lot.
    Lot(const CalendarDate& opened, double unitsOpened, double amountOpened)
        : date{opened.year, opened.month, opened.day}, units(unitsOpened), amount(amountOpened) {}
    CalendarDate date;
    double units = 0;
    double amount = 0;  // the cost of a long lot, the proceeds of a short one
};

// Lots in the order they were opened: taken from the front, added at the
// back. A vector and the place of its front rather than a deque, which
// allocates its blocks for every investment, even one that never has a lot.
class LotQueue {
public:
    bool empty() const { return front_ == lots_.size(); }
    Lot& front() { return lots_[front_]; }
    // Made where it is kept, not copied in from a temporary.
    void add(const CalendarDate& date, double units, double amount) {
        lots_.emplace_back(date, units, amount);
    }
    void popFront() {
        ++front_;
        // The lots taken are dropped once they are most of the vector, so a
        // holding bought and sold for decades does not keep them all.
        if (front_ == lots_.size()) {
            lots_.clear();
            front_ = 0;
        } else if (front_ >= 64 && front_ * 2 >= lots_.size()) {
            lots_.erase(lots_.begin(), lots_.begin() + static_cast<std::ptrdiff_t>(front_));
            front_ = 0;
        }
    }
    auto begin() const { return lots_.begin() + static_cast<std::ptrdiff_t>(front_); }
    auto end() const { return lots_.end(); }

private:
    std::vector<Lot> lots_;
    std::size_t front_ = 0;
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
            if (lines_.keeps(date))
                lines_.add({date, lot.date, taken, proceeds, taken * costPerUnit, false, true, transaction});
            lot.units -= taken;
            lot.amount -= proceeds;
            units -= taken;
            if (lot.units <= NoUnits) shorts_.popFront();
        }
        if (units <= NoUnits) return;
        longs_.add(date, units, units * costPerUnit);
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
            if (lines_.keeps(date))
                lines_.add({lot.date, date, taken, taken * proceedsPerUnit, basis,
                            heldMoreThanAYear(lot.date, date), false, transaction});
            lot.units -= taken;
            lot.amount -= lotCost;
            poolUnits_ -= taken;
            poolCost_ -= basis;
            units -= taken;
            if (lot.units <= NoUnits) longs_.popFront();
        }
        if (longs_.empty()) poolUnits_ = poolCost_ = 0;
        if (units > NoUnits) shorts_.add(date, units, units * proceedsPerUnit);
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
    LotQueue longs_;
    LotQueue shorts_;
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

namespace {

// The matching of one investment, one transaction at a time in file order.
class LotMatcher {
public:
    LotMatcher(QuantityKind kind, bool reinvested, CostMethod method, std::optional<int> realizedYear)
        : kind_(kind),
          reinvested_(reinvested),
          lines_(result_, realizedYear),
          units_(method, result_, lines_),
          currency_(result_, lines_) {}
    LotMatcher(const LotMatcher&) = delete;
    LotMatcher& operator=(const LotMatcher&) = delete;

    // The next transaction: its date as stored (the pairs at the places
    // given) and its numbers. False once one could not be matched: what
    // follows it changes nothing.
    bool add(std::string_view storedDate, const TransactionFigures& stored,
             const DatePairPlaces& datePlaces) {
        const std::size_t n = ++added_;
        const std::optional<CalendarDate> date = calendarDateAt(storedDate, datePlaces);
        const CountedQuantity counted = countedQuantity(stored, kind_, reinvested_);
        const double expense = stored.expense;
        if (!date || !std::isfinite(counted.quantity) || !std::isfinite(counted.unitPrice) ||
            !std::isfinite(expense)) {
            result_ = LotMatching{};
            result_.unreadableTransaction = n;
            return false;
        }
        const double amount = costOrProceeds(counted, kind_);
        if (counted.quantity == 0) {
            result_.expensesOutsideLots += expense;
        } else if (kind_ == QuantityKind::Currency) {
            if (counted.quantity > 0)
                currency_.putIn(*date, amount + expense);
            else
                currency_.returned(*date, -amount - expense, n);
        } else if (counted.quantity > 0) {
            units_.buy(*date, counted.quantity, amount + expense, n);
        } else {
            units_.sell(*date, -counted.quantity, -amount - expense, n);
        }
        return true;
    }

    // What was matched, once every transaction is given (or one failed).
    LotMatching finish() {
        if (!result_.unreadableTransaction) {
            if (kind_ == QuantityKind::Currency)
                currency_.finish();
            else
                units_.finish();
        }
        return std::move(result_);
    }

private:
    QuantityKind kind_;
    bool reinvested_;
    std::size_t added_ = 0;
    LotMatching result_;
    RealizedLines lines_;
    UnitsMatcher units_;
    CurrencyMatcher currency_;
};

}  // namespace

LotMatching matchLots(const std::vector<Transaction>& transactions, QuantityKind kind, bool reinvested,
                      CostMethod method, std::optional<int> realizedYear, const DatePairPlaces& datePlaces) {
    LotMatcher matcher(kind, reinvested, method, realizedYear);
    for (const Transaction& transaction : transactions)
        if (!matcher.add(transaction.date, figuresOf(transaction), datePlaces)) break;
    return matcher.finish();
}

LotMatching matchLots(const InvestmentBytes& file, QuantityKind kind, bool reinvested, CostMethod method,
                      std::optional<int> realizedYear, const DatePairPlaces& datePlaces) {
    LotMatcher matcher(kind, reinvested, method, realizedYear);
    const std::size_t count = file.transactionCount();
    for (std::size_t n = 0; n < count; ++n)
        if (!matcher.add(file.dateAt(n), file.figuresAt(n), datePlaces)) break;
    return matcher.finish();
}

}  // namespace quorbit
