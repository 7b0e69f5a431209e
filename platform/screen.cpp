/*
 * Keeps the screen as character cells plus a separate pixel layer, both changed in memory. Text
 * passes from printLine() through print() and write() to putChar(), which wraps by way of
 * newLine() and so may scroll the text window. Lines and rectangles come down to setPixel().
 * Changes to cells and pixels also raise the revision of their text rows through touchRows(),
 * while revision_ covers cursor and border changes too.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cstdlib>

namespace quorbit {
namespace {
// Keeps the low four bits, so out-of-range numbers wrap: 17 becomes 1.
std::uint8_t colour(int c) { return static_cast<std::uint8_t>(c & 15); }
}  // namespace

Screen::Screen() : pixels_(static_cast<std::size_t>(MaxPixelWidth) * PixelHeight, 0) {}

Cell Screen::blank() const { return Cell{' ', fg_, bg_}; }

void Screen::touchRows(int top, int bottom) {
    for (int r = top; r <= bottom; ++r) ++rowRevisions_[static_cast<std::size_t>(r - 1)];
}

void Screen::locate(int row, int column) {
    row_ = std::clamp(row, 1, Rows);
    column_ = std::clamp(column, 1, textColumns());
    ++revision_;
}

void Screen::showCursor(bool visible) {
    cursorVisible_ = visible;
    ++revision_;
}

void Screen::setColours(int foreground, int background) {
    fg_ = colour(foreground);
    bg_ = colour(background);
}

void Screen::setBorder(int c) {
    border_ = colour(c);
    ++revision_;
}

// Bounds may come in either order. The cursor moves to the window's first row, so the text that
// follows starts inside it.
void Screen::setTextWindow(int top, int bottom) {
    top = std::clamp(top, 1, Rows);
    bottom = std::clamp(bottom, 1, Rows);
    if (top > bottom) std::swap(top, bottom);
    windowTop_ = top;
    windowBottom_ = bottom;
    row_ = top;
    column_ = 1;
    ++revision_;
}

void Screen::scrollWindow() {
    // Index r is the row below row r. Going from top to bottom copies each row before it is
    // overwritten.
    for (int r = windowTop_; r < windowBottom_; ++r) cells_[r - 1] = cells_[r];
    cells_[windowBottom_ - 1].fill(blank());
    touchRows(windowTop_, windowBottom_);
}

void Screen::newLine() {
    column_ = 1;
    // Below the window nothing scrolls: the cursor steps down as far as row 25 and then stays
    // there, back at column 1.
    if (row_ == windowBottom_)
        scrollWindow();
    else if (row_ < Rows)
        ++row_;
    ++revision_;
}

void Screen::putChar(std::uint8_t ch) {
    // Wrapping waits for the next character, so filling the bottom line does not scroll it by
    // itself. revision_ is left to the callers, which raise it once for a whole run.
    if (column_ > textColumns()) newLine();
    cells_[row_ - 1][column_ - 1] = Cell{ch, fg_, bg_};
    touchRows(row_, row_);
    ++column_;
}

void Screen::write(std::string_view bytes) {
    for (char c : bytes) putChar(static_cast<std::uint8_t>(c));
    ++revision_;
}

void Screen::print(std::string_view text) {
    // At column 75 of 80 the room is 6: a text of 7 moves to the next line, but one of 81 starts
    // here and wraps, as no line could hold it.
    const int room = textColumns() - column_ + 1;
    if (column_ > 1 && static_cast<int>(text.size()) > room && static_cast<int>(text.size()) <= textColumns())
        newLine();
    write(text);
}

void Screen::printLine(std::string_view text) {
    print(text);
    newLine();
}

void Screen::moveToColumn(int column) {
    column = std::clamp(column, 1, textColumns());
    if (column_ > column) newLine();
    while (column_ < column) putChar(' ');
    ++revision_;
}

void Screen::clear() {
    for (int r = windowTop_; r <= windowBottom_; ++r) cells_[r - 1].fill(blank());
    touchRows(windowTop_, windowBottom_);
    if (mode_ != DisplayMode::Text) {
        std::fill(pixels_.begin(), pixels_.end(), 0);
        // The pixels are cleared over the whole screen, even when the text window is smaller, so
        // every row counts as changed.
        touchRows(1, Rows);
    }
    row_ = windowTop_;
    column_ = 1;
    ++revision_;
}

// Blanks take the current colours, which survive the change of mode, as do the border and the
// cursor's visibility.
void Screen::setMode(DisplayMode mode) {
    mode_ = mode;
    for (auto& r : cells_) r.fill(blank());
    std::fill(pixels_.begin(), pixels_.end(), 0);
    touchRows(1, Rows);
    windowTop_ = 1;
    windowBottom_ = Rows;
    row_ = 1;
    column_ = 1;
    ++revision_;
}

void Screen::setPixel(int x, int y, int c) {
    if (x < 0 || y < 0 || x >= pixelWidth() || y >= PixelHeight) return;
    // The row stride is 640 in every mode, so the buffer never needs resizing.
    pixels_[static_cast<std::size_t>(y) * MaxPixelWidth + x] = colour(c);
    // A text row covers 8 pixel rows: y 7 belongs to row 1, y 8 to row 2.
    const int row = y / (PixelHeight / Rows) + 1;
    touchRows(row, row);
    ++revision_;
}

int Screen::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= pixelWidth() || y >= PixelHeight) return 0;
    return pixels_[static_cast<std::size_t>(y) * MaxPixelWidth + x];
}

void Screen::line(int x0, int y0, int x1, int y1, int c) {
    // Bresenham; both end points are drawn.
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // dy is negative, so err balances both axes. From (0,0) to (2,1) err starts at 1 and the
    // points are (0,0), (1,1), (2,1). Points off the screen are skipped by setPixel(), which clips
    // the line.
    int err = dx + dy;
    for (;;) {
        setPixel(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Screen::rectangle(int x0, int y0, int x1, int y1, int c, bool filled) {
    if (filled) {
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) line(x0, y, x1, y, c);
        return;
    }
    line(x0, y0, x1, y0, c);
    line(x1, y0, x1, y1, c);
    line(x1, y1, x0, y1, c);
    line(x0, y1, x0, y0, c);
}

const Cell& Screen::at(int row, int column) const {
    return cells_[std::clamp(row, 1, Rows) - 1][std::clamp(column, 1, Columns) - 1];
}

std::string Screen::text(int row, int column, int length) const {
    std::string s;
    for (int c = column; c < column + length && c <= Columns; ++c) s += static_cast<char>(at(row, c).ch);
    return s;
}

std::string Screen::rowText(int row) const { return text(row, 1, Columns); }

std::string Screen::dump() const {
    std::string out;
    for (int r = 1; r <= Rows; ++r) {
        std::string line = rowText(r);
        // On an all-blank row the search gives npos, and adding 1 wraps it to 0, so the whole line
        // is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line;
        out += '\n';
    }
    return out;
}

}  // namespace quorbit
