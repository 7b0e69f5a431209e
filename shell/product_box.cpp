/*
 * Draws the framed product notice row by row, from fixed texts and one row worked out at run time,
 * the host path of the data. Every inner row is 40 characters wide and gets its sides just before
 * it is written. Rows 9 to 18 are the same in both forms; only the top differs.
 */
#include "shell/product_box.h"
#include "shell/box_lines.h"
#include "shell/palette.h"

#include <string>
#include <string_view>

#include "shell/app.h"
#include "shell/console.h"

namespace quorbit {
namespace {

constexpr int BoxColumn = 20;
constexpr int InnerWidth = 40;
constexpr std::string_view Title = "The QUORBIT DESK";

constexpr std::string_view Credits[] = {
    "   Personal investment records for one  ",
    "   user: accounts, portfolios, prices,  ",
    "   returns, reports and net worth.      ",
    "   Copyright (c) 2026 The QUORBIT team  ",
};
constexpr std::string_view Notice = "   Free software, without any warranty. ";

// Evaluated while compiling, so a reworded credit or notice of another length stops the build.
constexpr bool fitsTheBox() {
    for (std::string_view line : Credits)
        if (line.size() != InnerWidth) return false;
    return Notice.size() == InnerWidth;
}
static_assert(fitsTheBox(), "every text row of the box is 40 characters");

std::string repeat(char ch, int n) { return std::string(static_cast<std::size_t>(n), ch); }

// An odd blank goes to the right. The 16-character title gets 12 blanks on each side.
std::string centred(std::string_view text) {
    const int left = (InnerWidth - static_cast<int>(text.size())) / 2;
    std::string row = repeat(' ', left) + std::string(text);
    row.resize(InnerWidth, ' ');
    return row;
}

// The host folder of the data, fitted into the box: anything that is not
// plain ASCII shows as "?", and a long path keeps its end.
std::string dataLine(App& app) {
    std::string path = app.drive().hostPath("X");
    path.resize(path.size() - 2);  // drop "/X": the data directory itself
    // Works byte by byte, so a two-byte UTF-8 letter shows as two question marks. Replacing before
    // the cut means no letter can be split.
    for (char& c : path)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
    const std::size_t room = InnerWidth - 4;
    // The room is 36: a 50-byte path loses its first 17 bytes and shows the dots plus its last 33.
    // With three blanks in front that makes 39, so one blank stays before the right side.
    if (path.size() > room) path = "..." + path.substr(path.size() - (room - 3));
    std::string row = "   " + path;
    row.resize(InnerWidth, ' ');
    return row;
}

void boxRow(App& app, int row, std::string_view inner) {
    writeAt(app, row, BoxColumn, framedLine(DoubleSide, inner));
}

void border(App& app, int row, const RuleStyle& style) {
    writeAt(app, row, BoxColumn, ruleLine(style, InnerWidth));
}

}  // namespace

void drawProductBox(App& app, bool afterPicture) {
    Screen& screen = app.screen();
    screen.showCursor(false);
    if (afterPicture) {
        screen.setColours(palette::OpeningPicture);
        border(app, 8, DoubleTop);
    } else {
        border(app, 6, DoubleTop);
        boxRow(app, 7, centred(Title));
        boxRow(app, 8, centred(repeat('*', static_cast<int>(Title.size()))));
    }
    boxRow(app, 9, "    A PORTFOLIO MANAGEMENT PROGRAM      ");
    boxRow(app, 10, "              Version 5.4               ");
    for (int i = 0; i < 4; ++i) boxRow(app, 11 + i, Credits[i]);
    border(app, 15, DoubleSideSeparator);
    boxRow(app, 16, Notice);
    boxRow(app, 17, dataLine(app));
    border(app, 18, DoubleBottom);
}

}  // namespace quorbit
