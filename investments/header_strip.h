#pragma once
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace quorbit {

class App;
class InvestmentFile;

// Rows 1 to 4 of the header dialogue: what has been entered of the header
// so far, kept in view while the other items are asked. Each piece is drawn
// over what the previous answer left there, in the standard colours.

// Row 1: the investment name, today's date and the file name.
void drawIssueRow(App& app, std::string_view name, std::string_view fileName);
// Row 2, from column 1: the owner.
void drawHeldBy(App& app, std::string_view heldBy);
// Row 2, from column 34: the risk code.
void drawRiskCode(App& app, std::string_view riskCode);
// Row 2, from column 46: the ticker.
void drawTicker(App& app, std::string_view ticker);
// Row 2, from column 66: "YES" for the flag "Y", "NO" for anything else.
void drawReinvestment(App& app, std::string_view flag);
// Row 3 (first = true) or row 4: a comment.
void drawComment(App& app, bool first, std::string_view comment);

// The whole strip again from the file, after a help screen has used the
// screen: every item whose record has been written.
void drawHeaderStrip(App& app, const InvestmentFile& file, std::string_view fileName);

}  // namespace quorbit
