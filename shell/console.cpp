/*
 * Turns key presses into the single keys, typed lines and numbers the screens ask for, and places
 * text on the screen. Keys come from app.io.keyboard: readKey acts on an armed function key at
 * once, while lineEntry holds it back until Enter. lineEntry hands the other keys to an EditLine,
 * which keeps the text and its echo in step, and numberEntry repeats lineEntry until parseNumber
 * accepts the result.
 */
#include "shell/console.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "shell/app.h"

namespace quorbit {
namespace {

// Runs an armed function key's action. Escape actions do not return.
void act(App& app, const HotKeyAction& action) {
    ScreenFn run = action.run;  // the action may re-arm the key it came from
    if (action.kind == HotKeyAction::Kind::Escape) goTo(std::move(run));
    run(app);
}

bool isTypable(Key k) { return !k.isExtended() && k.code >= 32 && k.code != 127; }

// The text being typed, echoed on one row of the screen.
class EditLine {
public:
    // `room` columns to show the text in; up to `maxLength` characters.
    EditLine(Screen& screen, int room, int maxLength)
        : screen_(screen),
          row_(screen.cursorRow()),
          column_(screen.cursorColumn()),
          room_(room),
          max_(maxLength) {}

    // Returns false when the key cannot be taken (the caller rings the bell).
    bool apply(Key k) {
        if (isTypable(k)) {
            // A refused key returns before redraw, so text and cursor stay as they are. Typing
            // inserts at the cursor: with AC and at_ 1, B gives ABC and at_ 2.
            if (static_cast<int>(text_.size()) >= max_) return false;
            text_.insert(text_.begin() + static_cast<std::ptrdiff_t>(at_), static_cast<char>(k.code));
            ++at_;
        } else if (k == Key::ordinary(keycode::Backspace)) {
            if (at_ == 0) return false;
            text_.erase(--at_, 1);
        } else if (k == Key::ordinary(keycode::Escape)) {
            text_.clear();
            at_ = 0;
        } else if (k == Key::extended(scan::Left)) {
            if (at_ == 0) return false;
            --at_;
        } else if (k == Key::extended(scan::Right)) {
            if (at_ == text_.size()) return false;
            ++at_;
        } else if (k == Key::extended(scan::Home)) {
            at_ = 0;
        } else if (k == Key::extended(scan::End)) {
            at_ = text_.size();
        } else if (k == Key::extended(scan::Del)) {
            if (at_ == text_.size()) return false;
            text_.erase(at_, 1);
        } else {
            return true;  // other keys are ignored quietly
        }
        redraw();
        return true;
    }

    void finish() {
        // The cursor may have been left inside the text, so it goes behind the last character
        // shown before the row is ended.
        screen_.locate(row_, column_ + static_cast<int>(shown_));
        screen_.newLine();
    }

    const std::string& text() const { return text_; }

private:
    // A text longer than the room shows the part that holds the cursor.
    void redraw() {
        // Keeps at_ between first_ and first_ + room, so the cursor may stand one column behind
        // the text shown. With room 10 and 12 characters typed, first_ becomes 2 and characters 2
        // to 11 show, counted from 0.
        const auto room = static_cast<std::size_t>(room_);
        if (at_ < first_) first_ = at_;
        if (at_ > first_ + room) first_ = at_ - room;
        if (text_.size() <= room) first_ = 0;
        const std::string visible = text_.substr(first_, room);
        screen_.locate(row_, column_);
        screen_.write(visible);
        // The row is overwritten, not cleared: blanks must cover what a longer echo left behind.
        if (shown_ > visible.size()) screen_.write(std::string(shown_ - visible.size(), ' '));
        shown_ = visible.size();
        screen_.locate(row_, column_ + static_cast<int>(at_ - first_));
    }

    Screen& screen_;
    int row_;
    int column_;
    int room_;
    int max_;
    std::string text_;
    std::size_t at_ = 0;
    std::size_t first_ = 0;  // the first character shown
    std::size_t shown_ = 0;
};

}  // namespace

// A function key without an active action is returned like any other key, so callers must expect
// it.
Key readKey(App& app, const std::function<void()>& afterPopUp) {
    for (;;) {
        const Key k = app.io.keyboard.next();
        if (const HotKeyAction* action = app.hotKeys.active(k)) {
            act(app, *action);
            if (afterPopUp) afterPopUp();
            continue;
        }
        return k;
    }
}

void waitForAnyKey(App& app) { readKey(app); }

std::string lineEntry(App& app, std::string_view prompt, bool questionMark, int longest) {
    Screen& screen = app.screen();
    screen.print(prompt);
    if (questionMark) screen.print("? ");
    if (screen.cursorColumn() > screen.textColumns()) screen.newLine();
    const int toRowEnd = screen.textColumns() - screen.cursorColumn();
    // With 80 columns and the cursor at 71, toRowEnd is 9: no limit gives 9 columns, a longest of
    // 10 gives 10, and a longest of 11 shows 9 columns of a text of up to 11.
    const int width = longest > 0 && longest <= toRowEnd + 1 ? longest : std::max(1, toRowEnd);
    EditLine line(screen, width, longest > 0 ? longest : width);
    int noted = 0;  // the function key to act on after Enter
    screen.showCursor(true);
    for (;;) {
        const Key k = app.io.keyboard.next();
        if (k == Key::ordinary(keycode::Enter)) break;
        if (const int f = functionKeyNumber(k)) {
            // The last armed key pressed wins. Function keys never reach the line and ring no
            // bell.
            if (app.hotKeys.active(f)) noted = f;
            continue;
        }
        if (!line.apply(k)) screen.bell();
    }
    line.finish();
    // An escape action leaves from here and the typed text is dropped; after a pop-up action the
    // text still goes to the caller.
    if (noted != 0)
        if (const HotKeyAction* action = app.hotKeys.active(noted)) act(app, *action);
    return line.text();
}

// Walks the text once: blanks, sign, digits with an optional point, exponent, blanks. Anything
// left over, such as the 2 in "1 2", makes it no number.
std::optional<double> parseNumber(std::string_view text) {
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    skipBlanks();
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    int digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        number += text[i++], ++digits;
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            number += text[i++], ++digits;
    }
    // D marks an exponent as E does, but strtod does not know it, so both are copied as e: 1.5D3
    // becomes 1.5e3, which is 1500. A letter without digits after it, as in 1E, is refused.
    if (digits > 0 && i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        int expDigits = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
            exponent += text[j++], ++expDigits;
        if (expDigits == 0) return std::nullopt;
        number += exponent;
        i = j;
    }
    skipBlanks();
    if (i != text.size()) return std::nullopt;
    // A sign or a point alone has left something in number and is refused.
    if (digits == 0) {
        if (number.empty()) return 0.0;  // an empty line is 0
        return std::nullopt;
    }
    // 1e400 becomes infinity here, while 1e39 is finite as a double but too large for a float;
    // both are refused.
    const double value = std::strtod(number.c_str(), nullptr);
    // The program keeps its amounts in single precision; what does not fit
    // there is no number it can hold.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return value;
}

double numberEntry(App& app, std::string_view prompt, bool questionMark) {
    for (;;) {
        const std::string text = lineEntry(app, prompt, questionMark);
        if (const auto value = parseNumber(text)) return *value;
        app.screen().printLine("?Redo from start");
    }
}

void pause(App& app, double seconds) { app.io.clock.pause(seconds, app.io.keyboard); }

void showNow(App& app) {
    // The terminal's keyboard shows the screen before it looks for a key.
    if (const std::optional<Key> key = app.io.keyboard.read(0)) app.io.keyboard.pushBack(*key);
}

void bell(App& app) { app.screen().bell(); }

void writeAt(App& app, int row, int column, std::string_view text) {
    app.screen().locate(row, column);
    app.screen().write(text);
}

void writeAll(App& app, std::span<const PlacedText> texts) {
    for (const PlacedText& t : texts) writeAt(app, t.row, t.column, t.text);
}

}  // namespace quorbit
