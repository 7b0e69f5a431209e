/*
 * Lists the expense and income of each investment in one year, with totals, on the screen and on
 * request on paper too. Three questions come first: whether to make a copy, the year, and the type
 * of investment; "M" at either menu leaves the report. The entries come from yearlyIncome and pass
 * through an IncomeListing, which sends shared lines to both outputs. Headings and rules are
 * written separately for each output, because the screen uses line characters and the paper plain
 * dashes. After the totals a key press leads out of the report.
 */
#include "reports/yearly_income_report.h"

#include <string>

#include "core/column_line.h"
#include "core/number_layout.h"
#include "core/sound_figure.h"
#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"
#include "reports/data/yearly_income.h"
#include "reports/leave_report.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/load_account_name.h"
#include "shell/menu_entries.h"
#include "shell/palette.h"
#include "utilities/data/settings_file.h"
#include "utilities/printed_lines.h"
#include "utilities/printer_setup.h"

namespace quorbit {
namespace {

constexpr const char* ExpenseMask = "##,###.##";
constexpr const char* IncomeMask = "#,###,###.##";
// A pause comes before the row that would exceed this count, and that row is then not counted.
// With 12, the pauses fall before listed rows 13, 26 and 39.
constexpr int LinesBeforePause = 12;

std::string rule(std::size_t length, char fill) { return std::string(length, fill); }

// Each line goes to the screen, and to paper when a copy was asked for.
class IncomeListing {
public:
    IncomeListing(App& app, bool onPaper) : app_(app), onPaper_(onPaper) {}

    // For lines that look the same on both outputs; anything with line-drawing characters goes
    // through screenOnly.
    void line(const ColumnLine& both) {
        screenOnly(both);
        if (onPaper_) printLine(app_, both.text());
    }
    void screenOnly(const ColumnLine& text) {
        app_.screen().write(text.text());
        app_.screen().newLine();
    }
    bool onPaper() const { return onPaper_; }

private:
    App& app_;
    bool onPaper_;
};

// "1" screen only, "2" a paper copy too; nothing when the user leaves.
bool askForCopy(App& app) {
    for (;;) {
        std::string choice = "1";
        showInvestedIncomeForYearMenu(app, choice);
        if (choice == "M") {
            app.screen().clear();
            // Does not return, so "M" yields no answer to the caller.
            leaveReport(app);
        }
        if (choice == "1") return false;
        if (choice == "2") return true;
        // Any other answer sounds the bell, and the menu starts again with "1" preset.
        bell(app);
    }
}

std::string askForYear(App& app) {
    Screen& screen = app.screen();
    for (;;) {
        screen.locate(10, 24);
        std::string year = lineEntry(app, "ENTER THE YEAR INVOLVED ");
        // The length decides: "84" is refused and "1984" is taken.
        if (year.size() == 4) return year;
        bell(app);
        writeAt(app, 11, 1, "FOUR DIGITS PLEASE");
        pause(app, 2);
        // The refused answer and the message go before the question comes
        // back at its place.
        writeAt(app, 10, 24, std::string(Screen::Columns - 24 + 1, ' '));
        writeAt(app, 11, 1, std::string(Screen::Columns, ' '));
    }
}

void writeHeading(App& app, IncomeListing& listing, const std::string& year) {
    Screen& screen = app.screen();
    screen.clear();
    screen.locate(3, 22);
    screen.write("INVESTMENT INCOME REPORT FOR YEAR " + year);
    screen.newLine();
    screen.write(rule(80, '\xCD'));
    listing.screenOnly(ColumnLine().at(6, "FILE").at(21, "INVESTMENT").at(55, "EXPENSE").at(69, "INCOME"));
    listing.screenOnly(ColumnLine()
                           .at(5, rule(5, '\xC4'))
                           .at(13, rule(30, '\xC4'))
                           .at(53, rule(10, '\xC4'))
                           .at(66, rule(10, '\xC4')));
    // Without a copy the heading is complete here. What follows repeats it for the paper with
    // characters of its own.
    if (!listing.onPaper()) return;
    printLine(app);
    printLine(app);
    printLine(app, ColumnLine().at(22, "INVESTMENT INCOME REPORT FOR YEAR " + year).text());
    printLine(app, ColumnLine().at(6, rule(69, '=')).text());
    printLine(app, ColumnLine().at(6, "FILE").at(21, "INVESTMENT").at(55, "EXPENSE").at(68, "INCOME").text());
    printLine(
        app,
        ColumnLine().at(6, "----").at(13, rule(31, '-')).at(53, rule(9, '-')).at(66, rule(9, '-')).text());
}

// The key line at the foot, then the rows between heading and foot scroll.
void openListingWindow(App& app) {
    Screen& screen = app.screen();
    // The row is noted first because the writing below moves the cursor; the list must go on right
    // under the heading.
    const int row = screen.cursorRow();
    screen.setColours(palette::Prompt);
    writeAt(app, 25, 24, " PRESS ANY KEY FOR MASTER MENU ");
    screen.setColours(palette::Standard);
    screen.setBorder(palette::StandardBorder);
    writeAt(app, 24, 1, std::string(Screen::Columns, ' '));
    // Row 25 lies outside the window, so the key line stays in place while the rows scroll.
    screen.setTextWindow(6, 24);
    screen.locate(row, 1);
}

// The two figure columns of a line.
ColumnLine withFigures(ColumnLine line, double expense, double income) {
    return line.at(53, formatWithMask(expense, ExpenseMask, Precision::Double))
        .at(63, formatWithMask(income, IncomeMask, Precision::Double));
}

}  // namespace

void yearlyIncomeReport(App& app) {
    Screen& screen = app.screen();
    screen.clear();
    // Armed before the first question, so that the way out is there during all of them.
    armReportEscape(app);
    const bool onPaper = askForCopy(app);
    if (onPaper) printerSetUp(app);

    screen.setColours(palette::Standard);
    screen.clear();
    const std::string yearText = askForYear(app);
    // The number is for matching transactions, while the text as typed goes into the heading and
    // the totals line.
    const double year = yearToMatch(yearText);
    screen.clear();

    std::string typeChoice = "0";
    showYearlyInvestmentIncomeMenu(app, typeChoice);
    screen.setColours(palette::Standard);
    if (typeChoice == "M") leaveReport(app);

    // yearlyIncome below is given the account name, so an empty one has to be loaded before the
    // list starts.
    if (app.state.accountName.empty()) loadAccountName(app);
    const Settings settings = readSettings(app.drive());
    IncomeListing listing(app, onPaper);
    writeHeading(app, listing, yearText);
    openListingWindow(app);

    YearSums totals;
    int linesShown = 0;
    for (const YearlyIncomeEntry& entry :
         yearlyIncome(app.drive(), typeChoice[0], year, settings.dateStyle, app.state.accountName)) {
        if (++linesShown > LinesBeforePause) {
            linesShown = 0;
            numberEntry(app, "PRESS ENTER TO CONTINUE", true);
        }
        if (!entry.listed()) {
            // An entry that is not listed gives its count back and adds nothing to the totals.
            // Right after a pause this leaves -1, so the next entry brings the count to 0, just as
            // if it had been the first row after the pause.
            --linesShown;
            continue;
        }
        const ColumnLine named = ColumnLine().at(6, entry.fileName).at(13, entry.investmentName);
        // What its sound transactions bring still counts in the totals.
        listing.line(entry.sums.damaged ? ColumnLine(named).at(53, DamagedRecordText)
                                        : withFigures(named, entry.sums.expense, entry.sums.income));
        totals.expense += entry.sums.expense;
        totals.income += entry.sums.income;
    }

    listing.screenOnly(ColumnLine().at(53, rule(10, '\xC4')).at(66, rule(10, '\xC4')));
    const ColumnLine totalLine = withFigures(
        ColumnLine().at(13, "TOTALS FOR").at(24, yearText + " W/O CLOSEOUTS"), totals.expense, totals.income);
    listing.screenOnly(totalLine);
    screen.newLine();
    listing.screenOnly(ColumnLine().at(13, "TO RETURN TO MASTER MENU PRESS ENTER"));
    // The paper gets its own rule and the same totals line. The sheet is ejected before the wait
    // below, so the copy is finished while the user still reads the screen.
    if (onPaper) {
        printLine(app, ColumnLine().at(53, rule(9, '-')).at(66, rule(9, '-')).text());
        printLine(app, totalLine.text());
        pageEject(app);
    }
    waitForAnyKey(app);
    leaveReport(app);
}

}  // namespace quorbit
