/*
 * Draws a menu from its data and moves a selection bar over it until a line is chosen. showMenu
 * owns the loop: it takes keys from readKey, finds the next line with the helper functions and has
 * MenuView repaint the old and the new line. The caller's choice string carries the starting key
 * in and the chosen key out.
 */
#include "shell/menu_engine.h"

#include <optional>
#include <stdexcept>
#include <string_view>

#include "core/text.h"
#include "shell/app.h"
#include "shell/box_lines.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

// The key typed, as the menu keys are written.
char upperCaseKey(std::uint8_t code) {
    const auto typed = static_cast<char>(code);
    return upperCase(std::string_view(&typed, 1)).front();
}

// The menu on the screen: draws its box, its lines and the selection bar.
// Lines are counted from 0 here.
class MenuView {
public:
    // Header and lines are kept as references, so the menu must outlive the view. The width leaves
    // out both sides: columns 10 and 50 give 39.
    MenuView(Screen& screen, const Menu& menu)
        : screen_(screen),
          header_(menu.header),
          lines_(menu.lines),
          width_(header_.rightColumn - header_.leftColumn - 1) {}

    void drawAll() {
        screen_.resetTextWindow();
        screen_.showCursor(false);
        textColours();
        const int top = header_.topRow;
        const int count = static_cast<int>(lines_.size());
        drawBoxRow(top, SingleTop);
        // With topRow 5 and 4 lines, the title is on row 6, the separator on 7, the lines on 8 to
        // 11 and the bottom on 12. The sides are drawn through row 7 first, so the separator must
        // come after them.
        for (int row = top + 1; row <= top + count + 2; ++row) drawBoxRow(row, {SingleSide, ' ', SingleSide});
        drawBoxRow(top + count + 3, SingleBottom);
        drawBoxRow(top + 2, TitleSeparator);

        const std::string title = withoutTrailingBlanks(header_.title);
        const int titleLength = static_cast<int>(title.size());
        writeAt(top + 1, (header_.leftColumn + header_.rightColumn - titleLength) / 2, title);

        for (int i = 0; i < count; ++i) drawLine(i);
    }

    // The line in its ordinary colours, its key character marked.
    void drawLine(int i) {
        const MenuLine& line = lines_[i];
        const std::string text = withoutTrailingBlanks(line.text);
        textColours();
        writeAt(rowOf(i), textColumn(), text);
        // A text that starts with a blank gets no marked key. Otherwise position 1 falls on the
        // first character, at leftColumn + 3.
        if (line.blank() || text.empty() || text.front() == ' ') return;
        highlightColours();
        writeAt(rowOf(i), header_.leftColumn + 2 + line.keyPosition, std::string_view(&line.key, 1));
    }

    void drawBar(int i) {
        highlightColours();
        writeAt(rowOf(i), textColumn(), withoutTrailingBlanks(lines_[i].text));
    }

private:
    int rowOf(int i) const { return header_.topRow + 3 + i; }
    int textColumn() const { return header_.leftColumn + 3; }
    void textColours() { screen_.setColours(header_.textColour, header_.backgroundColour); }
    void highlightColours() {
        screen_.setColours(header_.highlightTextColour, header_.highlightBackgroundColour);
    }

    void drawBoxRow(int row, const RuleStyle& style) {
        writeAt(row, header_.leftColumn, ruleLine(style, width_));
    }

    void writeAt(int row, int column, std::string_view text) {
        screen_.locate(row, column);
        screen_.write(text);
    }

    Screen& screen_;
    const MenuHeader& header_;
    const std::vector<MenuLine>& lines_;
    int width_;
};

// The bar starts on the last line unless the choice names an earlier one.
int startingLine(const std::vector<MenuLine>& lines, const std::string& choice) {
    // The whole choice must equal the key, so an empty or longer string gives the last line.
    const int last = static_cast<int>(lines.size()) - 1;
    for (int i = 0; i < last; ++i)
        if (!lines[i].blank() && choice == std::string_view(&lines[i].key, 1)) return i;
    return last;
}

int lineAbove(const std::vector<MenuLine>& lines, int current) {
    const int last = static_cast<int>(lines.size()) - 1;
    int i = current == 0 ? last : current - 1;
    while (lines[i].blank() && i != 0) --i;
    return i;
}

// The mirror of lineAbove: it stops at the last line, which should not be blank either.
int lineBelow(const std::vector<MenuLine>& lines, int current) {
    const int last = static_cast<int>(lines.size()) - 1;
    int i = current == last ? 0 : current + 1;
    while (lines[i].blank() && i != last) ++i;
    return i;
}

std::optional<int> lineWithKey(const std::vector<MenuLine>& lines, char key) {
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        if (!lines[i].blank() && lines[i].key == key) return i;
    return std::nullopt;
}

}  // namespace

void showMenu(App& app, const Menu& menu, std::string& choice) {
    const std::vector<MenuLine>& lines = menu.lines;
    // A menu without lines could never be left; the catalogue has none.
    if (lines.empty()) throw std::logic_error("a menu without lines");

    MenuView view(app.screen(), menu);
    view.drawAll();
    int current = startingLine(lines, choice);
    // Emptied only after startingLine has read it, since an empty choice keeps the loop below
    // running.
    choice.clear();
    view.drawBar(current);
    // Captures current by reference, so the bar comes back on the line it has reached by then.
    const auto redrawAfterPopUp = [&] {
        view.drawAll();
        view.drawBar(current);
    };

    while (choice.empty()) {
        const Key key = readKey(app, redrawAfterPopUp);
        // Takes the bar off the old line before current changes; the drawBar at the end of the
        // loop puts it on the new one, or back after a bell.
        view.drawLine(current);
        if (key.isExtended()) {
            if (key.scan == scan::Up)
                current = lineAbove(lines, current);
            else if (key.scan == scan::Down)
                current = lineBelow(lines, current);
            else
                bell(app);
        } else if (key.code == keycode::Enter) {
            choice.assign(1, lines[current].key);
        } else if (const auto found = lineWithKey(lines, upperCaseKey(key.code))) {
            // A menu key chooses at once, without Enter; the bar still moves so that the screen
            // shows the choice.
            current = *found;
            choice.assign(1, lines[current].key);
        } else {
            bell(app);
        }
        view.drawBar(current);
    }
    app.screen().setColours(palette::AfterMenu);
}

}  // namespace quorbit
