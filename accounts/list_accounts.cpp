/*
 * Draws the account list page by page and hands back the typed answer as text, leaving its
 * conversion and the range check to openAccount. One record counter runs through all the pages,
 * while a second counts the rows shown on the current one. A full page offers more accounts and a
 * shorter one is the last. Ways out other than an answer go to the introductory menu and do not
 * return.
 */
#include "accounts/list_accounts.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "accounts/data/account_store.h"
#include "core/number_layout.h"
#include "shell/app.h"
#include "shell/box_lines.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

constexpr int LeftEdge = 19;
constexpr int RightEdge = 62;
constexpr int NumberColumn = 22;
constexpr int NameColumn = 31;
constexpr int PageSize = 14;
// Accounts fill the rows from 9 on; a full page of 14 ends at row 22 and its bottom rule stands on
// row 23.
constexpr int RowBeforeFirstAccount = 8;

void rule(App& app, int row, const RuleStyle& style) {
    // The length is 42, the columns strictly between the edges at 19 and 62.
    writeAt(app, row, LeftEdge, ruleLine(style, RightEdge - LeftEdge - 1));
}

// A row of the box: the edges and the texts at their columns; the gaps
// between them are blanks in the box's colours.
void boxRow(App& app, int row, std::initializer_list<std::pair<int, std::string_view>> texts) {
    Screen& screen = app.screen();
    screen.locate(row, LeftEdge);
    screen.write(std::string(1, SingleSide));
    for (const auto& [column, text] : texts) {
        screen.moveToColumn(column);
        screen.write(text);
    }
    screen.moveToColumn(RightEdge);
    screen.write(std::string(1, SingleSide));
}

void columnTitles(App& app, int row) {
    boxRow(app, row, {{NumberColumn, "NO."}, {NameColumn, "*** ACCOUNT NAME ***"}});
}

void firstPageHeader(App& app) {
    rule(app, 4, SingleTop);
    boxRow(app, 5, {{28, "LISTING OF ACCOUNT NUMBERS"}});
    rule(app, 6, TitleSeparator);
    columnTitles(app, 7);
    rule(app, 8, TitleSeparator);
}

void nextPageHeader(App& app) {
    rule(app, 3, DoubleRuleSingleSides);
    columnTitles(app, 4);
    rule(app, 5, TitleSeparator);
}

// The number shown is the record's own number field, whatever it holds.
void accountRow(App& app, int row, const AccountRecord& record) {
    // The text starts at column 20, so the two blanks put the number at column 22, under its
    // title.
    const std::string number = "  " + plainNumber(static_cast<long>(record.accountNumber));
    boxRow(app, row, {{LeftEdge + 1, number}, {NameColumn, record.accountName}});
}

[[noreturn]] void backToMenu(App& app) {
    app.screen().setColours(palette::Standard);
    goTo(introductoryMenu);
}

// Only an answer that starts like a number goes on to opening an account.
std::string checkedAnswer(App& app, std::string answer) {
    // The unsigned type keeps characters above 127 from comparing as negative. ":" and ";" pass
    // here, but they read as 0 and openAccount refuses them; a leading blank or sign leads to the
    // menu.
    const auto first = static_cast<unsigned char>(answer[0]);
    if (first < '0' || first > ';') {
        bell(app);
        app.screen().clear();
        backToMenu(app);
    }
    return answer;
}

[[noreturn]] void noAccountsAtAll(App& app) {
    app.screen().clear();
    app.screen().locate(10, 22);
    lineEntry(app, "NO ACCOUNTS EXIST - PRESS ENTER.");
    goTo(introductoryMenu);
}

[[noreturn]] void noMoreAccounts(App& app) {
    app.screen().clear();
    writeAt(app, 8, 32, "NO MORE ACCOUNTS");
    writeAt(app, 9, 25, "PRESS ENTER FOR INTRODUCTORY MENU");
    app.screen().newLine();
    lineEntry(app, "");
    goTo(introductoryMenu);
}

}  // namespace

std::string listAccounts(App& app) {
    Screen& screen = app.screen();
    screen.clear();
    AccountStore store(app.drive());
    const long count = store.accountCount();
    screen.setColours(palette::ListBox);
    firstPageHeader(app);

    long record = 0;
    for (;;) {
        int shown = 0;
        while (shown < PageSize && record < count) {
            // The counter moves on before the deleted test, so a skipped record is not read again.
            // With record 3 deleted, the first page shows records 1 to 15.
            const AccountRecord account = store.readAccountRecord(++record);
            if (isDeleted(account)) continue;
            ++shown;
            accountRow(app, RowBeforeFirstAccount + shown, account);
        }
        // Only an empty list file ends here; a list whose accounts are all deleted has a count and
        // reaches noMoreAccounts below.
        if (count == 0) noAccountsAtAll(app);

        rule(app, RowBeforeFirstAccount + shown + 1, SingleBottom);
        screen.newLine();
        // A full page is not known to be the last: with exactly 14 accounts, ENTER leads to a page
        // with no rows and so to noMoreAccounts.
        if (shown == PageSize) {
            screen.setColours(palette::Prompt);
            std::string answer =
                lineEntry(app, "ENTER THE ACCOUNT NUMBER-OR PRESS ENTER FOR MORE ACCOUNTS", true);
            if (!answer.empty()) return checkedAnswer(app, std::move(answer));
            screen.setColours(palette::Standard);
            screen.clear();
            nextPageHeader(app);
            continue;
        }
        if (shown == 0) noMoreAccounts(app);

        screen.setColours(palette::Prompt);
        screen.locate(screen.cursorRow() + 1, 5);
        std::string answer =
            lineEntry(app, " ENTER THE ACCOUNT NUMBER - (OR PRESS ENTER FOR INTRODUCTORY MENU)  ");
        if (answer.empty()) backToMenu(app);
        return checkedAnswer(app, std::move(answer));
    }
}

}  // namespace quorbit
