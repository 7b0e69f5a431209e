/*
 * Reads a price list line by line, decides for each line whether it updates a register record,
 * adds one or is refused, and then builds the new register from that plan. Planning touches no
 * file, so the outcome can be shown before anything is written. The plan refers to records by
 * their position, so the same register records must be passed to planning and to applying. The
 * drive functions work in the data directory and go back to the earlier one afterwards.
 */
#include "tools/data/price_import.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "core/data_directory_name.h"
#include "core/text.h"
#include "core/whole_file.h"
#include "platform/drive.h"

namespace quorbit {
namespace {

// Takes off outer blanks and tabs, then one pair of quotes. Blanks inside the quotes stay, so a
// ticker quoted with a blank is refused later, as is one with a lone quote.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return text;
}

bool isText(std::string_view line) {
    for (const char c : line) {
        // The cast matters where char is signed: bytes above 127 would be negative there and count
        // as control characters. They pass as text here.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 32 && c != '\t') || byte == 127) return false;
    }
    return true;
}

// The number the whole field holds; a decimal comma counts when ";"
// separates the fields.
std::optional<double> priceOf(std::string_view field, bool decimalComma) {
    std::string text(field);
    if (decimalComma)
        for (char& c : text)
            if (c == ',') c = '.';
    // from_chars takes no leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be used up: "12abc" is no number, nor is "1,234,5" with decimal commas,
    // which turns into "1.234.5".
    if (text.empty() || result.ptr != text.data() + text.size()) return std::nullopt;
    // A number too big for a double, such as 1e999, becomes infinity, so it is refused as too
    // large and not as no number.
    if (result.ec == std::errc::result_out_of_range) return HUGE_VAL;
    if (result.ec != std::errc{}) return std::nullopt;
    return value;
}

// The views point into the line, so the imported bytes must outlive them.
struct Fields {
    std::string_view ticker;
    std::string_view price;
    bool hasPrice = false;
    bool decimalComma = false;
};

Fields fieldsOf(std::string_view line) {
    Fields fields;
    // One semicolon anywhere makes it the separator and frees the comma for decimals: "ABC;12,5"
    // gives 12.5, while "ABC,12.5,x" gives 12.5 and ignores the third field.
    const char separator = line.find(';') != std::string_view::npos ? ';' : ',';
    fields.decimalComma = separator == ';';
    const std::size_t first = line.find(separator);
    fields.ticker = trimmed(line.substr(0, first));
    // No separator means no price field at all. "ABC," does have one, though empty, and is refused
    // as not a number.
    if (first == std::string_view::npos) return fields;
    fields.hasPrice = true;
    const std::string_view rest = line.substr(first + 1);
    fields.price = trimmed(rest.substr(0, rest.find(separator)));
    return fields;
}

PriceRefusal tickerRefusal(std::string_view ticker) {
    if (ticker.empty()) return PriceRefusal::NoTicker;
    if (ticker.size() > TickerLength) return PriceRefusal::TickerTooLong;
    // Leaves the printable ASCII characters except the blank and the quote. The two comparisons
    // together exclude bytes above 127 whether char is signed or not.
    for (const char c : ticker)
        if (c <= ' ' || c > '~' || c == '"') return PriceRefusal::TickerCharacters;
    return PriceRefusal::None;
}

PriceRefusal priceRefusal(const std::optional<double>& price) {
    if (!price) return PriceRefusal::PriceNotNumber;
    // NaN needs its own test, because both comparisons with it are false and it would pass as a
    // good price.
    if (std::isnan(*price) || *price <= 0) return PriceRefusal::PriceNotPositive;
    if (*price > HighestImportedPrice) return PriceRefusal::PriceTooLarge;
    return PriceRefusal::None;
}

}  // namespace

PriceImportPlan planPriceImport(std::string_view bytes, const std::vector<TickerRecord>& registerRecords) {
    // The UTF-8 byte order mark would otherwise become part of the first field.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    std::unordered_map<std::string, std::uint64_t> registered;
    // Goes backwards so that the lowest record number is stored last and wins: if records 2 and 7
    // hold the same ticker, the price goes to record 2.
    for (std::size_t i = registerRecords.size(); i-- > 0;)
        if (!isEmptyRecord(registerRecords[i]))
            registered[withoutTrailingBlanks(registerRecords[i].ticker)] = i + 1;
    // Maps each accepted ticker to the line that brought it first.
    std::unordered_map<std::string, std::uint64_t> taken;

    PriceImportPlan plan;
    bool seenLine = false;
    std::uint64_t lineNumber = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // Blank lines are counted before they are skipped, so the reported numbers are those of
        // the file itself.
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (trimmed(line).empty() && isText(line)) continue;

        PriceLine result;
        result.lineNumber = lineNumber;
        const bool firstLine = !seenLine;
        seenLine = true;
        if (!isText(line)) {
            result.refusal = PriceRefusal::NotText;
        } else {
            const Fields fields = fieldsOf(line);
            const std::optional<double> price = priceOf(fields.price, fields.decimalComma);
            // Only the first line that is not blank can be a heading, and only if its price field
            // is no number. It enters neither the lines nor the counts; a later line like it is
            // refused.
            if (firstLine && fields.hasPrice && !price) {
                plan.headerSkipped = true;
                continue;
            }
            // The ticker is judged before the price, so a line wrong in both reports its ticker.
            result.refusal = fields.hasPrice ? tickerRefusal(fields.ticker) : PriceRefusal::NoPrice;
            if (result.refusal == PriceRefusal::None) result.refusal = priceRefusal(price);
            if (result.refusal == PriceRefusal::None) {
                // Must give the same form as the keys of registered, or a known ticker would be
                // added a second time.
                result.ticker = registerForm(fields.ticker);
                result.price = static_cast<float>(*price);
                const auto [earlier, fresh] = taken.emplace(result.ticker, lineNumber);
                if (!fresh) {
                    result.refusal = PriceRefusal::DuplicateTicker;
                    result.earlierLine = earlier->second;
                } else if (const auto found = registered.find(result.ticker); found != registered.end()) {
                    result.outcome = PriceLineOutcome::Matched;
                    result.record = found->second;
                } else {
                    result.outcome = PriceLineOutcome::Added;
                }
            }
        }
        // A duplicate already has its ticker filled in; it is cleared so that no refused line
        // carries one.
        if (result.refusal != PriceRefusal::None) {
            result.outcome = PriceLineOutcome::Refused;
            result.ticker.clear();
        }
        (result.outcome == PriceLineOutcome::Matched ? plan.matched
         : result.outcome == PriceLineOutcome::Added ? plan.added
                                                     : plan.refused)++;
        plan.lines.push_back(std::move(result));
    }
    return plan;
}

// The limits for ticker length and price are written out in these texts and must be changed
// together with the constants that the tests use.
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
    }
    return {};
}

std::vector<TickerRecord> readRegisterRecords(Drive& drive) {
    const std::string current = drive.currentDirectory();
    drive.changeDirectory(DataDirectory);
    std::vector<TickerRecord> records;
    if (drive.exists(TickerRegisterFile)) {
        TickerRegister tickers(drive);
        const std::uint64_t count = tickers.count();
        records.reserve(count);
        // Record n lands at index n - 1, the relation that the plan's record numbers rely on.
        for (std::uint64_t n = 1; n <= count; ++n) records.push_back(tickers.read(n));
    }
    drive.changeDirectory(current);
    return records;
}

std::vector<std::string> importedRegister(const std::vector<TickerRecord>& registerRecords,
                                          const PriceImportPlan& plan) {
    std::vector<std::string> records;
    records.reserve(registerRecords.size() + plan.added);
    // Existing records keep their order and number; a matched line then replaces only the price,
    // while added tickers follow at the end in line order with an empty name.
    for (const TickerRecord& record : registerRecords)
        records.push_back(encodeTickerRecord(record.ticker, record.name, record.price));
    for (const PriceLine& line : plan.lines) {
        if (line.outcome == PriceLineOutcome::Matched && line.record <= registerRecords.size()) {
            const TickerRecord& record = registerRecords[line.record - 1];
            records[line.record - 1] = encodeTickerRecord(record.ticker, record.name, line.price);
        } else if (line.outcome == PriceLineOutcome::Added) {
            records.push_back(encodeTickerRecord(line.ticker, "", line.price));
        }
    }
    return records;
}

// The register is written anew from the records passed in, not read again, so they must still be
// what the file holds.
void applyPriceImport(Drive& drive, const std::vector<TickerRecord>& registerRecords,
                      const PriceImportPlan& plan) {
    const std::vector<std::string> records = importedRegister(registerRecords, plan);
    const std::string current = drive.currentDirectory();
    drive.changeDirectory(DataDirectory);
    replaceAllRecords(drive, TickerRegisterFile, TickerWorkFile, TickerRecordLength, records);
    drive.changeDirectory(current);
}

}  // namespace quorbit
