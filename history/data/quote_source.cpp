/*
 * Keeps the settings of a price source, builds the address that asks for a ticker's price and
 * reads the price out of the answer. The settings pass between QuoteSource and lines of text
 * through encodeQuoteSource and decodeQuoteSource, and the read and write functions move that text
 * to and from the data directory. An answer goes through readQuoteAnswer to the CSV or the JSON
 * reader; both accept a price only through checkedPrice, so a reading holds either a finite price
 * above 0 or a refusal that says why.
 */
#include "history/data/quote_source.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/data_directory_name.h"
#include "core/text.h"
#include "core/whole_file.h"
#include "history/data/history_dates.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/record_file.h"

namespace quorbit {
namespace {

constexpr std::string_view TickerMark = "{TICKER}";

std::string_view trimmed(std::string_view text) { return csvFieldText(text); }

// Takes the whole text or nothing: "12.5 USD" is refused because from_chars stops before the end.
std::optional<double> numberOf(std::string_view text) {
    text = trimmed(text);
    // from_chars accepts a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Reads through numberOf, so "7.0" counts as 7 while "7.5" is refused. The range is tested before
// the cast to int; infinity falls outside it, and NaN already differs from its own floor.
std::optional<int> smallNumber(std::string_view text, int lowest, int highest) {
    const std::optional<double> value = numberOf(text);
    if (!value || *value != std::floor(*value) || *value < lowest || *value > highest) return std::nullopt;
    return static_cast<int>(*value);
}

// Bytes from 128 up pass, so UTF-8 text is accepted; control bytes other than tab, carriage return
// and line feed are not.
bool isTextAnswer(std::string_view body) {
    for (const char c : body) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 32 && c != '\t' && c != '\r' && c != '\n') || byte == 127) return false;
    }
    return true;
}

bool sameName(std::string_view a, std::string_view b) {
    return upperCase(std::string(a)) == upperCase(std::string(b));
}

// A comma at the end gives an empty last field, and empty fields between commas are kept, so
// positions stay in step with the header.
std::vector<std::string_view> csvFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = line.find(',');
        fields.push_back(trimmed(line.substr(0, comma)));
        if (comma == std::string_view::npos) return fields;
        line.remove_prefix(comma + 1);
    }
}

std::optional<std::size_t> columnOf(const std::vector<std::string_view>& header, std::string_view wanted,
                                    std::initializer_list<std::string_view> defaults) {
    const auto find = [&](std::string_view name) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (sameName(header[i], name)) return i;
        return std::nullopt;
    };
    // A configured name is the only one tried; falling back to a default could take the price from
    // another column.
    if (!wanted.empty()) return find(wanted);
    // Each default is looked for in the whole header before the next, so Close wins over Price
    // even when Price stands further left.
    for (const std::string_view name : defaults)
        if (const auto found = find(name)) return found;
    return std::nullopt;
}

QuoteReading refused(std::string reason) { return {std::nullopt, std::nullopt, std::move(reason)}; }

QuoteReading checkedPrice(std::optional<double> price, std::optional<CalendarDate> date) {
    if (!price) return refused("the price is not a number");
    // from_chars also reads "inf" and "nan", and NaN <= 0 is false, so finiteness needs its own
    // test.
    if (!std::isfinite(*price) || *price <= 0) return refused("the price is not above 0");
    return {price, date, {}};
}

QuoteReading readCsv(std::string_view body, const QuoteSource& source) {
    std::vector<std::string_view> lines;
    while (!body.empty()) {
        const std::size_t end = body.find('\n');
        const std::string_view line = trimmed(body.substr(0, end));
        if (!line.empty()) lines.push_back(line);
        body.remove_prefix(end == std::string_view::npos ? body.size() : end + 1);
    }
    if (lines.empty()) return refused("the answer is empty");
    // An answer of one number alone is the price.
    if (lines.size() == 1 && source.priceField.empty() && numberOf(lines[0]))
        return checkedPrice(numberOf(lines[0]), {});
    const std::vector<std::string_view> header = csvFields(lines[0]);
    const std::optional<std::size_t> priceColumn = columnOf(header, source.priceField, {"Close", "Price"});
    if (!priceColumn)
        return refused(source.priceField.empty() ? "no Close or Price column"
                                                 : "no " + source.priceField + " column");
    const std::optional<std::size_t> dateColumn = columnOf(header, source.dateField, {"Date"});
    std::optional<QuoteReading> newest;
    std::string lastRefusal = "no line under the header";
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::vector<std::string_view> fields = csvFields(lines[n]);
        if (*priceColumn >= fields.size()) continue;
        std::optional<CalendarDate> date;
        if (dateColumn) {
            // With a date column, a line without a readable date is passed over, since it could
            // not be ranked against the others.
            date = *dateColumn < fields.size() ? parseIsoDate(fields[*dateColumn]) : std::nullopt;
            if (!date) {
                lastRefusal = "a date that is not a date such as 2024-01-31";
                continue;
            }
        }
        const QuoteReading reading = checkedPrice(numberOf(fields[*priceColumn]), date);
        if (!reading.price) {
            lastRefusal = reading.refusal;
            continue;
        }
        // Dated lines are compared by day, so they may run in either direction: of 30, 31 and 29
        // January the 31st is kept. On equal days the lower line wins, and without a date column
        // the last good line does.
        if (!newest || !date || !newest->date || !isEarlier(*date, *newest->date)) newest = reading;
    }
    return newest ? *newest : refused(lastRefusal);
}

// The JSON scanner: goes through the tokens once, without recursion, and
// takes the value of the first member of the name, at any depth.
class JsonScan {
public:
    explicit JsonScan(std::string_view text) : text_(text) {}

    // Each call starts again at the top, so price and date may come in any order. A string counts
    // as a key only if a colon follows; otherwise it was a value and the scan goes on after it.
    // After a key of another name the scan moves on into its value, which is how nested members
    // are reached: in {"quote":{"price":"12.5"}} the key quote is passed, then price gives 12.5.
    std::optional<std::string> member(std::string_view name) {
        at_ = 0;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c != '"') {
                ++at_;
                continue;
            }
            const std::optional<std::string> key = string();
            if (!key) return std::nullopt;
            skipBlanks();
            if (at_ >= text_.size() || text_[at_] != ':') continue;
            ++at_;
            if (*key != name) continue;
            skipBlanks();
            if (at_ < text_.size() && text_[at_] == '"') return string();
            // Collects characters a number can hold without checking their order; numberOf does
            // that later. A value such as null or an object collects none and ends the search with
            // nothing.
            const std::size_t start = at_;
            while (at_ < text_.size() &&
                   std::string_view("+-.0123456789eE").find(text_[at_]) != std::string_view::npos)
                ++at_;
            if (at_ == start) return std::nullopt;
            return std::string(text_.substr(start, at_ - start));
        }
        return std::nullopt;
    }

private:
    void skipBlanks() {
        while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
            ++at_;
    }
    // A string at the quote; escapes other than \" and \\ are kept as they are.
    std::optional<std::string> string() {
        std::string value;
        for (++at_; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == '"') {
                ++at_;
                return value;
            }
            if (c == '\\' && at_ + 1 < text_.size()) {
                // Taking the next character here keeps an escaped quote from ending the string.
                const char next = text_[++at_];
                if (next != '"' && next != '\\') value += '\\';
                value += next;
            } else {
                value += c;
            }
        }
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

QuoteReading readJson(std::string_view body, const QuoteSource& source) {
    const std::string priceName = source.priceField.empty() ? "price" : source.priceField;
    const std::string dateName = source.dateField.empty() ? "date" : source.dateField;
    JsonScan scan(body);
    const std::optional<std::string> price = scan.member(priceName);
    if (!price) return refused("no member \"" + priceName + "\"");
    const std::optional<std::string> date = scan.member(dateName);
    std::optional<CalendarDate> day;
    // An answer without a date is accepted, but a date that was found and cannot be parsed refuses
    // the whole answer.
    if (date) {
        day = parseIsoDate(*date);
        if (!day) return refused("the date is not a date such as 2024-01-31");
    }
    return checkedPrice(numberOf(*price), day);
}

}  // namespace

DownloadLimits QuoteSource::limits() const {
    DownloadLimits limits;
    limits.mostAtOnce = mostAtOnce;
    return limits;
}

std::string encodeQuoteSource(const QuoteSource& source) {
    return "template=" + source.urlTemplate +
           "\nformat=" + (source.format == QuoteFormat::Json ? "json" : "csv") +
           "\nprice=" + source.priceField + "\ndate=" + source.dateField +
           "\nstale-days=" + std::to_string(source.staleDays) +
           "\nat-once=" + std::to_string(source.mostAtOnce) + "\n";
}

QuoteSource decodeQuoteSource(std::string_view text) {
    QuoteSource source;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Split at the first equals sign, so a template that holds ?s={TICKER} keeps its own.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || !isTextAnswer(line) ||
            line.find('\n') != std::string_view::npos)
            continue;
        const std::string_view name = line.substr(0, equals), value = line.substr(equals + 1);
        // The file can be edited by hand, so the template is checked here; one that fails leaves
        // urlTemplate as it was.
        if (name == "template" && isValidQuoteTemplate(value)) source.urlTemplate = value;
        if (name == "format") source.format = value == "json" ? QuoteFormat::Json : QuoteFormat::Csv;
        if (name == "price" && value.size() <= 40) source.priceField = value;
        if (name == "date" && value.size() <= 40) source.dateField = value;
        if (name == "stale-days") source.staleDays = smallNumber(value, 1, 3650).value_or(source.staleDays);
        // A number out of range keeps the value held so far: 20 is above 16, so the default of 4
        // stays.
        if (name == "at-once") source.mostAtOnce = smallNumber(value, 1, 16).value_or(source.mostAtOnce);
    }
    return source;
}

QuoteSource readQuoteSource(Drive& drive) {
    const std::string current = drive.currentDirectory();
    drive.changeDirectory(DataDirectory);
    std::string text;
    if (drive.exists(QuoteSourceFile)) {
        if (drive.fileLength(QuoteSourceFile) > MostQuoteSourceBytes) {
            drive.changeDirectory(current);
            throw FileError("the quote settings " + std::string(QuoteSourceFile) +
                            " are too long to be settings");
        }
        const std::uint64_t length = drive.fileLength(QuoteSourceFile);
        // The file is read as a single record as long as itself; an empty file has no such record
        // and gives the defaults.
        if (length > 0) text = RecordFile(drive, QuoteSourceFile, static_cast<std::size_t>(length)).read(1);
    }
    drive.changeDirectory(current);
    return decodeQuoteSource(text);
}

void writeQuoteSource(Drive& drive, const QuoteSource& source) {
    const std::string text = encodeQuoteSource(source);
    const std::string current = drive.currentDirectory();
    drive.changeDirectory(DataDirectory);
    // The text goes out as one record of its own length, the counterpart of the read in
    // readQuoteSource.
    replaceAllRecords(drive, QuoteSourceFile, QuoteSourceWorkFile, text.size(), {text});
    drive.changeDirectory(current);
}

bool isValidQuoteTemplate(std::string_view urlTemplate) {
    if (urlTemplate.empty()) return true;
    if (urlTemplate.size() > MostTemplateLength || urlTemplate.find(TickerMark) == std::string_view::npos)
        return false;
    if (!urlTemplate.starts_with("http://") && !urlTemplate.starts_with("https://")) return false;
    for (const char c : urlTemplate)
        if (static_cast<unsigned char>(c) <= 32 || static_cast<unsigned char>(c) >= 127) return false;
    return true;
}

std::string quoteUrl(std::string_view urlTemplate, std::string_view ticker) {
    std::string encoded;
    for (const char c : ticker) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            constexpr char Hex[] = "0123456789ABCDEF";
            // High four bits first: "/" is 0x2F, so A/B becomes A%2FB.
            encoded += '%';
            encoded += Hex[byte >> 4];
            encoded += Hex[byte & 15];
        }
    }
    std::string url;
    // Marks are looked for only in what is left of the template, not in the ticker put in. When
    // none is left, mark is npos and substr takes the rest.
    for (;;) {
        const std::size_t mark = urlTemplate.find(TickerMark);
        url += urlTemplate.substr(0, mark);
        if (mark == std::string_view::npos) return url;
        url += encoded;
        urlTemplate.remove_prefix(mark + TickerMark.size());
    }
}

QuoteReading readQuoteAnswer(std::string_view body, const QuoteSource& source) {
    // A UTF-8 byte order mark would stick to the first header name, and that column would not be
    // found.
    if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    if (!isTextAnswer(body)) return refused("the answer is not text");
    return source.format == QuoteFormat::Json ? readJson(body, source) : readCsv(body, source);
}

std::string downloadRefusal(const Download& download) {
    if (!download.failure.empty()) return download.failure;
    if (download.status != 200) return "the server answered " + std::to_string(download.status);
    return {};
}

bool isStale(const CalendarDate& priced, const CalendarDate& today, int staleDays) {
    // An age equal to the limit is not yet stale: with 7 days, a price of 1 January is stale from
    // 9 January. A price dated after today has a negative age and is not stale for a limit of 0 or
    // more.
    return dayNumber(today) - dayNumber(priced) > staleDays;
}

}  // namespace quorbit
