#include "investments/re_record_investment.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "investments/data/portfolio_file.h"
#include "investments/record_to_portfolio.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/mode_codes.h"
#include "utilities/open_investment_file.h"
#include "utilities/select_investment_file.h"

namespace quorbit {
namespace {

void showRerecordingTitle(App& app) {
    writeAt(app, 5, 22, "YOU ARE RERECORDING TO THE PORTFOLIO");
    writeInvestmentName(app, 6);
    writeAt(app, 8, 25, "** To abort Press F1 & ENTER. **");
}

// True for "2", a different record number.
bool asksForDifferentNumber(App& app) {
    writeAt(app, 10, 15, "IF RERECORDING TO THE SAME RECORD NO. ----- PRESS 1");
    writeAt(app, 11, 15, "IF RERECORDING TO A DIFFERENT RECORD NO. -- PRESS 2");
    const Key key = readKey(app);
    app.screen().clear();
    return key == Key::ordinary('2');
}

void sendBackWith(App& app, std::string_view message) {
    Screen& screen = app.screen();
    screen.clear();
    bell(app);
    screen.newLine();
    screen.printLine(message);
}

// The record number to move the investment to, or nothing when the answer
// sent the user back to the same-or-different question. Only whole numbers
// from 1 name a record; any number past the end of the portfolio is taken
// here and refused once the price is in.
std::optional<std::uint64_t> askRecordNumber(App& app) {
    Screen& screen = app.screen();
    const std::vector<PortfolioRecord> portfolio = readPortfolio(app.drive());
    const std::string& fileName = app.state.investmentFileName;
    const std::optional<std::uint64_t> present =
        findPortfolioRecord(portfolio, fileName, PortfolioSearch::Recording);
    screen.newLine();
    screen.newLine();
    double answer = 0;
    while (answer < 1 || answer != std::floor(answer))
        answer = numberEntry(app, "RECORD TO WHAT ** PORTFOLIO ** RECORD NUMBER? ");

    const std::uint64_t beyondEnd = portfolio.size() + 2;
    const std::uint64_t number =
        answer >= static_cast<double>(beyondEnd) ? beyondEnd : static_cast<std::uint64_t>(answer);
    if (present && number == *present) {
        sendBackWith(app, "USE '1' IF RECORDING TO SAME NUMBER");
        return std::nullopt;
    }
    // Writing over the record of another investment would drop that one
    // from the portfolio without a word.
    if (number <= portfolio.size()) {
        const PortfolioRecord& there = portfolio[number - 1];
        if (there.inUse() && there.fileName != fileName) {
            sendBackWith(app, "THAT RECORD NUMBER HOLDS ANOTHER INVESTMENT");
            return std::nullopt;
        }
    }
    return number;
}

}  // namespace

void reRecordInvestment(App& app) {
    app.state.modeCode = mode::ReRecord;
    selectInvestmentFile(app);
    // Loads the header values; the recording reads the file again itself.
    openInvestmentFile(app);
    showRerecordingTitle(app);
    for (;;) {
        if (!asksForDifferentNumber(app)) recordToPortfolio(app);
        if (const std::optional<std::uint64_t> number = askRecordNumber(app))
            recordToPortfolioNumber(app, *number);
    }
}

}  // namespace quorbit
