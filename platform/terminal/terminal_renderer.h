#pragma once
#include <array>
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
// The renderer keeps the frame it last handed to ncurses and hands over
// only the cells that changed since, looking only at the rows the screen
// model says changed: a key that moves the selection bar costs two rows, a
// frame without a change almost nothing. ncurses then sends only what
// differs from what the terminal shows. A resize, a hand-back or a notice in
// between make the next frame a whole one again.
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
    void drawBorder(int colour, int top, int left);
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

    // The frame as ncurses holds it, row by row, with the screen's revision
    // of each row when it was drawn; trusted only while frameKept_ is set.
    const Screen* keptScreen_ = nullptr;
    bool frameKept_ = false;
    std::array<std::array<FrameCell, FrameColumns>, FrameRows> keptCells_{};
    std::array<std::uint64_t, FrameRows> keptRowRevisions_{};
};

}  // namespace quorbit
