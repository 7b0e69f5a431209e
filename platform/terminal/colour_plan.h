#pragma once

namespace quorbit {

// How the 16 DOS colours (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 white, 8-15 their bright twins, 14 being yellow) are shown on a
// terminal. Pure arithmetic, so it is tested without a terminal; the
// renderer turns it into colour pairs and attributes.
enum class ColourDepth {
    Sixteen,  // 16 colours and at least 241 pairs: every colour as it is
    Eight,    // 8 colours: bright text is bold, bright backgrounds their dim twin
    None,     // no colours: reverse video for anything on a coloured background
};

ColourDepth colourDepth(bool hasColours, int colours, int colourPairs);

// A terminal colour number (ANSI order: 0 black, 1 red, 2 green, 3 yellow,
// 4 blue, 5 magenta, 6 cyan, 7 white, +8 bright).
int terminalColour(int dosColour, ColourDepth depth);

struct PairColours {
    int foreground;
    int background;
    bool operator==(const PairColours&) const = default;
};

// The colour pairs the renderer defines at start: 1..definedPairs() (pair 0
// is the terminal's own default colours, which need not be white on black).
int definedPairs(ColourDepth depth, int colourPairs);
PairColours coloursOfPair(ColourDepth depth, int pair);

struct CellStyle {
    int pair = 0;
    bool bold = false;
    bool dim = false;
    bool reverse = false;
    // Text in its own background colour is invisible: the cell is drawn as a
    // blank, which lets 240 pairs cover all 256 combinations.
    bool hideGlyph = false;
    bool operator==(const CellStyle&) const = default;
};

CellStyle cellStyle(ColourDepth depth, int colourPairs, int foreground, int background);

}  // namespace quorbit
