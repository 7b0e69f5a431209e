#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace quorbit {

// One price of one ticker on one day.
struct DatedPrice {
    std::string ticker;  // register form: upper case, no trailing blanks
    CalendarDate date;
    float price = 0;
    bool operator==(const DatedPrice&) const = default;
};

// Dates in calendar order, so that a history can be searched by day.
bool isEarlier(const CalendarDate& a, const CalendarDate& b);

// The prices of every ticker over time, in memory: one price per ticker and
// day, the last one recorded for a day counting. The file that keeps it
// beside the master price register reads into and writes from this.
class PriceHistory {
public:
    // Records the price of the ticker on the day, replacing one recorded
    // for the same day before.
    void record(std::string_view ticker, const CalendarDate& date, float price);
    // The newest price recorded on or before the day, if any.
    std::optional<DatedPrice> priceOnOrBefore(std::string_view ticker, const CalendarDate& date) const;
    // The newest price of the ticker, if any.
    std::optional<DatedPrice> latest(std::string_view ticker) const;
    // Every price of the ticker, oldest first.
    std::vector<DatedPrice> pricesOf(std::string_view ticker) const;
    // The tickers that have a price, in alphabetical order.
    std::vector<std::string> tickers() const;
    // Every price, by ticker then date.
    std::vector<DatedPrice> all() const;
    std::size_t size() const;

private:
    struct Earlier {
        bool operator()(const CalendarDate& a, const CalendarDate& b) const { return isEarlier(a, b); }
    };
    std::map<std::string, std::map<CalendarDate, float, Earlier>, std::less<>> prices_;
};

// The register form of a ticker as the history keys it: upper case, blanks
// at both ends dropped.
std::string historyTicker(std::string_view ticker);

}  // namespace quorbit
