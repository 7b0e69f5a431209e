#pragma once
#include <cstdint>
#include <optional>

#include "platform/screen.h"
#include "platform/terminal/colour_plan.h"
#include "platform/terminal/frame.h"

namespace quorbit {

// Draws the screen model on the current ncurses screen: the 80 x 25 frame
// centred, the border colour all around it, the cursor where the model has
// it, the bell when the model rang it. A terminal smaller than 80 x 25 gets
// a notice instead until it is made larger.
//
// Every present() writes the whole frame into ncurses' window and leaves it
// to ncurses to send only what differs from what the terminal shows.
class TerminalRenderer {
public:
    static constexpr const char* TooSmallNotice = "Enlarge the window to at least 80 x 25";

    // ncurses must be initialised (newterm) before.
    TerminalRenderer();

    // Draws the screen unless neither it nor the terminal size changed
    // since the last call.
    void present(const Screen& screen);
    // What the terminal shows is unknown (another program had it): the next
    // present() repaints every cell.
    void invalidate() { invalid_ = true; }

private:
    void drawNotice();
    void drawBorder(int colour);
    void drawFrame(const Screen& screen, int top, int left);
    void putCell(int y, int x, const FrameCell& cell);
    void showCursor(bool visible);

    ColourDepth depth_;
    int colourPairs_;
    bool invalid_ = true;
    std::uint64_t revision_ = 0;
    unsigned bells_ = 0;
    int lines_ = 0;
    int columns_ = 0;
    int border_ = -1;  // the colour around the frame; -1 when not drawn
    std::optional<bool> cursorVisible_;
};

}  // namespace quorbit
