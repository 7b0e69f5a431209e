#pragma once
#include <string>

namespace quorbit {

class App;

// Reads a password of up to 8 characters, one key at a time. A key with a
// code below 20 (Enter, Backspace, Tab, an extended key) ends the entry,
// and so does the eighth character. Each character taken is shown at the
// row, from the column after the given one: as a "*" when masked, itself
// otherwise. An armed function key acts at once. Returns the text in upper
// case.
std::string passwordEntry(App& app, int row, int columnBefore, bool masked);

}  // namespace quorbit
