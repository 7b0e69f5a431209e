/*
 * Writes the header items to fixed places on rows 1 to 4, over whatever is there, without clearing
 * the screen. The item functions keep no state: they set the standard colours, get rid of the old
 * value and write label and new value, so one can be called again whenever its answer changes.
 * drawHeaderStrip feeds the same functions from the stored records instead of from fresh answers.
 */
#include "investments/header_strip.h"

#include <cstdio>

#include "core/text.h"
#include "investments/data/investment_file.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

constexpr int IssueRow = 1;
constexpr int DetailsRow = 2;
constexpr int FirstCommentRow = 3;
constexpr int SecondCommentRow = 4;
// The labels starting in column 1 are ten characters long, so their values begin at 11. A label of
// another length would put the blanking out of step with the value.
constexpr int ValueColumn = 11;  // where the texts after the labels start

void blank(App& app, int row, int column, std::size_t width) {
    writeAt(app, row, column, std::string(width, ' '));
}

// A label and its value, over the blanks that clear the previous value.
void drawLabelled(App& app, int row, int column, std::string_view label, std::size_t oldWidth,
                  std::string_view value) {
    // The blanks must go first: with "XY" written straight over "ABCD", the old "CD" would stay.
    writeAt(app, row, column, std::string(label) + std::string(oldWidth, ' '));
    writeAt(app, row, column, std::string(label) + std::string(value));
}

}  // namespace

// Month first, zero-padded: month 3 and day 7 start the text with "03-07". The remainders limit
// the digits, so even an odd date fits the 16 bytes.
std::string headerStripDate(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month % 100, date.day % 100, date.year % 10000);
    return text;
}

void drawIssueRow(App& app, std::string_view name, std::string_view fileName) {
    app.screen().setColours(palette::Standard);
    blank(app, IssueRow, ValueColumn, limitOf(HeaderRecord::Name).longest);
    writeAt(app, IssueRow, 1, "ISSUE --- " + std::string(name));
    writeAt(app, IssueRow, 46, "DATE  " + headerStripDate(app.io.clock.today()));
    writeAt(app, IssueRow, 71, "FILE  " + std::string(fileName));
}

void drawHeldBy(App& app, std::string_view heldBy) {
    app.screen().setColours(palette::Standard);
    blank(app, DetailsRow, ValueColumn, limitOf(HeaderRecord::HeldBy).longest);
    writeAt(app, DetailsRow, 1, "HELD BY - " + std::string(heldBy));
}

void drawRiskCode(App& app, std::string_view riskCode) {
    app.screen().setColours(palette::Standard);
    // Clears columns 34 to 43: seven for "RISK - " and three for a code such as 4/G.
    writeAt(app, DetailsRow, 34, "RISK " + std::string(5, ' '));
    writeAt(app, DetailsRow, 34, "RISK - " + std::string(riskCode));
}

void drawTicker(App& app, std::string_view ticker) {
    app.screen().setColours(palette::Standard);
    drawLabelled(app, DetailsRow, 46, "TICKER - ", limitOf(HeaderRecord::Ticker).longest, ticker);
}

void drawReinvestment(App& app, std::string_view flag) {
    app.screen().setColours(palette::Standard);
    // "NO " so that no letter of an earlier "YES" is left behind.
    writeAt(app, DetailsRow, 66, std::string("REINVEST - ") + (flag == "Y" ? "YES" : "NO "));
}

void drawComment(App& app, bool first, std::string_view comment) {
    app.screen().setColours(palette::Standard);
    const int row = first ? FirstCommentRow : SecondCommentRow;
    // Both rows are cleared to the first comment's length, which relies on the second being no
    // longer.
    blank(app, row, ValueColumn, limitOf(HeaderRecord::FirstComment).longest);
    writeAt(app, row, 1, "COMMENT - " + std::string(comment));
}

void drawHeaderStrip(App& app, const InvestmentFile& file, std::string_view fileName) {
    // A record not yet written reads as zeros; a written one is blank-padded.
    auto written = [&](HeaderRecord record) { return isHeaderRecordPresent(file.readHeaderRecord(record)); };
    // The padding has to go: drawReinvestment compares the whole text with "Y", so "Y" followed by
    // blanks would show as NO.
    auto text = [&](HeaderRecord record) { return withoutTrailingBlanks(file.readHeaderRecord(record)); };
    // Without a name record row 1 stays undrawn, date and file name included.
    if (written(HeaderRecord::Name)) drawIssueRow(app, text(HeaderRecord::Name), fileName);
    if (written(HeaderRecord::HeldBy)) drawHeldBy(app, text(HeaderRecord::HeldBy));
    if (written(HeaderRecord::RiskCode)) drawRiskCode(app, text(HeaderRecord::RiskCode));
    if (written(HeaderRecord::Ticker)) drawTicker(app, text(HeaderRecord::Ticker));
    if (written(HeaderRecord::FirstComment)) drawComment(app, true, text(HeaderRecord::FirstComment));
    if (written(HeaderRecord::SecondComment)) drawComment(app, false, text(HeaderRecord::SecondComment));
    if (written(HeaderRecord::Reinvestment)) drawReinvestment(app, text(HeaderRecord::Reinvestment));
}

}  // namespace quorbit
