#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit {

// The lines of a CSV file taken apart into fields. A byte order mark at the
// start, CR LF line ends and fields in double quotes (a doubled quote
// inside one is a quote; a quoted field may hold the separator) are read;
// the blanks around an unquoted field are not part of it. Blank lines are
// left out.
struct CsvRow {
    std::uint64_t lineNumber = 0;  // from 1, as an editor counts lines
    bool text = true;              // false: control bytes, no line of a text file
    std::vector<std::string> fields;
};

// The separator of a file whose mapping leaves it open: ";" when the first
// line that is not blank holds more of them than commas, else ",".
char guessSeparator(std::string_view bytes);

// Hands each row to `take` in turn, one row held at a time, until the
// bytes end or `take` answers false.
void forEachCsvRow(std::string_view bytes, char separator, const std::function<bool(const CsvRow&)>& take);

}  // namespace quorbit
