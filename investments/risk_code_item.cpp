/*
 * Asks for the risk code in a loop that ends when an answer is accepted. The answer typed into the
 * field is sorted by classifyRiskCodeAnswer into a code, one of two help requests or an error. The
 * help screens take the whole screen, so the guide is drawn again after them, while an error
 * touches just its own row and leaves the guide standing.
 */
#include "investments/risk_code_item.h"

#include <array>
#include <string_view>

#include "investments/data/risk_code.h"
#include "investments/header_entry_screen.h"
#include "investments/header_help_screens.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

constexpr std::array<PlacedText, 7> AllocationGuide{{
    {16, 28, "ASSET ALLOCATION SYMBOLS"},
    {17, 16, " ENTER THE RISK FACTOR THEN OPTIONALLY ENTER A /"},
    {18, 11, "FOLLOWED BY THE ASSET SYMBOL - i.e. 4/G. THEN PRESS ENTER."},
    {19, 9, " ENTERING AS 41G INSTEAD OF 4/G ASSIGNS IT TO SUBPORTFOLIO 1."},
    {20, 10, "-------------------------------------------------------------"},
    {22, 10, "  M       B       I       L       G       T       S       D"},
    {23, 10, "M/MKT   BONDS   INCOME  LT/GR  GRTH/INC INT'L   SECTOR   GOLD"},
}};
// The guide is cleared from here once a code is accepted.
constexpr int GuideFirstRow = 17;
constexpr int GuideLastRow = 23;
// Columns 10 to 70. The text on row 19 starts at column 9, but with a blank, so nothing visible is
// missed.
constexpr int GuideColumn = 10;
constexpr int GuideWidth = 61;

// Between the entry field on row 13 and the guide from row 16, so that wiping the full row harms
// neither.
constexpr int ErrorRow = 14;

void showGuide(App& app) {
    clearWorkArea(app);
    writeAll(app, AllocationGuide);
}

// Drawn anew for each attempt. The field takes three characters, enough for 4/G or 41G, and H and
// P are typed into it as well.
std::string askRiskCode(App& app) {
    Screen& screen = app.screen();
    screen.setColours(palette::HelpHint);
    writeAt(app, 9, 11, " PRESS H FOR RISK FACTOR HELP, P FOR SUBPORTFOLIO CODE HELP");
    screen.setColours(palette::Standard);
    writeAt(app, 12, 8, " ENTER RISK FACTOR, PORTFOLIO CODE & ALLOCATION SYMBOL (e.g. 4/G) ");
    return readEntryField(app, 13, 38, 3);
}

void refuse(App& app) {
    app.screen().locate(ErrorRow, 1);
    bell(app);
    app.screen().write("INPUT ERROR");
    pause(app, 2);
    writeAt(app, ErrorRow, 1, std::string(Screen::Columns, ' '));
}

}  // namespace

std::string enterRiskCode(App& app, const InvestmentFile& file) {
    showGuide(app);
    for (;;) {
        const RiskCodeEntry entry = classifyRiskCodeAnswer(askRiskCode(app));
        switch (entry.answer) {
            case RiskCodeAnswer::Accepted:
                // The guide's heading on row 16 and the question itself stay; startSubportfolio
                // blanks them when it needs those rows.
                for (int row = GuideFirstRow; row <= GuideLastRow; ++row)
                    writeAt(app, row, GuideColumn, std::string(GuideWidth, ' '));
                return entry.code;
            case RiskCodeAnswer::RiskFactorHelp:
                showRiskFactorHelp(app, file);
                showGuide(app);
                break;
            case RiskCodeAnswer::SubportfolioHelp:
                showSubportfolioCodeHelp(app, file);
                showGuide(app);
                break;
            case RiskCodeAnswer::InputError: refuse(app); break;
        }
    }
}

}  // namespace quorbit
