/*
 * Turns the rows of a transaction CSV into lines ready for import, or into refusals with a reason.
 * readImportLines settles the separator, then finds the columns, either at once when they are
 * given by number or from the first row that is not blank. Each later row goes through takeRow,
 * which adds exactly one entry, to the lines or to the refusals. A bad row does not stop the
 * reading, while a column that cannot be found ends it with a problem for the whole file.
 */
#include "imports/data/import_lines.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/text.h"
#include "platform/cp437.h"

namespace quorbit {
namespace {

// The stored date keeps two digits of the year, so the range spans one hundred years: 1949 and
// 2049 would both be written as 49.
constexpr int FirstYear = 1950;  // two-digit years 50 to 99
constexpr int LastYear = 2049;   // and 00 to 49

// The month indexes the table, so it must be 1 to 12 before the call. The century rule makes 2000
// a leap year and 1900 none.
int daysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Where each column is in a line: its index, or -1 for none.
struct ColumnIndex {
    // fieldAt gives an empty field for -1, so a column the mapping does not name needs no test of
    // its own.
    int date = -1, action = -1, ticker = -1, name = -1, quantity = -1, price = -1, fees = -1, amount = -1;
};

// A column named by number ("#3") needs no header.
std::optional<int> numberedColumn(const std::string& column) {
    if (!column.starts_with('#')) return std::nullopt;
    int number = 0;
    const auto result = std::from_chars(column.data() + 1, column.data() + column.size(), number);
    // The whole rest must be a number from 1: "#3" gives index 2, while "#0" and "#3a" give
    // nothing.
    if (result.ec != std::errc{} || result.ptr != column.data() + column.size() || number < 1)
        return std::nullopt;
    return number - 1;
}

// Returns an empty string when each named column has its index, else the problem with the first
// that has none. The header is null when the mapping names no column by text.
std::string findColumns(const ImportMapping& mapping, const std::vector<std::string>* header,
                        ColumnIndex& index) {
    const std::pair<const std::string*, int*> columns[] = {
        {&mapping.date, &index.date},         {&mapping.action, &index.action},
        {&mapping.ticker, &index.ticker},     {&mapping.investmentName, &index.name},
        {&mapping.quantity, &index.quantity}, {&mapping.price, &index.price},
        {&mapping.fees, &index.fees},         {&mapping.amount, &index.amount},
    };
    for (const auto& [column, at] : columns) {
        if (column->empty()) continue;
        if (const std::optional<int> number = numberedColumn(*column)) {
            *at = *number;
            continue;
        }
        // The loop does not stop at a match, so of two equal headings the later one counts.
        if (header)
            for (std::size_t i = 0; i < header->size(); ++i)
                if (upperCase((*header)[i]) == upperCase(*column)) *at = static_cast<int>(i);
        // Also reached without a header, by a column that starts with "#" but is no valid number.
        if (*at < 0) return "the header line has no column \"" + *column + "\"";
    }
    return {};
}

std::string_view fieldAt(const CsvRow& row, int index) {
    // A row shorter than the header is not refused for that: its missing figures read as 0, but a
    // missing date is no date.
    if (index < 0 || static_cast<std::size_t>(index) >= row.fields.size()) return {};
    return row.fields[static_cast<std::size_t>(index)];
}

// The three numbers of a date and the lengths of their texts.
struct DateParts {
    int values[3] = {0, 0, 0};
    // The lengths tell "24" from "0024", which have the same value but are not both a year of two
    // digits.
    std::size_t lengths[3] = {0, 0, 0};
};

// Gives the parts in the order of the text; parseImportDate decides which is the year, the month
// and the day.
std::optional<DateParts> datePartsOf(std::string_view text) {
    // A time of day after the date is no part of it.
    const std::size_t end = text.find_first_of(" T");
    // "2024-01-15T09:30" is cut to "2024-01-15".
    if (end != std::string_view::npos) text = text.substr(0, end);
    DateParts parts;
    if (text.size() == 8 && text.find_first_not_of("0123456789") == std::string_view::npos) {
        // 20240115: four digits of year first.
        for (int i = 0, at = 0; i < 3; ++i) {
            // 20240115 gives the values 2024, 1 and 15 with the lengths 4, 2 and 2.
            const std::size_t length = i == 0 ? 4 : 2;
            std::from_chars(text.data() + at, text.data() + at + length, parts.values[i]);
            parts.lengths[i] = length;
            at += static_cast<int>(length);
        }
        return parts;
    }
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        // With one to four digits the number fits an int, so the result of from_chars needs no
        // check.
        if (at == start || at - start > 4) return std::nullopt;
        std::from_chars(text.data() + start, text.data() + at, parts.values[i]);
        parts.lengths[i] = at - start;
        if (i < 2) {
            // The two separators need not be alike: "15.01/2024" is taken apart as well.
            if (at >= text.size() || std::string_view("-/.").find(text[at]) == std::string_view::npos)
                return std::nullopt;
            ++at;
        }
    }
    // Text left after the third number, as in "2024-01-15x", makes it no date.
    if (at != text.size()) return std::nullopt;
    return parts;
}

}  // namespace

// Decodes one UTF-8 sequence at a time and looks its code point up in code page 437. The lead byte
// gives the length: C3 A9 has length 2, the lead keeps its low five bits (3), and 3 * 64 + 41 is
// 233, the code point of é.
std::string storedTextOf(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80    ? 1
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC0 ? 2
                                                  : 1;
        char32_t glyph = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // A sequence cut off by the end of the text is not whole, and the loop then reads none of
        // its following bytes.
        bool whole = i + length <= utf8.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            whole = (next & 0xC0) == 0x80;
            glyph = (glyph << 6) | (next & 0x3F);
        }
        const std::optional<std::uint8_t> byte = whole ? unicodeToCp437(glyph) : std::nullopt;
        out += byte ? static_cast<char>(*byte) : '?';
        // After a broken sequence only the lead byte is stepped over: C3 followed by A gives "?",
        // and the A is then read on its own.
        i += whole ? length : 1;
    }
    return out;
}

// An empty problem means the date was read. With month first, "9/25/93" has the parts 9, 25 and
// 93, the year becomes 1993, and the result is "09/25/93" and 19930925.
ParsedDate parseImportDate(std::string_view text, DateOrder order) {
    const std::optional<DateParts> parts = datePartsOf(text);
    if (!parts) return {{}, 0, "\"" + std::string(text) + "\" is no date"};
    const int yearAt = order == DateOrder::YearMonthDay ? 0 : 2;
    const int monthAt = order == DateOrder::DayMonthYear ? 1 : (order == DateOrder::YearMonthDay ? 1 : 0);
    const int dayAt = order == DateOrder::DayMonthYear ? 0 : (order == DateOrder::YearMonthDay ? 2 : 1);
    int year = parts->values[yearAt];
    const int month = parts->values[monthAt], day = parts->values[dayAt];
    const std::size_t yearLength = parts->lengths[yearAt];
    // 49 becomes 2049 and 50 becomes 1950.
    if (yearLength == 2)
        year += year < 50 ? 2000 : 1900;
    else if (yearLength != 4)
        return {{}, 0, "\"" + std::string(text) + "\" has no year of two or four digits"};
    // The month's range is tested before daysInMonth is called, as the order of the conditions
    // ensures.
    if (parts->lengths[monthAt] > 2 || parts->lengths[dayAt] > 2 || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month))
        return {{}, 0, "\"" + std::string(text) + "\" is no date of the calendar"};
    // Can fail for years of four digits alone, since two digits were placed inside the range
    // above.
    if (year < FirstYear || year > LastYear)
        return {{}, 0, "the year of \"" + std::string(text) + "\" is outside 1950 to 2049"};
    const auto pair = [](int value) {
        return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    };
    return {pair(month) + "/" + pair(day) + "/" + pair(year % 100), year * 10000 + month * 100 + day, {}};
}

// Copies the text without its grouping marks and with a point as the decimal mark, then reads the
// copy. With a decimal comma "(1.234,50)" becomes 1234.50 and the result is -1234.5.
std::optional<double> parseImportFigure(std::string_view text, bool decimalComma) {
    std::string digits;
    bool negative = false;
    for (const char c : text) {
        if (c == '(' || c == ')') {
            negative = true;
        } else if (c == '$' || c == ' ' || c == '\'' || (decimalComma ? c == '.' : c == ',')) {
            // a currency sign or a grouping mark
        } else {
            digits += decimalComma && c == ',' ? '.' : c;
        }
    }
    // Tested after the marks are dropped, so a lone "$" is 0 as well.
    if (digits.empty()) return 0.0;
    // from_chars does not accept a leading plus.
    if (digits.front() == '+') digits.erase(0, 1);
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A lone "+" is empty by now, and text left over, as in "12abc", is no number.
    if (digits.empty() || result.ptr != digits.data() + digits.size()) return std::nullopt;
    // A figure too large for a double, such as 1e999, comes back as infinity and not as nothing,
    // so callers must expect it.
    if (result.ec == std::errc::result_out_of_range) return HUGE_VAL;
    // from_chars reads "inf" and "nan" as values; they are refused here.
    if (result.ec != std::errc{} || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

namespace {

// One row of figures as a line, or its refusal.
void takeRow(const CsvRow& row, const ImportMapping& mapping, const ColumnIndex& index,
             std::string_view fileKey, ReadLines& read) {
    const auto refuse = [&](std::string reason) {
        read.refused.push_back({row.lineNumber, std::move(reason)});
    };
    // Must come first: such a row has no fields and would otherwise be refused for its date.
    if (!row.text) return refuse("not a line of text");
    ImportedLine line;
    line.lineNumber = row.lineNumber;
    line.storedFigures = mapping.storedFigures;
    const ParsedDate date = parseImportDate(fieldAt(row, index.date), mapping.dateOrder);
    if (!date.problem.empty()) return refuse(date.problem);
    line.monthDayYear = date.monthDayYear;
    line.sortDate = date.sortDate;

    // With stored figures the whole file belongs to the one investment of fileKey, and the action
    // keeps its default unread.
    if (mapping.storedFigures) {
        line.key = upperCase(fileKey);
        line.byFileName = true;
    } else {
        const std::string_view word = fieldAt(row, index.action);
        const std::optional<ImportAction> action = actionOfWord(mapping, word);
        if (!action) return refuse("the action \"" + std::string(word) + "\" is unknown");
        line.action = *action;
        line.name = storedTextOf(fieldAt(row, index.name));
        const std::string ticker = upperCase(fieldAt(row, index.ticker));
        line.byTicker = !ticker.empty();
        // A ticker goes before the name, so a row with both is keyed by its ticker.
        line.key = line.byTicker ? ticker : upperCase(line.name);
        if (line.key.empty()) return refuse("no ticker and no investment name");
    }

    const std::pair<int, double ImportedLine::*> figures[] = {
        {index.quantity, &ImportedLine::quantity},
        {index.price, &ImportedLine::price},
        {index.fees, &ImportedLine::fees},
        {index.amount, &ImportedLine::amount},
    };
    for (const auto& [at, member] : figures) {
        const std::string_view text = fieldAt(row, at);
        const std::optional<double> value = parseImportFigure(text, mapping.decimalComma);
        if (!value) return refuse("\"" + std::string(text) + "\" is no number");
        line.*member = *value;
    }
    // Reached only when all parts were read, so no half-filled line gets into the result.
    read.lines.push_back(std::move(line));
}

}  // namespace

ReadLines readImportLines(std::string_view bytes, const ImportMapping& mapping, std::string_view fileKey) {
    ReadLines read;
    const char separator = mapping.separator != 0 ? mapping.separator : guessSeparator(bytes);
    ColumnIndex index;
    bool headerWanted = mapping.usesHeader();
    // With columns given by number the first row is already a transaction, so the indexes must be
    // known before reading starts.
    if (!headerWanted) read.problem = findColumns(mapping, nullptr, index);
    if (!read.problem.empty()) return read;
    forEachCsvRow(bytes, separator, [&](const CsvRow& row) {
        if (!headerWanted) {
            takeRow(row, mapping, index, fileKey, read);
            return true;
        }
        // Cleared before the checks, so one row at most is taken as the header.
        headerWanted = false;
        if (!row.text) {
            read.problem = "line " + std::to_string(row.lineNumber) + " is no header line of text";
            return false;
        }
        read.problem = findColumns(mapping, &row.fields, index);
        read.headerSkipped = read.problem.empty();
        return read.problem.empty();
    });
    // A result with a problem holds no lines.
    if (!read.problem.empty()) read.lines.clear();
    return read;
}

}  // namespace quorbit
