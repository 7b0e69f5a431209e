/*
 * Shows the portfolio menu under the account's status line and turns the choice into a portfolio
 * kind with its title. A choice that matches no kind leaves for the account master menu instead of
 * returning to the caller.
 */
#include "utilities/choose_portfolio_kind.h"

#include <array>
#include <string_view>

#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/hint_lines.h"
#include "shell/menu_entries.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

struct PortfolioTitle {
    char kind;
    std::string_view title;
};
constexpr std::array<PortfolioTitle, 5> PortfolioTitles{{
    {'0', "    INVESTMENT PORTFOLIO"},
    {'1', "      STOCK PORTFOLIO"},
    {'2', "       BOND PORTFOLIO"},
    {'3', "  FIXED CURRENCY PORTFOLIO"},
    {'4', "APPRECIABLE CURRENCY PORTFOLIO"},
}};

}  // namespace

PortfolioKind choosePortfolioKind(App& app) {
    Screen& screen = app.screen();
    std::string kind;
    app.hotKeys.disarm(1);
    screen.setColours(palette::Standard);
    screen.setBorder(palette::StandardBorder);
    screen.clear();
    writeAccountStatusLine(app, 20, 17);
    screen.setColours(palette::Prompt);
    writeAt(app, 22, 17, " TO RETURN TO ACCOUNT NOTEPAD - F3 & ENTER ");
    screen.setColours(palette::Standard);
    showPortfolioMenu(app, kind);
    // Only the first character counts, and the emptiness test must precede front(). The title
    // keeps its leading blanks.
    for (const PortfolioTitle& entry : PortfolioTitles)
        if (!kind.empty() && kind.front() == entry.kind) return {entry.kind, std::string(entry.title)};
    // "M", the way out.
    screen.clear();
    // There is no value to return at this point, so this call must not come back.
    backToAccountMasterMenu(app);
}

}  // namespace quorbit
