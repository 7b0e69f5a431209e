#pragma once
#include <cstdint>
#include <string>

#include "platform/screen.h"

namespace quorbit {

// The pixel layer of a graphics mode as code page 437 block characters, for
// a copy of the screen in characters alone (a printer has no pixel layer).
// Each text cell covers 8 x 8 pixels; the quarters of it that are at least
// half lit choose the block: both halves lit full (219), only the lower or
// upper half (220, 223), only the left or right half (221, 222). A bar of
// pixels across the cell's lower half, as the risk chart draws them, is the
// lower half block its two-colour form prints.
std::uint8_t pixelBlock(const Screen& screen, int row, int column);

// The row's text (all 80 columns), with each blank cell of a graphics mode
// showing the block of its pixels.
std::string rowTextWithPixels(const Screen& screen, int row);

}  // namespace quorbit
