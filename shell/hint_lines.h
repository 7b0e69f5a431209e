#pragma once
#include <string_view>

namespace quorbit {

class App;

// The hot-key hint line of the introductory menu (row 20).
void writeIntroductoryHintLine(App& app);
// The F1 help box of the introductory menu (rows 21 to 25).
void writeF1HelpBox(App& app);
// The hot-key hint line of the account master menu (row 24).
void writeAccountMasterHintLine(App& app);
// "YOU ARE IN THE ACCOUNT OF -- " and the account name, in the standard colours.
void writeAccountStatusLine(App& app, int row, int column);

}  // namespace quorbit
