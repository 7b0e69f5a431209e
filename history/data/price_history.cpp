/*
 * Keeps prices in nested maps, ticker to day to price, and answers lookups by copying entries out
 * as DatedPrice. Methods that take a ticker pass it through historyTicker first, so lower case or
 * outer blanks reach the same entry. The order of days comes from isEarlier, and the searches by
 * day and the oldest-first lists rest on it.
 */
#include "history/data/price_history.h"

#include <cctype>

namespace quorbit {

// A strict order: for equal dates it is false both ways, which is how the map knows a second price
// of a day as the same key.
bool isEarlier(const CalendarDate& a, const CalendarDate& b) {
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    return a.day < b.day;
}

std::string historyTicker(std::string_view ticker) {
    const std::size_t first = ticker.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = ticker.find_last_not_of(' ');
    std::string result(ticker.substr(first, last - first + 1));
    // toupper needs a value in the unsigned char range; most negative chars would be undefined
    // behaviour.
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

void PriceHistory::record(std::string_view ticker, const CalendarDate& date, float price) {
    prices_[historyTicker(ticker)][date] = price;
}

std::optional<DatedPrice> PriceHistory::priceOnOrBefore(std::string_view ticker,
                                                        const CalendarDate& date) const {
    const auto found = prices_.find(historyTicker(ticker));
    if (found == prices_.end()) return std::nullopt;
    // The first day after the date, then one step back. With prices on 3 and 10 May, asking for 7
    // May finds the 10th and steps back to the 3rd; if the first day is already later, there is
    // nothing to step back to.
    auto after = found->second.upper_bound(date);
    if (after == found->second.begin()) return std::nullopt;
    --after;
    return DatedPrice{found->first, after->first, after->second};
}

std::optional<DatedPrice> PriceHistory::latest(std::string_view ticker) const {
    const auto found = prices_.find(historyTicker(ticker));
    if (found == prices_.end() || found->second.empty()) return std::nullopt;
    const auto& newest = *found->second.rbegin();
    return DatedPrice{found->first, newest.first, newest.second};
}

std::vector<DatedPrice> PriceHistory::pricesOf(std::string_view ticker) const {
    std::vector<DatedPrice> result;
    const auto found = prices_.find(historyTicker(ticker));
    if (found == prices_.end()) return result;
    for (const auto& [date, price] : found->second) result.push_back({found->first, date, price});
    return result;
}

std::vector<std::string> PriceHistory::tickers() const {
    std::vector<std::string> result;
    for (const auto& [ticker, days] : prices_)
        if (!days.empty()) result.push_back(ticker);
    return result;
}

std::vector<DatedPrice> PriceHistory::all() const {
    std::vector<DatedPrice> result;
    for (const auto& [ticker, days] : prices_)
        for (const auto& [date, price] : days) result.push_back({ticker, date, price});
    return result;
}

std::size_t PriceHistory::size() const {
    std::size_t count = 0;
    for (const auto& [ticker, days] : prices_) count += days.size();
    return count;
}

}  // namespace quorbit
