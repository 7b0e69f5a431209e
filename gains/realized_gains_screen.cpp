/*
 * Asks for the account, year, cost method, subportfolio and output, then reads the gains and shows
 * or prints them. The answers travel in a GainsChoice to gainsOfAccount, and the report is made
 * from the copy it returns, which has the account's name and date style filled in. Control leaves
 * through goTo, which does not return, either here or from a helper given the same back.
 */
#include "gains/realized_gains_screen.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "accounts/account_to_report.h"
#include "core/text.h"
#include "gains/data/gains_listing.h"
#include "gains/data/gains_of_account.h"
#include "platform/errors.h"
#include "reports/report_output.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/paged_report.h"
#include "shell/palette.h"
#include "shell/tool_screen.h"
#include "utilities/printed_lines.h"
#include "utilities/printer_setup.h"

namespace quorbit {
namespace {

constexpr std::string_view Title = "REALIZED GAINS FOR A YEAR";

constexpr int AccountRow = 9;  // its password on the next row
constexpr int YearRow = 12;
constexpr int MethodRow = 14;
constexpr int SubportfolioRow = 16;
constexpr int OutputRow = 18;

void blankRow(App& app, int row) { writeAt(app, row, 1, std::string(Screen::Columns, ' ')); }

// One of the keys offered, echoed after the question; any other key rings
// the bell and the question waits on.
char chooseKey(App& app, int row, std::string_view question, std::string_view keys) {
    // The prompt colours cover the question and the echoed key; the standard ones are set again
    // before returning, so later text does not inherit them.
    app.screen().setColours(palette::Prompt);
    writeAt(app, row, 5, question);
    for (;;) {
        const Key key = readKey(app);
        // Extended keys and code 0 are turned away before the cast to char, so they are not looked
        // up among the characters offered.
        if (!key.isExtended() && key.code != 0 &&
            keys.find(static_cast<char>(key.code)) != std::string_view::npos) {
            app.screen().write(std::string(1, static_cast<char>(key.code)));
            app.screen().setColours(palette::Standard);
            // The key comes back in the case typed, so a caller offering both cases has to test
            // both.
            return static_cast<char>(key.code);
        }
        bell(app);
    }
}

// Four digits within the years the files' two-digit years stand for;
// anything else is refused and asked again. Nothing typed: back.
int askYear(App& app, const ScreenFn& back) {
    for (;;) {
        const std::string typed = askLine(
            app, YearRow,
            "YEAR (" + std::to_string(FirstGainsYear) + " TO " + std::to_string(LastGainsYear) + ")? ");
        if (typed.empty()) goTo(back);
        // The length and digit tests come before stoi, which then cannot throw. 99 and +199 fail
        // here; 1949 passes here and fails the range below.
        if (typed.size() == 4 &&
            std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            const int year = std::stoi(typed);
            if (year >= FirstGainsYear && year <= LastGainsYear) return year;
        }
        toolMessage(app, "THE YEAR IS FOUR DIGITS, " + std::to_string(FirstGainsYear) + " TO " +
                             std::to_string(LastGainsYear));
        // The question's row and rows 23 and 24 are blanked before the year is asked again.
        for (const int row : {YearRow, 23, 24}) blankRow(app, row);
    }
}

[[noreturn]] void printGains(App& app, const AccountGains& gains, const ScreenFn& back) {
    printerSetUp(app, back);
    // Heading and body are complete before printing starts, so only the output of pages runs
    // inside whilePrinting.
    const std::vector<std::string> heading = gainsHeadingLines(gains.choice, reportDate(app));
    const std::vector<std::string> body = gainsBodyLines(gains.year, gains.choice.dateStyle);
    whilePrinting([&] { printPages(app, heading, body); }, back);
    printingNotice(app);
    goTo(back);
}

}  // namespace

void realizedGainsScreen(App& app, const ScreenFn& back) {
    beginToolScreen(app, Title);
    writeAt(app, 5, 5, "EACH SALE OF THE YEAR WITH THE PURCHASES IT CLOSES, ITS COST AND ITS GAIN,");
    writeAt(app, 6, 5, "SHORT AND LONG TERM APART.");
    try {
        const long account = askAccountToReport(app, AccountRow, "NO REPORT", back);
        GainsChoice choice;
        choice.year = askYear(app, back);
        // chooseKey returns only 1 or 2 here, so whatever is not 2 means first in, first out.
        choice.method = chooseKey(app, MethodRow,
                                  "COST OF UNITS SOLD: 1 FIRST IN, FIRST OUT  2 AVERAGE COST? ", "12") == '2'
                            ? CostMethod::AverageCost
                            : CostMethod::FirstInFirstOut;
        // The digit's character becomes its number, 7 for '7'; 0 makes isInChoice accept every
        // investment.
        choice.subportfolio =
            chooseKey(app, SubportfolioRow, "SUBPORTFOLIO (0 FOR ALL, 1 TO 9)? ", "0123456789") - '0';
        const char output = chooseKey(app, OutputRow, "ON THE SCREEN OR ON PAPER (S OR P)? ", "SsPp");
        const AccountGains gains = gainsOfAccount(app.drive(), account, choice);
        // An account that is refused comes back as a result, not an exception, and its year must
        // not be reported. A file that cannot be read throws to the handler below.
        if (gains.refusal) {
            toolMessage(app, upperCase(*gains.refusal));
            goTo(back);
        }
        // printGains does not return, so the paged report below is reached only for S or s.
        if (output == 'P' || output == 'p') printGains(app, gains, back);
        showPagedReport(app, gainsHeadingLines(gains.choice, reportDate(app)),
                        gainsBodyLines(gains.year, gains.choice.dateStyle));
    } catch (const FileError& error) {
        // The gains of files already read are lost with the exception, so no partial report
        // appears.
        toolMessage(app, "NO REPORT: " + std::string(error.what()));
    }
    // This function is declared noreturn, so whatever falls out of the try block must still leave
    // through back.
    goTo(back);
}

}  // namespace quorbit
