/*
 * Asks for an account, a subject and a range of months, computes the monthly series from the
 * transactions and the price history, and shows it as a chart. Reading and computing happen once,
 * before the key loop; the keys then switch between value and returns, print, or leave. Wrong
 * answers and refused reads show a message and go to the supplementary menu through goTo. The
 * steps after such a goTo rely on its not returning.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "accounts/account_to_report.h"
#include "core/text.h"
#include "history/account_series.h"
#include "history/data/price_history_file.h"
#include "history/data/quote_source.h"
#include "platform/errors.h"
#include "platform/printer.h"
#include "prices/data/ticker_register.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"
#include "tools/data/account_export.h"
#include "tools/series_chart.h"
#include "tools/supplementary_menu.h"
#include "tools/tool_screen.h"

namespace quorbit {
namespace {

constexpr std::string_view Title = "VALUE AND RETURN OVER TIME";

struct ChartChoice {
    long account = 0;
    ChartSubject subject;
    // Empty when no first month was typed, whereas the last month always gets a value, today's
    // month if none was typed.
    std::optional<YearMonth> from;
    YearMonth to;
    std::string title;
};

// The account, the subject and the months, asked one after the other; a
// wrong answer is said and the menu follows.
ChartChoice askChart(App& app) {
    beginToolScreen(app, Title);
    writeAt(app, 5, 5, "MONTH BY MONTH FROM THE TRANSACTIONS AND THE PRICE HISTORY.");
    ChartChoice choice;
    choice.account = askAccountToReport(app, 8, "NOTHING CHARTED", supplementaryMenu);
    const std::string subject =
        askLine(app, 10, "INVESTMENT FILE (S1), SUBPORTFOLIO (1-9) OR ENTER FOR ALL? ");
    const std::optional<ChartSubject> parsed = parseChartSubject(subject);
    // The dereference of parsed further down is valid only because goTo leaves this function.
    if (!parsed) {
        toolMessage(app, "THAT IS NO INVESTMENT FILE OR SUBPORTFOLIO");
        goTo(supplementaryMenu);
    }
    choice.subject = *parsed;
    const CalendarDate today = app.io.clock.today();
    choice.to = {today.year, today.month};
    const std::string from = askLine(app, 12, "FROM (2020-01, ENTER FOR THE FIRST MONTH)? ");
    const std::string to = askLine(app, 14, "TO (2024-12, ENTER FOR THIS MONTH)? ");
    choice.from = from.empty() ? std::nullopt : parseMonth(from);
    // An empty answer and an unreadable one both leave no month, so the typed text is looked at
    // again to tell them apart: only text that does not parse is refused.
    if ((!from.empty() && !choice.from) || (!to.empty() && !parseMonth(to))) {
        toolMessage(app, "A MONTH SUCH AS 2024-01, PLEASE");
        goTo(supplementaryMenu);
    }
    if (!to.empty()) choice.to = *parseMonth(to);
    // A file name takes precedence over a subportfolio, and subportfolio 0 without a file name
    // stands for the whole portfolio.
    choice.title =
        "ACCOUNT " + std::to_string(choice.account) +
        (!choice.subject.fileName.empty() ? " - " + choice.subject.fileName
         : choice.subject.subportfolio    ? " - SUBPORTFOLIO " + std::to_string(choice.subject.subportfolio)
                                          : " - THE WHOLE PORTFOLIO");
    return choice;
}

// The tickers charted whose newest price is older than the stale days.
std::string staleTickers(const SeriesRequest& request, const PriceHistory& history, int staleDays,
                         const CalendarDate& today) {
    // A set, so a ticker held by several investments is named once, and the names come out in
    // sorted order.
    std::set<std::string> tickers;
    for (const SeriesInvestment& investment : request.investments) {
        // Prices are looked up under the register's form of the ticker. A ticker with no price at
        // all is not listed as stale.
        const std::optional<DatedPrice> newest = history.latest(registerForm(investment.ticker));
        if (newest && isStale(newest->date, today, staleDays)) tickers.insert(newest->ticker);
    }
    std::string stale;
    for (const std::string& ticker : tickers) stale += ticker + " ";
    return stale.empty() ? stale : "STALE PRICES: " + stale;
}

// What the series could not count (a return the rate of return gives none
// of, a date that is no date), in one line below the chart, so a line that
// stops short is explained.
std::string notesLine(const ValueSeries& series) {
    std::string line;
    for (const std::string& note : series.notes) line += (line.empty() ? "" : "; ") + upperCase(note);
    // The line is written from column 5, so this length ends it one column before the right edge.
    // The printout gets the same shortened line.
    return line.substr(0, std::min<std::size_t>(line.size(), Screen::Columns - 5));
}

void printChart(App& app, const std::vector<std::string>& lines, const std::string& notes) {
    try {
        for (const std::string& line : lines) app.io.printer.write(line + "\r\n");
        if (!notes.empty()) app.io.printer.write(notes + "\r\n");
        app.io.printer.write("\f");
        app.io.printer.endJob();
    } catch (const PrinterFault&) {
        // A fault ends only the printing, wherever in the page it came. Control goes back to the
        // key loop, which draws the chart again.
        toolMessage(app, "PRINTER NOT ON LINE");
    }
}

}  // namespace

void chartScreen(App& app) {
    const ChartChoice choice = askChart(app);
    SeriesRequest request;
    // The request is declared outside the block because the rest of the screen works on it; a
    // refusal's own text is what the user is shown.
    try {
        request = readSeriesRequest(app.drive(), choice.account, choice.subject);
    } catch (const ExportRefused& refused) {
        toolMessage(app, upperCase(refused.what()));
        goTo(supplementaryMenu);
    }
    if (request.investments.empty()) {
        toolMessage(app, "NOTHING OF THAT ACCOUNT TO CHART");
        goTo(supplementaryMenu);
    }
    // Without a typed first month the range starts at January 1900.
    request.from = choice.from.value_or(YearMonth{1900, 1});
    request.to = choice.to;
    const PriceHistory history = readPriceHistory(app.drive());
    const ValueSeries series = computeValueSeries(request, history);
    const std::string stale =
        staleTickers(request, history, readQuoteSource(app.drive()).staleDays, app.io.clock.today());
    const std::string notes = notesLine(series);
    SeriesChartKind kind = SeriesChartKind::Value;
    // The chart is drawn anew after each key, so a change of kind needs no drawing of its own, and
    // a key without a meaning just repeats the picture.
    for (;;) {
        const std::string heading =
            (kind == SeriesChartKind::Value ? "VALUE AND NET INVESTED - " : "RETURNS - ") + choice.title;
        drawSeriesChart(app.screen(), series, kind, heading, request.dateStyle);
        if (!stale.empty()) writeAt(app, 2, 5, stale.substr(0, Screen::Columns - 5));
        if (!notes.empty()) writeAt(app, 25, 5, notes);
        app.screen().setColours(palette::Prompt);
        writeAt(app, 24, 5, " V VALUE   R RETURNS   P PRINT   M MENU ");
        app.screen().setColours(palette::Standard);
        const Key key = readKey(app);
        // Extended keys become 0, so one whose code equals that of a letter is not taken for a
        // command.
        const char pressed = static_cast<char>(key.isExtended() ? 0 : key.code);
        // Letters count in either case, and 27, the Escape key, leaves as M does. P prints the
        // chart lines taken from the screen, so the kind now shown is the one printed.
        if (pressed == 'v' || pressed == 'V')
            kind = SeriesChartKind::Value;
        else if (pressed == 'r' || pressed == 'R')
            kind = SeriesChartKind::Returns;
        else if (pressed == 'p' || pressed == 'P')
            printChart(app, chartLines(app.screen()), notes);
        else if (pressed == 'm' || pressed == 'M' || pressed == 27)
            goTo(supplementaryMenu);
    }
}

}  // namespace quorbit
