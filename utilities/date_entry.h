#pragma once
#include <string>

namespace quorbit {

class App;

// The one dialogue through which every date is typed. It shows the formats
// of the installed date style, asks until a valid date is typed and leaves
// the eight-character date in the caller's text. On the transaction screens
// (mode codes 2, 3, 4 and 23) it asks at the screen's prompt line and
// echoes the date in the record line's date field. Function keys armed by
// the calling screen keep working while it waits.
void enterDate(App& app, std::string& date);

// True for the mode codes of the transaction entry screens.
bool isTransactionMode(float modeCode);

}  // namespace quorbit
