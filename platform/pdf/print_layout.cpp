#include "platform/pdf/print_layout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace quorbit {
namespace {

constexpr char Esc = 27;

class PrintHead {
public:
    void print(char c) {
        const int row = topMargin_ + row_;
        auto [entry, fresh] = page_.try_emplace(row, PrintedLine{row, leftMargin_, charactersPerInch_, {}});
        std::string& text = entry->second.text;
        if (text.size() < column_) text.resize(column_, ' ');
        if (text.size() == column_)
            text += c;
        else
            text[column_] = c;  // printed over, as after a carriage return alone
        ++column_;
    }
    void carriageReturn() { column_ = 0; }
    void lineFeed() {
        column_ = 0;
        if (++row_ >= PrintedLinesPerPage - topMargin_) formFeed();
    }
    void formFeed() {
        PrintedPage page;
        for (auto& [row, line] : page_) page.lines.push_back(std::move(line));
        pages_.push_back(std::move(page));
        page_.clear();
        row_ = 0;
        column_ = 0;
    }
    void reset() {
        topMargin_ = 0;
        leftMargin_ = 0;
        charactersPerInch_ = 10;
    }
    // One value of a "&" command: its group letter, value and command letter.
    void command(char group, double value, char letter) {
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        if (group == 'l' && letter == 'E')
            topMargin_ = std::clamp(static_cast<int>(value), 0, PrintedLinesPerPage - 1);
        if (group == 'a' && letter == 'L') leftMargin_ = std::clamp(static_cast<int>(value), 0, 255);
        if (group == 'a' && letter == 'R')
            row_ = std::clamp(row_ + static_cast<int>(value), 0, PrintedLinesPerPage - 1);
        if (group == 'k' && letter == 'S') {
            if (value == 0) charactersPerInch_ = 10;
            if (value == 2) charactersPerInch_ = 16.67;
            if (value == 4) charactersPerInch_ = 12;
        }
    }
    // The pages printed; a job that ends with a form feed has no empty page
    // after it, and an empty job no page at all.
    std::vector<PrintedPage> finish() {
        if (!page_.empty()) formFeed();
        return std::move(pages_);
    }

private:
    std::vector<PrintedPage> pages_;
    std::map<int, PrintedLine> page_;
    int row_ = 0;
    std::size_t column_ = 0;
    int topMargin_ = 0;
    int leftMargin_ = 0;
    double charactersPerInch_ = 10;
};

// Reads an "&" command ("&l4E", "&a-4R", "&k4s2H"): a group letter, then
// values each ended by a letter, lower case when another value follows.
std::size_t readAmpersandCommand(std::string_view bytes, std::size_t i, PrintHead& head) {
    if (i >= bytes.size()) return i;
    const char group = bytes[i++];
    while (i < bytes.size()) {
        const std::size_t start = i;
        while (i < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[i])) || bytes[i] == '-' ||
                                    bytes[i] == '+' || bytes[i] == '.'))
            ++i;
        if (i >= bytes.size() || !std::isalpha(static_cast<unsigned char>(bytes[i]))) return i;
        const std::string number(bytes.substr(start, i - start));
        const char letter = bytes[i++];
        head.command(group, std::atof(number.c_str()), letter);
        if (std::isupper(static_cast<unsigned char>(letter))) return i;
    }
    return i;
}

}  // namespace

std::vector<PrintedPage> layOutPrintJob(std::string_view bytes) {
    PrintHead head;
    for (std::size_t i = 0; i < bytes.size();) {
        const char c = bytes[i++];
        const auto byte = static_cast<unsigned char>(c);
        if (c == Esc) {
            if (i >= bytes.size()) break;
            const char command = bytes[i++];
            if (command == 'E')
                head.reset();
            else if (command == '&')
                i = readAmpersandCommand(bytes, i, head);
            // Any other escape is a printer's own setting of one or two
            // bytes: nothing to print.
            else if (i < bytes.size() && static_cast<unsigned char>(command) < 32 &&
                     static_cast<unsigned char>(bytes[i]) < 32)
                ++i;
            continue;
        }
        if (c == '\r')
            head.carriageReturn();
        else if (c == '\n')
            head.lineFeed();
        else if (c == '\f')
            head.formFeed();
        else if (byte >= 32 && byte != 127)
            head.print(c);
    }
    return head.finish();
}

}  // namespace quorbit
