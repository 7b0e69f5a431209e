#pragma once
#include <string>

namespace quorbit {

class App;

// The pieces of screen every item of the header dialogue is asked with.

// Rows 9 to 19, blanked in the standard colours before each item.
void clearWorkArea(App& app);

// An entry field: `width` blanks in white on cyan at the row and column and
// a line typed into it in those colours; the colours are the standard ones
// again afterwards. The typing may run past the field, so callers check the
// length of what comes back; with a longest length it takes up to that many
// characters, the last column of the row included (see lineEntry).
std::string readEntryField(App& app, int row, int column, int width, int longest = 0);

}  // namespace quorbit
