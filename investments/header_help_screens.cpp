#include "investments/header_help_screens.h"

#include <array>
#include <string>
#include <string_view>

#include "investments/data/investment_file.h"
#include "investments/data/subportfolio_list.h"
#include "investments/header_strip.h"
#include "investments/subportfolio_display.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

constexpr char Rule = '\xC4';

// One row of the pyramid: a text, or (when it is empty) a rule of `rule`
// line characters.
struct PyramidRow {
    int column;
    std::string_view text;
    int rule = 0;
};

// From row 2 down: each risk factor under its rule, widening to the bottom.
constexpr std::array<PyramidRow, 22> RiskPyramid{{
    {37, "", 5},
    {30, "7     FUTURES"},
    {35, "CONTRACTS"},
    {31, "", 17},
    {26, "6    SPECULATIVE BONDS"},
    {30, "STOCKS-COLLECTIBLES"},
    {27, "", 25},
    {22, "5      LIMITED PARTNERSHIPS"},
    {27, "REAL ESTATE-PUTS & CALLS"},
    {23, "", 33},
    {19, "4          GROWTH MUTUAL FUNDS"},
    {28, "BLUE CHIP COMMON STOCKS"},
    {20, "", 40},
    {16, "3            BALANCED MUTUAL FUNDS"},
    {20, "HI GRADE PREFERRED STOCKS & CONVERTIBLES"},
    {16, "", 48},
    {13, "2         HI GRADE MUNICIPAL & CORPORATE BONDS"},
    {17, "MONEY MARKET ACCOUNTS ------- PENSION PLAN FUNDS"},
    {13, "", 55},
    {9, "1      LIFE INSUR. CASH VALUES - CERTIFICATES OF DEPOSIT"},
    {13, "INSURED CHECKING & SAVINGS ACCOUNTS-TREASURY SECURITIES"},
    {9, "", 63},
}};
constexpr int PyramidTop = 2;

constexpr std::array<PlacedText, 3> AcceptableCodes{{
    {18, 13, "  Acceptable single character subportfolio codes are:  "},
    {19, 13, "          (1) (2) (3) (4) (5) (6) (7) (8) (9)          "},
    {20, 13, " (A Slash '/' produces a portfolio of all investments) "},
}};
constexpr std::array<PlacedText, 3> CodeAdvice{{
    {22, 15, "NOTE THE DESIRED SUBPORTFOLIO CODE AND PRESS ENTER"},
    {23, 39, "or"},
    {24, 16, "NOTE AN UNUSED CODE TO START A NEW SUBPORTFOLIO"},
}};

void waitForEnterAt(App& app, int row, int column, std::string_view prompt) {
    app.screen().locate(row, column);
    lineEntry(app, prompt);
}

// The screen is cleared in the colours of the help's last prompt: after the
// risk factors that is white on cyan, which stays as the background of
// every row the header dialogue does not write over.
void backToHeaderDialogue(App& app, const InvestmentFile& file) {
    app.screen().clear();
    app.screen().setColours(palette::Standard);
    drawHeaderStrip(app, file, app.state.investmentFileName);
}

}  // namespace

void showRiskFactorHelp(App& app, const InvestmentFile& file) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.clear();
    int row = PyramidTop;
    for (const PyramidRow& piece : RiskPyramid) {
        const std::string text = piece.text.empty() ? std::string(static_cast<std::size_t>(piece.rule), Rule)
                                                    : std::string(piece.text);
        writeAt(app, row++, piece.column, text);
    }
    screen.setColours(palette::Prompt);
    waitForEnterAt(app, 24, 22, " NOTE YOUR RISK NUMBER & PRESS ENTER ");
    backToHeaderDialogue(app, file);
}

void showSubportfolioCodeHelp(App& app, const InvestmentFile& file) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.clear();
    drawSubportfolioBox(app, listSubportfolios(app.drive()), 1);
    screen.setColours(palette::Prompt);
    writeAll(app, AcceptableCodes);
    screen.setColours(palette::Standard);
    writeAll(app, CodeAdvice);
    waitForEnterAt(app, 25, 34, "PRESS ENTER");
    backToHeaderDialogue(app, file);
}

}  // namespace quorbit
