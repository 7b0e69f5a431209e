#include "platform/terminal/terminal_renderer.h"

#include <ncurses.h>
#undef border  // ncurses' shorthand for wborder() would swallow Screen::border()

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/terminal/terminal_output.h"

namespace quorbit {
namespace {

// The words of a text in lines of at most width characters; a word longer
// than a line is cut.
std::vector<std::string> wrapWords(std::string_view text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    const auto w = static_cast<std::size_t>(std::max(width, 1));
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.size() + 1 + word.size() > w) lines.push_back(std::exchange(line, {}));
        if (!line.empty()) line += ' ';
        line += word.substr(0, w);
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

TerminalRenderer::TerminalRenderer() {
    // ncurses would otherwise stop after every changed line to look for
    // typed keys, a poll of the terminal a line; the keyboard reads the keys
    // itself once the frame is out.
    typeahead(-1);
    if (has_colors()) {
        start_color();
        // The blank background of ncurses' own window in the terminal's
        // default colours (pair 0), which its clear-screen gives for free:
        // with white on black instead, a terminal that cannot erase in a
        // colour would get 2,000 blanks before the first frame's cells.
        use_default_colors();
    }
    depth_ = colourDepth(has_colors(), COLORS, COLOR_PAIRS);
    colourPairs_ = COLOR_PAIRS;
    for (int pair = 1; pair <= definedPairs(depth_, colourPairs_); ++pair) {
        const PairColours colours = coloursOfPair(depth_, pair);
        init_pair(static_cast<short>(pair), static_cast<short>(colours.foreground),
                  static_cast<short>(colours.background));
    }
}

void TerminalRenderer::present(const Screen& screen) {
    const bool resized = LINES != lines_ || COLS != columns_;
    const bool otherScreen = &screen != keptScreen_;
    if (!resized && !invalid_ && !otherScreen && screen.revision() == revision_) return;
    if (resized || invalid_ || otherScreen) {
        // After a resize the terminal may have reflowed or kept stale text:
        // repaint every cell rather than trust ncurses' idea of it.
        clearok(curscr, TRUE);
        border_ = -1;
        frameKept_ = false;
        keptScreen_ = &screen;
        lines_ = LINES;
        columns_ = COLS;
    }
    invalid_ = false;
    revision_ = screen.revision();

    if (LINES < FrameRows || COLS < FrameColumns) {
        drawNotice();
    } else {
        const int top = (LINES - FrameRows) / 2, left = (COLS - FrameColumns) / 2;
        if (screen.border() != border_) drawBorder(screen.border(), top, left);
        drawFrame(screen, top, left);
        move(top + std::clamp(screen.cursorRow(), 1, FrameRows) - 1, left + frameCursorColumn(screen) - 1);
        showCursor(screen.cursorVisible());
    }
    wnoutrefresh(stdscr);
    // A frame the terminal did not get whole is sent whole again at once,
    // and with the next frame should that fail too.
    if (!updateTerminal()) invalid_ = true;
    if (screen.bellCount() != bells_) {
        bells_ = screen.bellCount();
        beep();
    }
}

void TerminalRenderer::drawNotice() {
    border_ = -1;
    frameKept_ = false;  // the notice is drawn over the frame
    werase(stdscr);      // in the terminal's own colours, readable whatever they are
    const std::vector<std::string> lines = wrapWords(TooSmallNotice, COLS);
    const int top = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
    for (int i = 0; i < static_cast<int>(lines.size()) && top + i < LINES; ++i) {
        const int length = static_cast<int>(lines[i].size());
        mvaddnstr(top + i, std::max(0, (COLS - length) / 2), lines[i].c_str(), COLS);
    }
    showCursor(false);
}

void TerminalRenderer::drawBorder(int colour, int top, int left) {
    // Only around the frame: the frame's own cells are the frame's business.
    const FrameCell blank{U' ', 7, static_cast<std::uint8_t>(colour)};
    for (int y = 0; y < LINES; ++y) {
        const bool besideFrame = y >= top && y < top + FrameRows;
        for (int x = 0; x < COLS; ++x) {
            if (besideFrame && x == left) x += FrameColumns;
            if (x < COLS) putCell(y, x, blank);
        }
    }
    border_ = colour;
}

void TerminalRenderer::drawFrame(const Screen& screen, int top, int left) {
    for (int row = 1; row <= FrameRows; ++row) {
        const auto r = static_cast<std::size_t>(row - 1);
        if (frameKept_ && screen.rowRevision(row) == keptRowRevisions_[r]) continue;
        keptRowRevisions_[r] = screen.rowRevision(row);
        for (int column = 1; column <= FrameColumns; ++column) {
            const FrameCell cell = frameCell(screen, row, column);
            FrameCell& kept = keptCells_[r][static_cast<std::size_t>(column - 1)];
            if (frameKept_ && cell == kept) continue;
            kept = cell;
            putCell(top + row - 1, left + column - 1, cell);
        }
    }
    frameKept_ = true;
}

void TerminalRenderer::putCell(int y, int x, const FrameCell& cell) {
    const CellStyle style = cellStyle(depth_, colourPairs_, cell.fg, cell.bg);
    attr_t attributes = A_NORMAL;
    if (style.bold) attributes |= A_BOLD;
    if (style.dim) attributes |= A_DIM;
    if (style.reverse) attributes |= A_REVERSE;
    const wchar_t text[2] = {style.hideGlyph ? L' ' : static_cast<wchar_t>(cell.glyph), L'\0'};
    cchar_t wide;
    setcchar(&wide, text, attributes, static_cast<short>(style.pair), nullptr);
    mvadd_wch(y, x, &wide);  // the bottom right cell reports an error it does not have
}

void TerminalRenderer::showCursor(bool visible) {
    if (cursorVisible_ == visible) return;
    curs_set(visible ? 1 : 0);
    cursorVisible_ = visible;
}

}  // namespace quorbit
