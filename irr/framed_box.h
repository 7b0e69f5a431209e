#pragma once
#include <initializer_list>
#include <string_view>

namespace quorbit {

class App;

// The boxes of the rate of return screens: from the row and column, in the
// current colours, each line a blank, the border, the text, the border and
// a blank, between a top and a bottom rule of the texts' width (single
// lines of code page 437). The cursor ends on the row below the box.
void drawFramedBox(App& app, int row, int column, std::initializer_list<std::string_view> lines);

}  // namespace quorbit
