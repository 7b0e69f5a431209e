#pragma once
#include <string_view>

namespace quorbit {

class App;

// The questions of the transaction screens are asked at row 10 and answered
// below it; the rows above hold the record table and stay put.

inline constexpr int PromptRow = 10;
inline constexpr int PromptColumn = 10;

// Blanks the rows where the questions and their refusals were written.
void clearPromptArea(App& app);

// Reads a number at the row and column with the ordinary numeric entry
// (anything but a number gets "?Redo from start" and the prompt again; an
// empty answer is 0). Only the rows below the table scroll meanwhile.
double askNumber(App& app, std::string_view prompt, int row = PromptRow, int column = PromptColumn);

}  // namespace quorbit
