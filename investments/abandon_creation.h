#pragma once
#include <string>

namespace quorbit {

class App;

// A new investment is either finished (its header and at least one
// transaction) or not there at all. While it is being created, every way
// out by a function key takes the half-made investment away: its file is
// deleted and its number freed, so no reader ever meets a header that lacks
// records and no number stays used by nothing.

// Arms F1 to abandon the creation: close everything, erase the investment
// named by the shared investment file name (none while it is empty), and
// go back to the account master menu.
void armAbandonCreation(App& app);

// Wraps the escape actions armed on F3, F4 and F7 (note pad, investment
// list, calculator) so that they first erase the new investment when it
// still holds no transaction, then go where they always go.
void armEscapesThatEraseHalfMadeInvestment(App& app, const std::string& fileName);

// Erases the new investment: its file, its number and the ticker it put
// into the register.
void eraseNewInvestment(App& app, const std::string& fileName);

}  // namespace quorbit
