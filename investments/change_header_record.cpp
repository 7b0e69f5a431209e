/*
 * Lets the user edit the header of a selected investment, then records the investment to the
 * portfolio. The header is shown, edited and flushed first, and the portfolio is read afterwards
 * to decide where control goes.
 */
#include "investments/change_header_record.h"

#include <vector>

#include "investments/data/portfolio_file.h"
#include "investments/header_correction.h"
#include "investments/header_strip.h"
#include "investments/record_to_portfolio.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "utilities/open_investment_file.h"
#include "utilities/select_investment_file.h"

namespace quorbit {
namespace {

// Can promise not to return because its last step, the way back to the menu, does not.
[[noreturn]] void notInPortfolio(App& app) {
    Screen& screen = app.screen();
    screen.clear();
    bell(app);
    writeAt(app, 10, 22, "CAN'T EDIT HEADER IF NOT IN PORTFOLIO");
    screen.locate(12, 33);
    lineEntry(app, "PRESS ENTER", true);
    screen.clear();
    backToAccountMasterMenu(app);
}

}  // namespace

void changeHeaderRecord(App& app) {
    selectInvestmentFile(app);
    const std::string fileName = app.state.investmentFileName;
    Screen& screen = app.screen();
    {
        // The block closes this file before the next one opens the same name for editing.
        const InvestmentFile file = openInvestmentFile(app);
        screen.clear();
        drawHeaderStrip(app, file, fileName);
    }
    {
        InvestmentFile file(app.drive(), fileName);
        editChosenHeaderItems(app, file, HeaderDialogue::HeaderEdit, true);
        correctHeaderItems(app, file, HeaderDialogue::HeaderEdit);
        file.flush();
    }
    const std::vector<PortfolioRecord> portfolio = readPortfolio(app.drive());
    // An empty portfolio leads back to the menu without a message; one that merely lacks this file
    // gets the notice.
    if (portfolio.empty()) {
        screen.clear();
        backToAccountMasterMenu(app);
    }
    // Recording is reached only with a match, since the notice never returns.
    if (!findPortfolioRecord(portfolio, fileName, PortfolioSearch::HeaderEdit)) notInPortfolio(app);
    screen.clear();
    recordToPortfolio(app);
}

}  // namespace quorbit
