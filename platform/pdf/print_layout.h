#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quorbit {

// What a print job puts on paper, page by page, as a printer of the time
// would: carriage return, line feed and form feed move the head; the laser
// printer's codes set the pitch and margins; other control codes print
// nothing.
struct PrintedLine {
    int row = 0;         // from the top of the page, 0 first
    int leftMargin = 0;  // columns
    double charactersPerInch = 10;
    std::string text;  // code page 437 bytes, printable ones only
};

struct PrintedPage {
    std::vector<PrintedLine> lines;
};

inline constexpr int PrintedLinesPerPage = 66;  // 11 inches at 6 lines an inch

std::vector<PrintedPage> layOutPrintJob(std::string_view bytes);

}  // namespace quorbit
