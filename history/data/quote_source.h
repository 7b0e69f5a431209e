#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "history/data/price_history.h"
#include "platform/network.h"

namespace quorbit {

class Drive;

enum class QuoteFormat : std::uint8_t { Csv, Json };

// Where the latest prices come from, as the settings keep it: an address
// with {TICKER} in it whose answer is CSV or JSON, and the fields of the
// answer that hold the price and its date.
struct QuoteSource {
    std::string urlTemplate;
    QuoteFormat format = QuoteFormat::Csv;
    // CSV: column names (empty: "Close", else "Price"; "Date"). JSON: the
    // names of the members (empty: "price"; "date"), found at any depth.
    std::string priceField;
    std::string dateField;
    int staleDays = 7;  // a price older than this is marked stale
    int mostAtOnce = 4;
    DownloadLimits limits() const;
};

// The settings file QUOTES in the data directory: plain text, one
// "name=value" a line, so the user can read it and a template holding any
// character survives. A missing file is the default source (no template).
inline constexpr std::string_view QuoteSourceFile = "QUOTES";
inline constexpr std::string_view QuoteSourceWorkFile = "QUOTES.NEW";
inline constexpr std::size_t MostQuoteSourceBytes = std::size_t{16} * 1024;
inline constexpr std::size_t MostTemplateLength = 255;

std::string encodeQuoteSource(const QuoteSource& source);
// Unknown names and malformed lines are left out; numbers out of range keep
// their defaults.
QuoteSource decodeQuoteSource(std::string_view text);
// Reads and writes from the data directory, changing back afterwards; the
// file is refused beyond its size guard. Throws FileError.
QuoteSource readQuoteSource(Drive& drive);
void writeQuoteSource(Drive& drive, const QuoteSource& source);

// A template that can be kept: an http or https address with {TICKER} in
// it, no blank or control byte, at most 255 characters. Empty (no source)
// is valid too.
bool isValidQuoteTemplate(std::string_view urlTemplate);

// The address for the ticker, the ticker percent-encoded in place of every
// {TICKER}, so no ticker can change what the address asks for.
std::string quoteUrl(std::string_view urlTemplate, std::string_view ticker);

// What the answer of the source holds: the newest dated price, or why it is
// none ("no Close or Price column", "the price is not a number" ...).
struct QuoteReading {
    std::optional<double> price;
    std::optional<CalendarDate> date;  // nothing when the answer has none
    std::string refusal;
};
QuoteReading readQuoteAnswer(std::string_view body, const QuoteSource& source);

// The reason a download is no answer to read: a failure or a status other
// than 200. Empty when it can be read.
std::string downloadRefusal(const Download& download);

// Whether a price of the day is stale on `today`.
bool isStale(const CalendarDate& priced, const CalendarDate& today, int staleDays);

}  // namespace quorbit
