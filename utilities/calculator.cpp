/*
 * Draws the calculator box and runs its key loop, leaving the arithmetic to CalculatorKeys. Each
 * key goes into press, which changes the display texts and returns an event; the loop acts on the
 * event and writes the texts over the box. An event that empties the calculator also has the whole
 * box drawn again.
 */
#include "utilities/calculator.h"

#include <array>
#include <string>

#include "shell/app.h"
#include "shell/box_lines.h"
#include "shell/console.h"
#include "shell/palette.h"
#include "utilities/data/calculator_keys.h"

namespace quorbit {
namespace {

constexpr int Left = 24;
// The sides stand at column 24 and at 24 + 31 + 1 = 56, which leaves columns 25 to 55 for the
// contents.
constexpr int Inside = 31;  // columns between the sides
constexpr int PromptRow = 19;
constexpr int PromptColumn = 27;
constexpr int EntryColumn = 43;
constexpr int ResultRow = 8;
constexpr int ResultColumn = 38;
constexpr int MessageRow = 23;
constexpr int MessageColumn = 20;

constexpr std::array<PlacedText, 9> Labels{{
    {6, 36, "CALCULATOR"},
    {8, 27, "RESULT"},
    {10, 27, "E (MC)     [7]   [8]   [9]"},
    {11, 27, "R (MR)     [4]   [5]   [6]"},
    {12, 28, "          [1]   [2]   [3]"},
    {13, 27, "MEMORY     [0]   [.]   [=]"},
    {15, 27, "S (M-)     [+]   [-]   [*]"},
    {16, 27, "A (M+)     [/]   [^]   [C]"},
    {17, 50, "[X]"},
}};

void drawSides(App& app, int row) {
    writeAt(app, row, Left, std::string(1, SingleSide));
    writeAt(app, row, Left + Inside + 1, std::string(1, SingleSide));
}

void drawCalculator(App& app) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.setBorder(palette::StandardBorder);
    screen.clear();
    writeAt(app, 5, Left, ruleLine(SingleTop, Inside));
    for (const int row : {6, 8, 19}) drawSides(app, row);
    for (const int row : {7, 9}) writeAt(app, row, Left, ruleLine(TitleSeparator, Inside));
    for (int row = 10; row <= 17; ++row) drawSides(app, row);
    writeAt(app, 18, Left, ruleLine(SingleSeparator, Inside));
    writeAt(app, 20, Left, ruleLine(SingleBottom, Inside));
    writeAll(app, Labels);
}

void writeHint(App& app) {
    Screen& screen = app.screen();
    screen.setColours(palette::Prompt);
    writeAt(app, 24, 30, " C - CLEAR   X - EXIT ");
    screen.setColours(palette::Standard);
}

// The display lines as the calculator holds them now.
void showDisplay(App& app, const CalculatorDisplay& display) {
    // The hint goes first because it ends by setting the standard colours, in which the lines
    // below are written.
    writeHint(app);
    writeAt(app, MessageRow, 9, std::string(64, ' '));
    if (!display.message.empty()) writeAt(app, MessageRow, MessageColumn, display.message);
    writeAt(app, PromptRow, PromptColumn, display.prompt);
    std::string entry = display.entry;
    // Blanks up to the full 13 characters wipe what a longer entry left behind: after "125" and
    // "+" the entry is empty and the digits vanish. The field runs from column 43 to 55, just
    // short of the right side.
    entry.resize(CalculatorEntryLength, ' ');
    writeAt(app, PromptRow, EntryColumn, entry);
    // An empty result is skipped, not blanked, so the old figure goes only when the box is drawn
    // anew.
    if (!display.result.empty()) writeAt(app, ResultRow, ResultColumn, display.result);
}

// An extended key is no calculator key; it is refused like any other.
unsigned char keyCode(Key key) { return key.isExtended() ? 0 : key.code; }

// The messages after which the calculator is drawn anew, each shown over
// the calculator as it was until it has been seen.
void showRefusal(App& app, CalculatorEvent event) {
    switch (event) {
        case CalculatorEvent::TooManyDigits:
            bell(app);
            writeAt(app, MessageRow, 9, std::string(64, ' '));
            writeAt(app, MessageRow + 1, 1, "TOO MANY DIGITS");
            pause(app, 2);
            return;
        case CalculatorEvent::DivisionByZero:
            bell(app);
            app.screen().locate(MessageRow, 25);
            // The entry serves only as a wait for Enter; its value is dropped.
            numberEntry(app, "DIVISION BY ZERO - PRESS ENTER", true);
            return;
        case CalculatorEvent::ExceedsCapacity:
            bell(app);
            writeAt(app, 17, 1, "EXCEEDS CAPACITY");
            writeAt(app, 18, 1, "PRESS ANY KEY TO CLEAR");
            waitForAnyKey(app);
            return;
        // Cleared comes here as well: "C" has no message and goes straight to the new drawing.
        default: return;
    }
}

// With these events CalculatorKeys has emptied its display texts, the result among them. An event
// that does so must be listed here, or the old result would stay on the screen.
bool drawsAnew(CalculatorEvent event) {
    return event == CalculatorEvent::TooManyDigits || event == CalculatorEvent::DivisionByZero ||
           event == CalculatorEvent::ExceedsCapacity || event == CalculatorEvent::Cleared;
}

}  // namespace

void calculatorScreen(App& app) {
    Screen& screen = app.screen();
    screen.resetTextWindow();
    app.hotKeys.disarm(1);
    screen.showCursor(false);
    drawCalculator(app);
    CalculatorKeys calculator;
    showDisplay(app, calculator.display());
    for (;;) {
        const CalculatorEvent event = calculator.press(keyCode(readKey(app)));
        // Leaving comes before any drawing, since the screen is cleared right after the loop.
        if (event == CalculatorEvent::Leave) break;
        if (drawsAnew(event)) {
            // The calculator's state is already emptied by now, but the screen still shows the old
            // figures; drawing first would wipe them before the message is read.
            showRefusal(app, event);
            drawCalculator(app);
        }
        showDisplay(app, calculator.display());
        if (event == CalculatorEvent::Refused || event == CalculatorEvent::NotAnOperator) bell(app);
        // The pause follows showDisplay, so the message is already on the screen while it lasts.
        if (event == CalculatorEvent::MemoryErased) pause(app, 1);
    }
    screen.clear();
    app.hotKeys.enable(1);
}

}  // namespace quorbit
