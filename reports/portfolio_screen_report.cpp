/*
 * Shows the chosen part of the portfolio line by line, then its totals, then a menu with the class
 * breakdown and the risk chart. The heading stays above a text window in which the lines run, and
 * drawHeading must come before the listing because it sets that window and the cursor. Unlike the
 * printed form, this one does not look ahead: it learns that a selection is empty from the sums,
 * once the listing is done. The same sums feed the menu's two breakdowns.
 */
#include "reports/portfolio_screen_report.h"

#include <array>
#include <string>
#include <vector>

#include "core/number_layout.h"
#include "reports/class_breakdown.h"
#include "reports/data/portfolio_pass.h"
#include "reports/portfolio_messages.h"
#include "reports/portfolio_selection.h"
#include "reports/report_output.h"
#include "reports/risk_chart.h"
#include "shell/account_master_menu.h"
#include "shell/activities.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/continue_pause.h"
#include "shell/menu_entries.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

// The first row below the column headings on rows 6 to 8. The text window and the starting cursor
// both use it, so they cannot drift apart.
constexpr int FirstListingRow = 9;

// The key can be pressed in the middle of a listing, when the text window is narrowed and other
// colours may be set, so both are put back before the note pad opens.
void openNotePad(App& app) {
    app.screen().resetTextWindow();
    app.screen().setColours(palette::Standard);
    notePad(app);
}

void drawHeading(App& app, const PortfolioRun& run) {
    Screen& screen = app.screen();
    writeAt(app, 2, run.titleColumn, run.title);
    writeAt(app, 2, 62, "DATE  " + reportDate(app));
    writeAt(app, 3, 1, std::string(79, '\xCD'));
    writeAt(app, 4, 15,
            "ACCOUNT NUMBER " + plainNumber(run.accountNumber) + "  --  " + app.state.accountName);
    writeAt(app, 4, 74, run.tag);
    static constexpr std::array<PlacedText, 9> Texts{{
        {6, 1, "REC."},
        {6, 60, "NET"},
        {6, 73, "MARKET"},
        {7, 1, "NO."},
        {7, 15, "INVESTMENT"},
        {7, 36, "FILE"},
        {7, 43, "HOLDINGS"},
        {7, 57, "INVESTED"},
        {7, 74, "VALUE"},
    }};
    writeAll(app, Texts);
    // Pairs of starting column and length for the rules under the headings: {5, 30} covers columns
    // 5 to 34 and leaves one blank before the file column at 36.
    for (const auto& [column, length] :
         std::array<std::pair<int, int>, 6>{{{1, 3}, {5, 30}, {36, 4}, {42, 11}, {54, 12}, {67, 13}}})
        writeAt(app, 8, column, std::string(static_cast<std::size_t>(length), '\xC4'));
    // Set last, since everything above is written to rows 2 to 8, outside the window.
    screen.setTextWindow(FirstListingRow, 24);
    screen.locate(FirstListingRow, 1);
}

void writeLine(Screen& screen, const PortfolioLine& line) {
    std::vector<ColumnPiece> texts{
        {1, recordNumberText(line.record)}, {5, line.investmentName}, {36, line.fileName}};
    if (line.damaged)
        texts.push_back(damagedRecordPiece(40));
    else
        texts.insert(texts.end(), {{40, formatWithMask(line.holdings, "###,###.##")},
                                   {51, std::string(line.unitLabel)},
                                   {53, formatWithMask(line.netInvested, "##,###,###.##")},
                                   {67, formatWithMask(line.marketValue, "##,###,###.##")}});
    writeColumns(screen, texts);
    screen.newLine();
}

PortfolioSums list(App& app, const PortfolioRun& run) {
    Screen& screen = app.screen();
    PortfolioListing listing(run.selection);
    ScreenPauses pauses;
    forEachPortfolioRecord(app.drive(), [&](std::uint64_t number, const PortfolioRecord& record) {
        // The pause is made before a record instead of after a full screen, so the last line of
        // the listing does not cause one here; drawTotals makes its own.
        if (pauses.beforeRecord()) continuePause(app);
        // Records left out return before lineWritten, so they do not count as lines on the screen.
        if (listing.take(number, record) != RecordOutcome::Listed) return;
        writeLine(screen, listing.line());
        pauses.lineWritten();
    });
    return listing.sums();
}

void drawTotals(App& app, const PortfolioRun& run, const PortfolioSums& sums) {
    Screen& screen = app.screen();
    const std::string rule(13, '\xC4');
    const std::array<ColumnPiece, 2> rules{{{53, rule}, {67, rule}}};
    writeColumns(screen, rules);
    screen.newLine();
    // Tests the total market value, not the number of lines shown. The call does not return, so
    // neither the totals nor the menu follow an empty listing.
    if (sums.marketValue == 0) emptyPortfolioOnScreen(app, run);
    const std::array<ColumnPiece, 2> totals{{{53, formatWithMask(sums.netInvested, "##,###,###.##")},
                                             {67, formatWithMask(sums.marketValue, "##,###,###.##")}}};
    writeColumns(screen, totals);
    screen.newLine();
    screen.print("PORTFOLIO GAIN OR -LOSS EXCLUSIVE OF COMMISSIONS");
    writeGain(screen, 67, sums.gain(), "##,###,###.##");
    screen.newLine();
    const char kind = run.selection.kind;
    // The test for a positive amount keeps the division below from dividing by zero, and the line
    // is left out for kinds other than '1' and '2'. With 1,000 invested and a market value of
    // 1,250, the ratio is 1.25 and the line shows 25 percent.
    if (sums.netInvested > 0 && (kind == '1' || kind == '2')) {
        const float percentage = (sums.marketValue / sums.netInvested - 1) * 100;
        const std::array<ColumnPiece, 2> line{
            {{1, "PERCENTAGE GAIN OR -LOSS"}, {70, formatWithMask(percentage, "###,###.##") + "%"}}};
        writeColumns(screen, line);
        screen.newLine();
    }
    screen.newLine();
    // Holds the totals on the screen, which the breakdown menu clears as its first step.
    continuePause(app);
}

[[noreturn]] void breakdownMenu(App& app, const PortfolioRun& run, const PortfolioSums& sums) {
    Screen& screen = app.screen();
    for (;;) {
        // On the first round the listing's text window is still set, so it is lifted before the
        // screen is cleared for the menu.
        screen.resetTextWindow();
        screen.clear();
        screen.locate(10, 21);
        std::string choice = "1";
        showPortfolioBreakdownMenu(app, choice);
        screen.setColours(palette::Standard);
        if (choice == "1") {
            // The refusal leaves for the account master menu, so a run over one kind does not get
            // as far as the class breakdown.
            if (run.selection.kind != '0') breakdownRefused(app, false);
            showClassBreakdown(app, sums);
        } else if (choice == "2") {
            riskChart(app, sums.riskSums());
        } else {
            screen.clear();
            backToAccountMasterMenu(app);
        }
    }
}

}  // namespace

void screenPortfolioReport(App& app) {
    // The keys are set before the first question, so F3 already opens the note pad while the
    // portfolio is being chosen, and F7 is off from the start.
    app.hotKeys.arm(3, HotKeyAction::escape(openNotePad));
    app.hotKeys.disarm(7);
    const PortfolioRun run = choosePortfolioRun(app, false);
    drawHeading(app, run);
    const PortfolioSums sums = list(app, run);
    drawTotals(app, run, sums);
    breakdownMenu(app, run, sums);
}

}  // namespace quorbit
