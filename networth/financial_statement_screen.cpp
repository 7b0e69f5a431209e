/*
 * Shows the financial statement as four screens in a fixed order: personal assets, investments,
 * liabilities and the summary. The files are read once at the start and every screen draws on that
 * same statement, so the summary agrees with the totals shown before it. The first three screens
 * share listEntries for their lines and end with a pause and a clear; the summary ends with the
 * pause alone.
 */
#include "networth/financial_statement_screen.h"

#include <string>

#include "core/number_layout.h"
#include "core/sound_figure.h"
#include "networth/data/financial_statement.h"
#include "networth/statement_columns.h"
#include "shell/app.h"
#include "shell/box_lines.h"
#include "shell/console.h"
#include "shell/continue_pause.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

constexpr char SingleLine = '\xC4';
constexpr char DoubleLine = '\xCD';
constexpr int AssetLinesPerScreen = 14;
constexpr int LinesPerScreen = 16;

// Entry amounts come from 32-bit numbers and use the default precision; the totals are summed as
// doubles and ask for Double.
std::string amount(double value, Precision precision = Precision::Single) {
    return formatWithMask(value, AmountMask, precision);
}

// A title in a box of single lines, in blue on white, from the row and
// column given.
void titleBox(App& app, int row, int column, std::string_view title) {
    Screen& screen = app.screen();
    // The width of the box follows the title, so the blanks inside the title text are its margins.
    const int inside = static_cast<int>(title.size());
    screen.setColours(palette::TitleBox);
    writeAt(app, row, column, "  " + ruleLine(SingleTop, inside) + "  ");
    writeAt(app, row + 1, column, "  " + framedLine(SingleSide, title) + "  ");
    writeAt(app, row + 2, column, "  " + ruleLine(SingleBottom, inside) + "  ");
    screen.setColours(palette::Standard);
    // Takes the cursor below the box: one drawn from row 1 fills rows 1 to 3, and the next line
    // printed is row 4.
    screen.newLine();
}

void headingRule(Screen& screen) {
    // The rules cover columns 1-3, 6-49, 54-65 and 68-79; totalRules repeats the last two, so a
    // change of width belongs in both.
    printColumns(screen, {{1, rule(SingleLine, 3)},
                          {6, rule(SingleLine, 44)},
                          {54, rule(SingleLine, 12)},
                          {68, rule(SingleLine, 12)}});
}

void totalRules(Screen& screen, char line) {
    printColumns(screen, {{54, rule(line, 12)}, {68, rule(line, 12)}});
}

void figures(Screen& screen, std::string_view text, double lower, double market) {
    printColumns(screen, {{1, text},
                          {LowerColumn, amount(lower, Precision::Double)},
                          {MarketColumn, amount(market, Precision::Double)}});
}

// The entries of one part: a pause whenever the count of lines passes what
// fits, then each listed entry on its line.
void listEntries(App& app, const StatementPart& part, int linesPerScreen, bool zeroValueTakesNoLine) {
    Screen& screen = app.screen();
    int count = 0;
    for (const StatementEntry& entry : part.entries) {
        // The order of the conditions matters: an entry excused for its zero market value does not
        // raise the count. Other unlisted entries do raise it, because the listed test comes
        // later. With 14 lines to a screen and one deleted asset among the first 14, the pause
        // comes after 13 visible lines. The entry that sets off the pause opens the next group,
        // hence the restart at 1.
        if (!(zeroValueTakesNoLine && entry.zeroMarketValue) && ++count > linesPerScreen) {
            continuePause(app);
            count = 1;
        }
        if (!entry.listed) continue;
        // The notice takes the place of the first amount, and the market column stays blank.
        if (entry.damaged)
            printColumns(
                screen,
                {{1, plainNumber(entry.recordNumber)}, {6, entry.item}, {LowerColumn, DamagedRecordText}});
        else
            printColumns(screen, {{1, plainNumber(entry.recordNumber)},
                                  {6, entry.item},
                                  {LowerColumn, amount(entry.lower)},
                                  {MarketColumn, amount(entry.market)}});
    }
}

void endOfScreen(App& app) {
    // The pause must come before the clear, or the screen would vanish unread.
    continuePause(app);
    app.screen().clear();
}

void personalAssets(App& app, const FinancialStatement& statement) {
    Screen& screen = app.screen();
    titleBox(app, 1, 22, "  PERSONAL FINANCIAL STATEMENT  ");
    printColumns(screen,
                 {{1, "FOR -"}, {8, app.state.accountName}, {64, "DATE"}, {70, statementDate(app.io.clock)}});
    screen.printLine(rule(DoubleLine, 79));
    printColumns(screen, {{56, "LOWER  OF"}});
    printColumns(screen, {{1, "RN"}, {20, "PERSONAL ASSETS"}, {55, "COST-MARKET"}, {68, "MARKET VALUE"}});
    headingRule(screen);
    // The title box and the name lines fill rows 1 to 5 and the column headings rows 6 to 8.
    // Fourteen entries then reach row 22, leaving rows 23 and 24 for the rule and the total. Here
    // an asset with a market value of 0 does count as a line, since it is listed if it has an
    // item.
    listEntries(app, statement.personal, AssetLinesPerScreen, false);
    totalRules(screen, SingleLine);
    figures(screen, "TOTAL PERSONAL ASSETS", statement.personal.lower, statement.personal.market);
    screen.newLine();
    endOfScreen(app);
}

void investmentAssets(App& app, const FinancialStatement& statement) {
    Screen& screen = app.screen();
    printColumns(screen, {{56, "LOWER  OF"}});
    printColumns(screen, {{1, "RN"}, {19, "INVESTMENT ASSETS"}, {55, "COST-MARKET"}, {68, "MARKET VALUE"}});
    headingRule(screen);
    // With only three heading rows, sixteen entries end in row 19, and the two totals with their
    // rules end in row 24. Investments with a market value of 0 are never listed, so they are kept
    // out of the count.
    listEntries(app, statement.investments, LinesPerScreen, true);
    totalRules(screen, SingleLine);
    figures(screen, "TOTAL INVESTMENTS", statement.investments.lower, statement.investments.market);
    screen.newLine();
    figures(screen, "TOTAL ASSETS  (PERSONAL AND INVESTMENT ASSETS)", statement.totalAssetsLower(),
            statement.totalAssetsMarket());
    totalRules(screen, DoubleLine);
    endOfScreen(app);
}

void liabilities(App& app, const FinancialStatement& statement) {
    Screen& screen = app.screen();
    screen.newLine();
    printColumns(screen, {{1, "RN"}, {19, "LIABILITIES"}, {56, "LIABILITY"}, {70, "LIABILITY"}});
    headingRule(screen);
    // A deleted liability prints nothing but still counts towards the sixteen.
    listEntries(app, statement.liabilities, LinesPerScreen, false);
    totalRules(screen, SingleLine);
    figures(screen, "TOTAL LIABILITIES", statement.liabilities.lower, statement.liabilities.market);
    screen.newLine();
    screen.newLine();
    endOfScreen(app);
}

void summary(App& app, const FinancialStatement& statement) {
    Screen& screen = app.screen();
    titleBox(app, 5, 20, "  FINANCIAL STATEMENT SUMMARY  ");
    screen.newLine();
    printColumns(screen, {{56, "LOWER  OF"}});
    printColumns(screen, {{12, "ASSETS, LIABILITIES & NETWORTH"}, {55, "COST-MARKET"}, {68, "MARKET VALUE"}});
    printColumns(screen, {{4, rule(SingleLine, 46)}, {54, rule(SingleLine, 12)}, {68, rule(SingleLine, 12)}});
    figures(screen, "   TOTAL PERSONAL ASSETS", statement.personal.lower, statement.personal.market);
    figures(screen, "   TOTAL INVESTMENT ASSETS", statement.investments.lower, statement.investments.market);
    totalRules(screen, DoubleLine);
    figures(screen, "   TOTAL ASSETS  (PERSONAL AND INVESTMENT ASSETS)", statement.totalAssetsLower(),
            statement.totalAssetsMarket());
    figures(screen, "   TOTAL LIABILITIES", statement.liabilities.lower, statement.liabilities.market);
    totalRules(screen, DoubleLine);
    // Each column is subtracted on its own: assets of 150,000 and 180,000 with liabilities of
    // 60,000 give a net worth of 90,000 and 120,000.
    figures(screen, "   NET WORTH  ***********************************", statement.netWorthLower(),
            statement.netWorthMarket());
    screen.newLine();
    // No clear follows, so the summary is still on the screen when control returns to the caller.
    continuePause(app);
}

}  // namespace

void screenFinancialStatement(App& app) {
    // Read before the screen is cleared, so a FileError leaves the earlier screen in place.
    const FinancialStatement statement = readFinancialStatement(app.drive());
    app.screen().clear();
    personalAssets(app, statement);
    investmentAssets(app, statement);
    liabilities(app, statement);
    summary(app, statement);
}

}  // namespace quorbit
