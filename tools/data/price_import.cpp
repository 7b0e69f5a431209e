/*
 * The text of a price file is turned into a plan with one entry for each line that is neither
 * blank nor the header, and the plan is then written to the ticker register and the price history.
 * Planning changes no file, so a plan can be shown before it is applied. The register records read
 * at the start must be the same ones given to the planning and to the applying, because matched
 * lines refer to them by record number. Refused lines stay in the plan with their reason but write
 * nothing.
 */
#include "tools/data/price_import.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <unordered_map>

#include "core/data_directory_name.h"
#include "core/text.h"
#include "core/whole_file.h"
#include "history/data/history_dates.h"
#include "history/data/price_history_file.h"
#include "platform/drive.h"

namespace quorbit {
namespace {

std::string_view trimmed(std::string_view text) { return csvFieldText(text); }

bool isText(std::string_view line) {
    for (const char c : line) {
        // Without the cast, bytes above 127 would be negative where char is signed and count as
        // control characters. As it is they pass, so names in UTF-8 don't make a line unreadable.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 32 && c != '\t') || byte == 127) return false;
    }
    return true;
}

// The number the whole field holds; a decimal comma counts when ";"
// separates the fields.
std::optional<double> priceOf(std::string_view field, bool decimalComma) {
    std::string text(field);
    // Every comma becomes a point: "1,5" reads as 1.5, while "1.234,5" turns into "1.234.5" and is
    // refused as no number.
    if (decimalComma)
        for (char& c : text)
            if (c == ',') c = '.';
    // from_chars takes no leading "+", so it is removed here.
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole field: "12 USD" stops at the blank and is refused.
    if (text.empty() || result.ptr != text.data() + text.size()) return std::nullopt;
    // A number too large for a double, such as 1e999, is passed on as infinity, so that it is
    // refused as too large and not as no number.
    if (result.ec == std::errc::result_out_of_range) return HUGE_VAL;
    if (result.ec != std::errc{}) return std::nullopt;
    return value;
}

// Chosen anew for each line; a ";" anywhere decides, so "AB;1,5;2024-01-31" has three fields and
// keeps its decimal comma.
char separatorOf(std::string_view line) { return line.find(';') != std::string_view::npos ? ';' : ','; }

// There is one field more than there are separators, so an empty line gives one empty field and
// "AB,,x" an empty one in the middle. The fields are views into the line and must not outlive it.
std::vector<std::string_view> splitFields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t end = line.find(separator);
        fields.push_back(trimmed(line.substr(0, end)));
        if (end == std::string_view::npos) return fields;
        line.remove_prefix(end + 1);
    }
}

// Where the ticker, price and date of a line are. Without a header that
// names them: ticker, price and an optional date, in this order.
struct Columns {
    std::optional<std::size_t> ticker = 0;
    std::size_t price = 1;
    std::optional<std::size_t> date = 2;
    // Once a header has named the columns, a date column must hold dates; until then a third field
    // that is no date is ignored.
    bool named = false;
};

// The order of the names counts before the order of the columns: with "Close" asked for before
// "Price", the header "Price,Close" gives column 1. Upper and lower case are the same.
std::optional<std::size_t> columnNamed(const std::vector<std::string_view>& header,
                                       std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        for (std::size_t i = 0; i < header.size(); ++i)
            if (upperCase(std::string(header[i])) == upperCase(std::string(name))) return i;
    return std::nullopt;
}

// Without a price column the header names nothing of use and the caller keeps the columns it has.
// "Name,Price" gives ticker 0, price 1 and no date. "Date,Close" leaves the ticker empty, so it
// has to come from the options.
std::optional<Columns> namedColumns(const std::vector<std::string_view>& header) {
    const std::optional<std::size_t> price = columnNamed(header, {"Close", "Price"});
    if (!price) return std::nullopt;
    const std::optional<std::size_t> date = columnNamed(header, {"Date"});
    std::optional<std::size_t> ticker = columnNamed(header, {"Ticker", "Symbol"});
    // A header of other names ("Name,Price") keeps the ticker first, as files
    // always had it, unless the first column is the date of a history.
    if (!ticker && *price != 0 && date != 0) ticker = 0;
    return Columns{ticker, *price, date, true};
}

// hasPrice tells a line that ends before the price column from one whose price field is empty: the
// first is refused for having no price, the second for a price that is no number. The views point
// into the line or the fixed ticker.
struct Fields {
    std::string_view ticker;
    std::string_view price;
    std::string_view date;
    bool hasPrice = false;
    bool decimalComma = false;
};

Fields fieldsOf(std::string_view line, const Columns& columns, std::string_view fixedTicker) {
    Fields fields;
    const char separator = separatorOf(line);
    fields.decimalComma = separator == ';';
    const std::vector<std::string_view> all = splitFields(line, separator);
    // A ticker given in the options wins over any ticker column. A column beyond the end of a
    // short line leaves its field empty.
    if (!fixedTicker.empty())
        fields.ticker = fixedTicker;
    else if (columns.ticker && *columns.ticker < all.size())
        fields.ticker = all[*columns.ticker];
    fields.hasPrice = columns.price < all.size();
    if (fields.hasPrice) fields.price = all[columns.price];
    if (columns.date && *columns.date < all.size()) fields.date = all[*columns.date];
    return fields;
}

PriceRefusal tickerRefusal(std::string_view ticker) {
    if (ticker.empty()) return PriceRefusal::NoTicker;
    if (ticker.size() > TickerLength) return PriceRefusal::TickerTooLong;
    // Bytes above 127 are refused for either signedness of char, as they fall below ' ' or above
    // '~'.
    for (const char c : ticker)
        if (c <= ' ' || c > '~' || c == '"') return PriceRefusal::TickerCharacters;
    return PriceRefusal::None;
}

PriceRefusal priceRefusal(const std::optional<double>& price) {
    if (!price) return PriceRefusal::PriceNotNumber;
    // from_chars also reads "nan", which no comparison with 0 would catch.
    if (std::isnan(*price) || *price <= 0) return PriceRefusal::PriceNotPositive;
    if (*price > HighestImportedPrice) return PriceRefusal::PriceTooLarge;
    return PriceRefusal::None;
}

}  // namespace

PriceImportPlan planPriceImport(std::string_view bytes, const std::vector<TickerRecord>& registerRecords,
                                const PriceImportOptions& options) {
    // A UTF-8 byte order mark would otherwise stick to the first field and spoil its ticker or
    // column name.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    std::unordered_map<std::string, std::uint64_t> registered;
    // Runs from the last record to the first, so that for a ticker registered twice the lowest
    // record number is the one that stays: of records 2 and 5, record 2. The test comes before the
    // decrement, so an empty register ends the loop at once.
    for (std::size_t i = registerRecords.size(); i-- > 0;)
        if (!isEmptyRecord(registerRecords[i]))
            registered[withoutTrailingBlanks(registerRecords[i].ticker)] = i + 1;
    // The line taken for each ticker and day, and each ticker's newest line.
    std::map<std::pair<std::string, long>, std::uint64_t> taken;
    // The values are positions in plan.lines, counted from 0, not line numbers of the file.
    std::unordered_map<std::string, std::size_t> newest;

    PriceImportPlan plan;
    plan.today = options.today;
    Columns columns;
    const std::string_view fixedTicker = options.ticker;
    bool seenLine = false;
    std::uint64_t lineNumber = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Blank lines are left out of the plan but were counted above, so the line numbers still
        // agree with the file. A line with control characters is not skipped as blank; it is
        // refused below.
        if (trimmed(line).empty() && isText(line)) continue;

        PriceLine result;
        result.lineNumber = lineNumber;
        result.date = options.today;
        // The first line that isn't blank, even one that is not text; no later line can be taken
        // for the header.
        const bool firstLine = !seenLine;
        seenLine = true;
        if (!isText(line)) {
            result.refusal = PriceRefusal::NotText;
        } else {
            const Fields fields = fieldsOf(line, columns, fixedTicker);
            const std::optional<double> price = priceOf(fields.price, fields.decimalComma);
            // The header is known by a price field that is no number. With the starting columns
            // "Date,Close" is recognised too, as "Close" stands in the second field.
            if (firstLine && fields.hasPrice && !price) {
                plan.headerSkipped = true;
                if (const std::optional<Columns> named = namedColumns(splitFields(line, separatorOf(line))))
                    columns = *named;
                plan.tickerColumnMissing = !columns.ticker && fixedTicker.empty();
                // The header gets no entry in the plan, so it is in none of the counts.
                continue;
            }
            const std::optional<CalendarDate> date = parseIsoDate(fields.date);
            // The first refusal found stands: a missing price, then the ticker, the price, the
            // date and last a repeated day.
            result.refusal = fields.hasPrice ? tickerRefusal(fields.ticker) : PriceRefusal::NoPrice;
            if (result.refusal == PriceRefusal::None)
                result.refusal = priceRefusal(priceOf(fields.price, fields.decimalComma));
            // An unnamed third field that is no date is some other column,
            // as it always was; a named date column must hold dates.
            if (result.refusal == PriceRefusal::None && columns.named && columns.date && !date)
                result.refusal = PriceRefusal::DateNotIso;
            if (result.refusal == PriceRefusal::None) {
                // The ticker is put into the register's form before it serves as a key, so that
                // spellings with the same form meet as one ticker.
                result.ticker = registerForm(fields.ticker);
                result.price = static_cast<float>(*priceOf(fields.price, fields.decimalComma));
                if (date) result.date = *date;
                const auto [earlier, fresh] =
                    taken.emplace(std::pair(result.ticker, dayNumber(result.date)), lineNumber);
                if (!fresh) {
                    result.refusal = PriceRefusal::DuplicateTicker;
                    result.earlierLine = earlier->second;
                } else {
                    result.outcome = PriceLineOutcome::HistoryOnly;
                    // The current size is the position this line will get when it is pushed at the
                    // end of the loop. Nothing may be pushed in between, and the line must not be
                    // dropped after this.
                    const auto [best, first] = newest.emplace(result.ticker, plan.lines.size());
                    if (!first && isEarlier(plan.lines[best->second].date, result.date))
                        best->second = plan.lines.size();
                }
            }
        }
        if (result.refusal != PriceRefusal::None) {
            result.outcome = PriceLineOutcome::Refused;
            result.ticker.clear();
        }
        plan.lines.push_back(std::move(result));
    }
    // Only the newest line of each ticker can go to the register; the others remain for the
    // history alone. This has to wait until all lines are read, as the file may hold its days in
    // any order. The map's own order has no effect, since the results go into lines that keep the
    // file's order.
    for (const auto& [ticker, index] : newest) {
        PriceLine& line = plan.lines[index];
        if (const auto found = registered.find(ticker); found != registered.end()) {
            const std::optional<DatedPrice> known =
                options.history ? options.history->latest(ticker) : std::nullopt;
            // A line older than the latest price in the history must not replace the register's
            // price. With a known price of 2024-01-31, a line of 2024-01-30 stays in the history
            // only, while one of the same day still goes through and can correct it.
            if (known && isEarlier(line.date, known->date)) continue;
            line.outcome = PriceLineOutcome::Matched;
            line.record = found->second;
        } else {
            line.outcome = PriceLineOutcome::Added;
        }
    }
    // The conditional picks one of the four counters and the increment applies to that counter.
    // Each line is counted once, so the four add up to the number of lines in the plan.
    for (const PriceLine& line : plan.lines)
        (line.outcome == PriceLineOutcome::Matched       ? plan.matched
         : line.outcome == PriceLineOutcome::Added       ? plan.added
         : line.outcome == PriceLineOutcome::HistoryOnly ? plan.historyOnly
                                                         : plan.refused)++;
    return plan;
}

// earlierLine is filled in only for a repeated ticker, so no other text uses it. The return after
// the switch serves a value outside the enumeration.
std::string refusalText(const PriceLine& line) {
    switch (line.refusal) {
        case PriceRefusal::None: return {};
        case PriceRefusal::NotText: return "not a line of text";
        case PriceRefusal::NoPrice: return "no price after the ticker";
        case PriceRefusal::NoTicker: return "no ticker";
        case PriceRefusal::TickerTooLong: return "the ticker is longer than 5 characters";
        case PriceRefusal::TickerCharacters: return "the ticker holds a blank or a character no ticker has";
        case PriceRefusal::PriceNotNumber: return "the price is not a number";
        case PriceRefusal::PriceNotPositive: return "the price is not above 0";
        case PriceRefusal::PriceTooLarge: return "the price is above 99,999.99";
        case PriceRefusal::DuplicateTicker:
            return "the ticker was on line " + std::to_string(line.earlierLine) + " already";
        case PriceRefusal::DateNotIso: return "the date is not a date such as 2024-01-31";
    }
    return {};
}

// Record n of the register lands at position n - 1, empty records included, so that record numbers
// can be worked out from positions. Without a register file the result is empty, and an import
// then adds its tickers as new.
std::vector<TickerRecord> readRegisterRecords(Drive& drive) {
    const std::string current = drive.currentDirectory();
    drive.changeDirectory(DataDirectory);
    std::vector<TickerRecord> records;
    if (drive.exists(TickerRegisterFile)) {
        TickerRegister tickers(drive);
        const std::uint64_t count = tickers.count();
        records.reserve(count);
        for (std::uint64_t n = 1; n <= count; ++n) records.push_back(tickers.read(n));
    }
    drive.changeDirectory(current);
    return records;
}

// Builds the complete new register without writing it. Existing records keep their places, so the
// record numbers in the plan stay right, and new tickers follow behind them in the order of the
// file.
std::vector<std::string> importedRegister(const std::vector<TickerRecord>& registerRecords,
                                          const PriceImportPlan& plan) {
    std::vector<std::string> records;
    records.reserve(registerRecords.size() + plan.added);
    for (const TickerRecord& record : registerRecords)
        records.push_back(encodeTickerRecord(record.ticker, record.name, record.price));
    for (const PriceLine& line : plan.lines) {
        if (line.outcome == PriceLineOutcome::Matched && line.record <= registerRecords.size()) {
            const TickerRecord& record = registerRecords[line.record - 1];
            // Only the price changes; ticker and name are taken over from the old record.
            records[line.record - 1] = encodeTickerRecord(record.ticker, record.name, line.price);
        } else if (line.outcome == PriceLineOutcome::Added) {
            records.push_back(encodeTickerRecord(line.ticker, "", line.price));
        }
    }
    return records;
}

// The register is replaced first and the history written after it. The history gets every line not
// refused, including those that also went to the register, while the register gets at most one
// price for each ticker.
void applyPriceImport(Drive& drive, const std::vector<TickerRecord>& registerRecords,
                      const PriceImportPlan& plan) {
    const std::vector<std::string> records = importedRegister(registerRecords, plan);
    const std::string current = drive.currentDirectory();
    drive.changeDirectory(DataDirectory);
    replaceAllRecords(drive, TickerRegisterFile, TickerWorkFile, TickerRecordLength, records);
    drive.changeDirectory(current);
    std::vector<DatedPrice> dated;
    for (const PriceLine& line : plan.lines)
        if (line.outcome != PriceLineOutcome::Refused) dated.push_back({line.ticker, line.date, line.price});
    recordPrices(drive, dated);
}

}  // namespace quorbit
