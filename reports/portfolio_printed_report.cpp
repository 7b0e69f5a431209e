/*
 * Prints the chosen part of the portfolio with its totals, then offers further pages by class or
 * by risk. The portfolio is read twice: somethingToPrint looks ahead so that an empty selection
 * puts nothing on paper, and printListing prints the lines while adding up the sums. Those sums
 * are then handed to the breakdown menu, which serves as many printouts as the user asks for
 * before leaving for the account master menu.
 */
#include "reports/portfolio_printed_report.h"

#include <array>
#include <string>
#include <vector>

#include "core/number_layout.h"
#include "reports/class_breakdown.h"
#include "reports/data/portfolio_pass.h"
#include "reports/portfolio_messages.h"
#include "reports/portfolio_selection.h"
#include "reports/report_output.h"
#include "reports/risk_table.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/menu_entries.h"
#include "shell/palette.h"
#include "utilities/printed_lines.h"

namespace quorbit {
namespace {

// Kept apart from the page heading because endPage repeats these three lines on later pages. The
// columns must agree with those in printLineOf: the NET INVESTED rule, for instance, covers
// columns 57 to 66, just where the ten-character mask prints.
void printColumnHeadings(App& app) {
    const std::vector<std::vector<ColumnPiece>> lines{
        {{1, "REC."}, {61, "NET"}, {74, "MARKET"}},
        {{1, "NO."}, {14, "INVESTMENT"}, {36, "FILE"}, {44, "HOLDINGS"}, {58, "INVESTED"}, {75, "VALUE"}},
        {{1, std::string(32, '-')},
         {35, "-----"},
         {41, "-------------"},
         {57, "----------"},
         {69, "------------"}},
    };
    for (const std::vector<ColumnPiece>& line : lines) printColumns(app, line);
}

void printHeading(App& app, const PortfolioRun& run) {
    const std::array<ColumnPiece, 3> title{
        {{run.titleColumn, run.title}, {62, "DATE "}, {68, reportDate(app)}}};
    printColumns(app, title);
    printLine(app, std::string(80, '='));
    const std::array<ColumnPiece, 2> account{
        {{15, "ACCOUNT NUMBER " + plainNumber(run.accountNumber) + "  --  " + app.state.accountName},
         {75, run.tag}}};
    printColumns(app, account);
    printLine(app);
    printColumnHeadings(app);
}

void printLineOf(App& app, const PortfolioLine& line) {
    std::vector<ColumnPiece> texts{
        {1, recordNumberText(line.record)}, {5, line.investmentName}, {36, line.fileName}};
    // A damaged record keeps its number, name and file, but one notice at column 41 stands in for
    // the holdings, the unit label and both amounts.
    if (line.damaged)
        texts.push_back(damagedRecordPiece(41));
    else
        texts.insert(texts.end(), {{41, formatWithMask(line.holdings, "###,###.##")},
                                   {52, std::string(line.unitLabel)},
                                   {57, formatWithMask(line.netInvested, "###,###.##")},
                                   {71, formatWithMask(line.marketValue, "###,###.##")}});
    printColumns(app, texts);
}

// No page eject is sent between pages of the listing. The blank line, the notice and the eight
// empty lines carry the paper over, so a line added or removed here shifts everything that
// follows.
void endPage(App& app) {
    printLine(app);
    const std::array<ColumnPiece, 1> next{{{33, "SEE NEXT PAGE"}}};
    printColumns(app, next);
    printEmptyLines(app, 8);
    printColumnHeadings(app);
}

PortfolioSums printListing(App& app, const PortfolioRun& run) {
    PortfolioListing listing(run.selection);
    PrintedPages pages;
    forEachPortfolioRecord(app.drive(), [&](std::uint64_t number, const PortfolioRecord& record) {
        // The page check comes before the selection is known, so it also runs for records that
        // print nothing. NotCounted is reported back to the page count afterwards; Skipped is not.
        if (pages.beforeRecord()) endPage(app);
        switch (listing.take(number, record)) {
            case RecordOutcome::Listed: printLineOf(app, listing.line()); break;
            case RecordOutcome::NotCounted: pages.notCounted(); break;
            case RecordOutcome::Skipped: break;
        }
    });
    return listing.sums();
}

void printTotals(App& app, const PortfolioSums& sums) {
    const std::array<ColumnPiece, 2> rules{{{55, "------------"}, {69, "------------"}}};
    printColumns(app, rules);
    // The totals use a mask three characters wider than the lines do and start three columns
    // further left, so the decimals stay aligned: 54 plus 13 characters and 57 plus 10 both end at
    // column 66.
    const std::array<ColumnPiece, 2> totals{{{54, formatWithMask(sums.netInvested, "##,###,###.##")},
                                             {68, formatWithMask(sums.marketValue, "##,###,###.##")}}};
    printColumns(app, totals);
    printEmptyLines(app, 2);
    const std::array<ColumnPiece, 2> gain{{{20, "PORTFOLIO GAIN OR -LOSS EXCL. OF COMMISSIONS"},
                                           {68, formatWithMask(sums.gain(), "##,###,###.##")}}};
    printColumns(app, gain);
}

bool somethingToPrint(App& app, const PortfolioSelection& selection) {
    bool found = false;
    forEachPortfolioRecord(app.drive(), [&](std::uint64_t, const PortfolioRecord& record) {
        // Once one record qualifies, found stays true and later records are no longer tested,
        // though the pass itself runs to the end of the portfolio.
        found = found || givesSomethingToPrint(record, selection);
    });
    return found;
}

[[noreturn]] void breakdownMenu(App& app, const PortfolioRun& run, const PortfolioSums& sums) {
    Screen& screen = app.screen();
    for (;;) {
        // The choice is set back to "1" on every round, so an earlier answer does not carry over.
        std::string choice = "1";
        showPortfolioBreakdownMenu(app, choice);
        screen.setColours(palette::Standard);
        if (choice == "1") {
            // The class breakdown needs all portfolio kinds, hence kind '0'. The exclusion is not
            // tested, so a run without subportfolios or for one of them may still have it. The
            // refusal does not return, so no page is started.
            if (run.selection.kind != '0') breakdownRefused(app, true);
            whilePrinting([&] {
                printClassBreakdown(app, sums);
                pageEject(app);
            });
        } else if (choice == "2") {
            whilePrinting([&] {
                riskTable(app, sums.riskSums());
                pageEject(app);
            });
        } else {
            screen.clear();
            backToAccountMasterMenu(app);
        }
        // Reached after either printout, before the menu comes up again; the other choices have
        // left by then.
        printingNotice(app);
    }
}

}  // namespace

void printPortfolioReport(App& app) {
    const PortfolioRun run = choosePortfolioRun(app, true);
    // Must come before the heading is printed. The call ends at the account master menu, so the
    // code below can count on at least one record to print.
    if (!somethingToPrint(app, run.selection)) emptySelectionOnPaper(app, run);
    // Declared outside the printing block because the breakdown menu needs the sums after the
    // block has ended.
    PortfolioSums sums;
    whilePrinting([&] {
        printHeading(app, run);
        sums = printListing(app, run);
        printTotals(app, sums);
        pageEject(app);
    });
    printingNotice(app);
    breakdownMenu(app, run, sums);
}

}  // namespace quorbit
