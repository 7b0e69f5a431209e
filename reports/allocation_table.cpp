/*
 * Draws the asset allocation table on fixed rows and columns. The questions come first: whether a
 * printout is wanted, then which scope, and only after that is the portfolio read and summed. The
 * chosen Scope carries both the filter for the sums and the subtitle over the table. Amounts and
 * typical percentages meet row by row through one index into AssetClasses. An empty result and a
 * finished table both end in leaveReport, which does not return.
 */
#include "reports/allocation_table.h"

#include <string>

#include "core/column_line.h"
#include "core/number_layout.h"
#include "investments/data/portfolio_file.h"
#include "reports/data/allocation.h"
#include "reports/leave_report.h"
#include "shell/app.h"
#include "shell/box_lines.h"
#include "shell/console.h"
#include "shell/menu_entries.h"
#include "shell/palette.h"
#include "utilities/print_screen.h"
#include "utilities/printer_setup.h"

namespace quorbit {
namespace {

constexpr const char* AmountMask = "#,###,###";
constexpr const char* PercentMask = "###.#";

// One choice of the table menu. The rule starts in the subtitle's column and is two characters
// longer: 40 characters of text take a rule of 42, and 37 take 39.
struct Scope {
    bool mutualFundsOnly;
    std::string_view subtitle;
    int column;
    int ruleLength;
};

constexpr Scope Scopes[] = {
    {false, "FOR ALL INVESTMENTS CODED FOR ALLOCATION", 21, 42},
    {true, "FOR MUTUAL FUNDS CODED FOR ALLOCATION", 22, 39},
};

void standardColours(App& app) {
    app.screen().setColours(palette::Standard);
    app.screen().setBorder(palette::StandardBorder);
}

// "2" prepares the printer for the copy of the screen at the end.
void askForPrintout(App& app) {
    app.screen().setColours(palette::Prompt);
    // Both texts in the box are 41 characters, the length given to the rules above and below, so
    // they change together.
    writeAt(app, 10, 20, ruleLine(DoubleTop, 41));
    writeAt(app, 11, 20, framedLine(DoubleSide, " IF SCREENING ALLOCATION ONLY -- PRESS 1 "));
    writeAt(app, 12, 20, framedLine(DoubleSide, " IF YOU WANT A PRINTOUT ALSO --- PRESS 2 "));
    writeAt(app, 13, 20, ruleLine(DoubleBottom, 41));
    standardColours(app);
    // Any key but "2" goes on without touching the printer.
    if (readKey(app) == Key::ordinary('2')) {
        printerSetUp(app);
        app.screen().clear();
    }
}

// Asks until the answer is "1" or "2", offering "1" afresh each round. The answer picks the entry
// by its digit: "2" gives index 1, mutual funds only. "M" leaves the report from here.
const Scope& askForScope(App& app) {
    for (;;) {
        app.screen().clear();
        std::string choice = "1";
        showAllocationTableMenu(app, choice);
        standardColours(app);
        if (choice == "M") {
            app.screen().clear();
            leaveReport(app);
        }
        if (choice == "1" || choice == "2") return Scopes[choice[0] - '1'];
    }
}

void line(App& app, int row, const ColumnLine& text) { writeAt(app, row, 1, text.text()); }

ColumnLine modelColumns(ColumnLine text, std::string_view defensive, std::string_view balanced,
                        std::string_view aggressive) {
    return text.at(53, std::string(defensive) + "%")
        .at(63, std::string(balanced) + "%")
        .at(73, std::string(aggressive) + "%");
}

// With the code column the line closes the headings; without it, it stands over the totals, which
// have no code.
ColumnLine dashes(bool withCode) {
    ColumnLine text;
    if (withCode) text.at(2, std::string(21, '-')).at(25, "----");
    return text.at(32, std::string(9, '-'))
        .at(43, std::string(5, '-'))
        .at(50, std::string(9, '-'))
        .at(60, std::string(9, '-'))
        .at(70, std::string(9, '-'));
}

void drawTable(App& app, const Scope& scope, const Allocation& allocation) {
    writeAt(app, 2, 30, "ASSET ALLOCATION TABLE");
    writeAt(app, 4, scope.column, scope.subtitle);
    writeAt(app, 5, scope.column, std::string(static_cast<std::size_t>(scope.ruleLength), '='));
    line(app, 7, ColumnLine().at(35, "ALLOCATION").at(50, "TYPICAL ALLOCATION PERCENTAGES"));
    line(app, 8, ColumnLine().at(32, std::string(16, '-')).at(50, std::string(30, '-')));
    line(app, 9,
         ColumnLine()
             .at(2, "ASSET CLASSIFICATION")
             .at(25, "CODE")
             .at(33, " AMOUNT")
             .at(45, "%")
             .at(50, "DEFENSIVE")
             .at(60, "BALANCED")
             .at(70, "AGGRESSIVE"));
    line(app, 10, dashes(true));
    // The rows follow from the number of classes: with n of them the totals land on row 12 + n.
    // The prompt goes on row 22, so there is room for nine at most.
    int row = 11;
    // The index is shared by AssetClasses and the sums, so both must keep the same order.
    for (std::size_t i = 0; i < AssetClasses.size(); ++i, ++row) {
        const AssetClass& asset = AssetClasses[i];
        line(app, row,
             modelColumns(ColumnLine()
                              .at(2, asset.label)
                              .at(32, formatWithMask(allocation.sums[i], AmountMask))
                              .at(43, formatWithMask(allocation.percentage(i), PercentMask)),
                          asset.defensive, asset.balanced, asset.aggressive));
    }
    line(app, row++, dashes(false));
    line(app, row,
         ColumnLine()
             .at(2, "TOTALS")
             .at(32, formatWithMask(allocation.total, AmountMask))
             .at(43, "100.0")
             .at(52, "100%")
             .at(62, "100%")
             .at(72, "100%"));
}

}  // namespace

void allocationTable(App& app) {
    Screen& screen = app.screen();
    screen.clear();
    armReportEscape(app);
    standardColours(app);
    askForPrintout(app);
    const Scope& scope = askForScope(app);
    screen.clear();
    const Allocation allocation = allocate(readPortfolio(app.drive()), scope.mutualFundsOnly);
    // Settled before drawing, because the totals row prints a fixed 100.0 that would be untrue of
    // a total of zero.
    if (allocation.total == 0) {
        writeAt(app, 10, 22, "NO FILES WERE CODED FOR ALLOCATION");
        pause(app, 3);
        screen.clear();
        leaveReport(app);
    }
    drawTable(app, scope, allocation);
    // Armed only once the table is complete on the screen, since the paper copy is a copy of the
    // screen.
    armPrintScreenKey(app);
    writeAt(app, 22, 17, " FOR HARD COPY PRESS 1: FOR MASTER MENU PRESS 2 ");
    if (readKey(app) == Key::ordinary('1')) {
        screen.setColours(palette::Prompt);
        writeAt(app, 23, 18, "    Must manually triger a laser printer      ");
        standardColours(app);
        screen.locate(24, 22);
        // The number is not used; the entry only holds the table on the screen until ENTER.
        numberEntry(app, "PRESS 'PRINT SCREEN' THEN PRESS ENTER ");
    }
    standardColours(app);
    screen.clear();
    leaveReport(app);
}

}  // namespace quorbit
