#include "platform/terminal/colour_plan.h"

#include <array>

namespace quorbit {
namespace {

// DOS numbers blue 1 and red 4 (and cyan 3, brown 6) the other way round.
constexpr std::array<int, 8> ansiOfDos = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int SixteenPairs = 16 * 15;  // every foreground except the background itself
constexpr int EightPairs = 8 * 8;      // bold text may share its background's dim colour

// Any foreground other than the background will do for a hidden glyph.
int visibleOn(int background) { return background == 0 ? 7 : 0; }

CellStyle sixteenColourStyle(int fg, int bg) {
    CellStyle style;
    style.hideGlyph = fg == bg;
    if (style.hideGlyph) fg = visibleOn(bg);
    style.pair = 1 + bg * 15 + (fg < bg ? fg : fg - 1);
    return style;
}

CellStyle eightColourStyle(int colourPairs, int fg, int bg) {
    CellStyle style;
    style.hideGlyph = fg == bg;
    if (style.hideGlyph) fg = visibleOn(bg);
    const int f = fg & 7, b = bg & 7;
    style.bold = (fg & 8) != 0;
    // Numbered so that dark grey on black comes last: with the usual 64
    // pairs (63 usable) it is the one left out and becomes dim white.
    style.pair = 1 + (b * 8 + f + EightPairs - 1) % EightPairs;
    if (style.pair >= colourPairs) {
        const bool hidden = style.hideGlyph;
        style = eightColourStyle(colourPairs, 7, 0);
        style.dim = true;
        style.hideGlyph = hidden;
    }
    return style;
}

}  // namespace

ColourDepth colourDepth(bool hasColours, int colours, int colourPairs) {
    if (!hasColours) return ColourDepth::None;
    if (colours >= 16 && colourPairs > SixteenPairs) return ColourDepth::Sixteen;
    if (colours >= 8 && colourPairs >= EightPairs) return ColourDepth::Eight;
    return ColourDepth::None;
}

int terminalColour(int dosColour, ColourDepth depth) {
    const int dim = ansiOfDos[dosColour & 7];
    return depth == ColourDepth::Sixteen ? dim + (dosColour & 8) : dim;
}

int definedPairs(ColourDepth depth, int colourPairs) {
    switch (depth) {
        case ColourDepth::Sixteen: return SixteenPairs;
        case ColourDepth::Eight: return colourPairs > EightPairs ? EightPairs : colourPairs - 1;
        case ColourDepth::None: return 0;
    }
    return 0;
}

PairColours coloursOfPair(ColourDepth depth, int pair) {
    if (depth == ColourDepth::Sixteen) {
        const int bg = (pair - 1) / 15, k = (pair - 1) % 15;
        const int fg = k < bg ? k : k + 1;
        return {terminalColour(fg, depth), terminalColour(bg, depth)};
    }
    const int index = pair % EightPairs;
    return {terminalColour(index % 8, depth), terminalColour(index / 8, depth)};
}

CellStyle cellStyle(ColourDepth depth, int colourPairs, int foreground, int background) {
    const int fg = foreground & 15, bg = background & 15;
    switch (depth) {
        case ColourDepth::Sixteen: return sixteenColourStyle(fg, bg);
        case ColourDepth::Eight: return eightColourStyle(colourPairs, fg, bg);
        case ColourDepth::None: break;
    }
    CellStyle style;
    style.hideGlyph = fg == bg;
    style.bold = (fg & 8) != 0;
    style.reverse = bg != 0;
    return style;
}

}  // namespace quorbit
