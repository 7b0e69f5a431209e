#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/key.h"

namespace quorbit {

class App;

// The screen conventions every screen follows.

// Waits for one key, not echoed. An armed function key acts at once: an
// escape action leaves for its screen, a pop-up action runs and the wait
// goes on. A screen that the pop-up draws over passes afterPopUp to draw
// itself again before the wait goes on.
Key readKey(App& app, const std::function<void()>& afterPopUp = {});
// readKey with the key thrown away.
void waitForAnyKey(App& app);

// Writes the prompt at the cursor (and "? " when asked), then reads a line
// with echo and the usual editing keys until Enter; the cursor then moves to
// the start of the next row. An armed function key pressed meanwhile is
// noted and acts once Enter has been pressed, before the text is returned.
// The line may not run past the end of the row it starts on: by default it
// stops one column short of it. With a longest length it takes up to that
// many characters: the last column of the row included when that is enough,
// and when it is not, the row shows the part around the cursor. So an
// answer one longer than a screen allows (or a pasted paragraph) can be
// typed and refused with the screen's own message.
std::string lineEntry(App& app, std::string_view prompt, bool questionMark = false, int longest = 0);
// The longest answer a line entry takes when a screen counts or names the
// length of what was typed: a whole line of the old keyboard buffer, so the
// count of characters too many is the count the user typed.
inline constexpr int LongestTypedLine = 255;
// A line entry into a number: anything that is not a decimal number gets
// the line "?Redo from start" and the prompt again; an empty line is 0.
double numberEntry(App& app, std::string_view prompt, bool questionMark = false);
// The number a line entry would accept, or nothing.
std::optional<double> parseNumber(std::string_view text);

// A wait of some seconds that a key press ends early.
void pause(App& app, double seconds);
// Puts what is drawn on the terminal now, before work that reads no key for
// a while (answers from the network), so the screen says what is going on;
// a key typed meanwhile stays for whatever reads next.
void showNow(App& app);
void bell(App& app);

// Writes a text at a row and column of the screen.
void writeAt(App& app, int row, int column, std::string_view text);

// A text with its place on the screen, for the fixed texts of a screen
// kept as a table.
struct PlacedText {
    int row;
    int column;
    std::string_view text;
};
void writeAll(App& app, std::span<const PlacedText> texts);

}  // namespace quorbit
