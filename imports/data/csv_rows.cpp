/*
 * Cuts CSV bytes into lines at each line feed, and lines into fields, for a callback that takes
 * one row at a time. A leading byte order mark is dropped both when guessing the separator and
 * when reading. Lines are cut before quotes are looked at, so a quoted field cannot run on into
 * the next line. The same row object is filled again for each line, so a callback that keeps
 * fields must copy or move them.
 */
#include "imports/data/csv_rows.h"

#include <algorithm>

namespace quorbit {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutByteOrderMark(std::string_view bytes) {
    if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
    return bytes;
}

bool isControlByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 128 up pass, so UTF-8 letters do not make a line count as binary.
    return (byte < 32 && c != '\t') || byte == 127;
}

std::string_view trimmedField(std::string_view field) {
    const std::size_t first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return field.substr(first, field.find_last_not_of(" \t") - first + 1);
}

// One line's fields; quotes are taken where a field starts with one.
std::vector<std::string> fieldsOf(std::string_view line, char separator) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (;;) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        std::string field;
        if (at < line.size() && line[at] == '"') {
            ++at;
            while (at < line.size()) {
                if (line[at] == '"') {
                    // A doubled quote puts out one and stays inside the field: "a""b" gives a"b.
                    // Without a closing quote the field runs to the end of the line.
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        field += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += line[at++];
            }
            // Anything between the closing quote and the separator is kept.
            const std::size_t end = std::min(line.find(separator, at), line.size());
            // "ab" cd before a separator gives abcd.
            field += trimmedField(line.substr(at, end - at));
            at = end;
        } else {
            const std::size_t end = std::min(line.find(separator, at), line.size());
            field = trimmedField(line.substr(at, end - at));
            at = end;
        }
        fields.push_back(std::move(field));
        // A separator at the very end still opens one more, empty field: "a," gives two.
        if (at >= line.size()) return fields;
        ++at;  // the separator
    }
}

}  // namespace

char guessSeparator(std::string_view bytes) {
    bytes = withoutByteOrderMark(bytes);
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        const std::string_view line = bytes.substr(0, end);
        // A last line without a line feed has end equal to the size, and removing more than the
        // view holds is undefined.
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        // The lone CR is a blank line of a CR LF file.
        if (trimmedField(line).empty() || trimmedField(line) == "\r") continue;
        // A tie goes to the comma, and separators inside quotes are counted too.
        return std::count(line.begin(), line.end(), ';') > std::count(line.begin(), line.end(), ',') ? ';'
                                                                                                     : ',';
    }
    return ',';
}

void forEachCsvRow(std::string_view bytes, char separator, const std::function<bool(const CsvRow&)>& take) {
    bytes = withoutByteOrderMark(bytes);
    std::uint64_t lineNumber = 0;
    CsvRow row;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        // Counted before blank lines are skipped, so the numbers stay those of the file.
        ++lineNumber;
        // Must come before the control byte test, which would take the CR for one.
        if (line.ends_with('\r')) line.remove_suffix(1);
        row.lineNumber = lineNumber;
        row.text = std::none_of(line.begin(), line.end(), isControlByte);
        if (row.text && trimmedField(line).empty()) continue;
        row.fields.clear();
        // A line with control bytes is still handed on, without fields, so that the receiver can
        // report it.
        if (row.text) row.fields = fieldsOf(line, separator);
        if (!take(row)) return;
    }
}

}  // namespace quorbit
