#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quorbit {

class App;

// What every screen of the supplementary program shares: the standard
// colours, a title on row 2, prompts in the prompt colours, the messages.

// Clears the screen in the standard colours and writes the title centred
// on row 2 with a line under it.
void beginToolScreen(App& app, std::string_view title);
// A line entry at the row, column 5, in the prompt colours.
std::string askLine(App& app, int row, std::string_view prompt);
// "text (Y OR N)" at the row; true for Y.
bool askYesOrNo(App& app, int row, std::string_view question);
// Writes the lines from the row down in the standard colours, cut to the
// screen's width; after every page of them (to row 21) the listing stops
// for a key.
void showLines(App& app, int firstRow, const std::vector<std::string>& lines);
// A message in capitals at row 23 after the bell, then "PRESS ENTER" at
// row 24.
void toolMessage(App& app, std::string_view message);
// "PRESS ENTER" at row 24 and the wait for it.
void waitForEnter(App& app);
// A screen that shows what an account holds opens as the account does: for
// an account with a password, "PASSWORD OF THE ACCOUNT? " at the row, typed
// out of sight. True when the account has none or the typed one (or the
// master password) opens it.
bool accountOpens(App& app, long accountNumber, int row);

}  // namespace quorbit
