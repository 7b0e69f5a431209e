#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit {

// One character cell: a code page 437 byte and its colours (0..15 each).
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
    bool operator==(const Cell&) const = default;
};

// A foreground on a background, 0..15 each.
struct Colours {
    int foreground;
    int background;
};

enum class DisplayMode {
    Text,         // 25 x 80 text, 16 colours
    Graphics320,  // 320 x 200, four colours, 40 text columns
    Graphics640,  // 640 x 200, sixteen or two colours, 80 text columns
};

// The 25 x 80 screen as a value. Nothing here knows about terminals: the
// terminal front end renders it and the tests read it back.
//
// Printing follows the BASIC rules the screens are written against: text
// goes at the cursor and advances it; a character written in the last column
// leaves the line full (cursorColumn() is one past the last column) and the
// next character starts the next line; passing the bottom row of the text
// window scrolls that window only. Rows and columns are 1-based.
class Screen {
public:
    static constexpr int Rows = 25;
    static constexpr int Columns = 80;
    static constexpr int PixelHeight = 200;
    static constexpr int MaxPixelWidth = 640;

    Screen();

    // Cursor.
    void locate(int row, int column);
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }
    void showCursor(bool visible);
    bool cursorVisible() const { return cursorVisible_; }

    // Colours for the text written from now on.
    void setColours(int foreground, int background);
    void setColours(Colours colours) { setColours(colours.foreground, colours.background); }
    void setForeground(int foreground);
    int foreground() const { return fg_; }
    int background() const { return bg_; }
    void setBorder(int colour);
    int border() const { return border_; }

    // Text window: the rows that scroll and that clear() clears.
    void setTextWindow(int top, int bottom);
    void resetTextWindow() { setTextWindow(1, Rows); }
    int windowTop() const { return windowTop_; }
    int windowBottom() const { return windowBottom_; }

    // Writes the bytes at the cursor, one character after the other.
    void write(std::string_view bytes);
    // Writes a text as one item: when it does not fit in the rest of the
    // line (and would fit on an empty one) it starts on the next line.
    void print(std::string_view text);
    // print() followed by newLine().
    void printLine(std::string_view text);
    // Moves the cursor to column 1 of the next row, scrolling the window when
    // the cursor is on its bottom row.
    void newLine();
    // Writes blanks up to the given column; when the line is already past
    // it, continues at that column of the next line.
    void moveToColumn(int column);
    // Clears the text window in the current background; the cursor goes to
    // its top left corner. In a graphics mode the pixels are cleared too.
    void clear();

    void bell() {
        ++bells_;
        ++revision_;
    }
    unsigned bellCount() const { return bells_; }

    // Graphics.
    void setMode(DisplayMode mode);
    DisplayMode mode() const { return mode_; }
    int textColumns() const { return mode_ == DisplayMode::Graphics320 ? 40 : Columns; }
    int pixelWidth() const { return mode_ == DisplayMode::Graphics320 ? 320 : MaxPixelWidth; }
    void setPixel(int x, int y, int colour);
    int pixel(int x, int y) const;
    void line(int x0, int y0, int x1, int y1, int colour);
    void rectangle(int x0, int y0, int x1, int y1, int colour, bool filled);

    // Reading back.
    const Cell& at(int row, int column) const;
    std::string text(int row, int column, int length) const;
    std::string rowText(int row) const;  // the whole row, trailing blanks kept
    std::string dump() const;            // all rows, trailing blanks removed, '\n' after each

    // Grows on every change; lets the front end skip frames that did not change.
    std::uint64_t revision() const { return revision_; }
    // Grows whenever a cell of the row (1..25), or a pixel under it, changes;
    // lets the front end look again only at the rows that did.
    std::uint64_t rowRevision(int row) const { return rowRevisions_[static_cast<std::size_t>(row - 1)]; }

private:
    void putChar(std::uint8_t ch);
    void scrollWindow();
    Cell blank() const;
    void touchRows(int top, int bottom);

    std::array<std::array<Cell, Columns>, Rows> cells_{};
    std::vector<std::uint8_t> pixels_;
    DisplayMode mode_ = DisplayMode::Text;
    int row_ = 1;
    int column_ = 1;
    bool cursorVisible_ = true;
    std::uint8_t fg_ = 7;
    std::uint8_t bg_ = 0;
    std::uint8_t border_ = 0;
    int windowTop_ = 1;
    int windowBottom_ = Rows;
    unsigned bells_ = 0;
    std::uint64_t revision_ = 0;
    std::array<std::uint64_t, Rows> rowRevisions_{};
};

}  // namespace quorbit
