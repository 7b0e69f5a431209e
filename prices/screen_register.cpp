/*
 * Lists the ticker register on the screen in pages, then goes to the introductory menu. The
 * records are read in one pass, and each line, headings included, goes through one helper that
 * puts texts at fixed columns. A missing register shows just the headings and the closing prompt.
 */
#include "prices/screen_register.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_layout.h"
#include "prices/data/ticker_register.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

// The text is only viewed, not owned, so the string behind it must outlive the call that prints
// it.
struct ColumnText {
    int column;
    std::string_view text;
};

constexpr std::array<ColumnText, 4> Heading = {
    {{10, "NO."}, {17, "TICKER"}, {28, "PRICE"}, {47, "INVESTMENT"}}};
constexpr std::string_view Dashes = "------------------------------";
// The nine dashes at column 26 are as wide as the price mask and start where the prices are
// printed.
constexpr std::array<ColumnText, 4> Underline = {
    {{10, "---"}, {17, "------"}, {26, "---------"}, {38, Dashes}}};
constexpr int LinesPerPage = 18;

// One line of the listing, each text at its column.
template <std::size_t N>
void writeLine(Screen& screen, const std::array<ColumnText, N>& texts) {
    for (const ColumnText& item : texts) {
        screen.moveToColumn(item.column);
        screen.print(item.text);
    }
    screen.newLine();
}

void writeHeadings(Screen& screen) {
    screen.setColours(palette::Standard);
    screen.clear();
    screen.newLine();
    writeLine(screen,
              std::array<ColumnText, 1>{{{13, "MASTER PRICE REGISTER - PRICES APPLY TO ALL ACCOUNTS"}}});
    const std::string stars(58, '*');
    writeLine(screen, std::array<ColumnText, 1>{{{10, stars}}});
    writeLine(screen, Heading);
    writeLine(screen, Underline);
}

}  // namespace

void screenRegister(App& app) {
    Screen& screen = app.screen();
    app.drive().changeDirectory(DataDirectory);
    writeHeadings(screen);

    const std::vector<TickerRecord> records = TickerRegister(app.drive()).readAll();
    // Counts lines printed, not records passed, so empty records do not shorten a page.
    long lines = 0;
    for (std::uint64_t n = 1; n <= records.size(); ++n) {
        const TickerRecord& record = records[n - 1];
        if (isEmptyRecord(record)) continue;
        // The number is the record's place in the file: with record 2 empty, the list shows 1 and
        // then 3.
        const std::string number = numberText(n);
        const std::string price = formatWithMask(record.price, TickerPriceMask);
        writeLine(screen, std::array<ColumnText, 4>{
                              {{10, number}, {17, record.ticker}, {26, price}, {39, record.name}}});
        if (++lines % LinesPerPage == 0) {
            numberEntry(app, "PRESS ENTER TO CONTINUE", true);
            // The next line covers the prompt.
            screen.locate(screen.cursorRow() - 1, 1);
        }
    }
    screen.newLine();
    // The number typed is dropped; the entry only holds the list on the screen until it is
    // answered.
    numberEntry(app, "          FOR INTRODUCTORY MENU -- PRESS ENTER");
    goTo(introductoryMenu);
}

}  // namespace quorbit
