/*
 * Two dialogues take an investment off the records, and both end at the account master menu. One
 * starts from a chosen file, overwrites its portfolio records and then frees the file name; the
 * other starts from a typed record number and changes that portfolio record alone. A portfolio
 * record is replaced under its own number, so the records after it keep theirs.
 */
#include "investments/erase_investment.h"

#include <cmath>
#include <string>
#include <vector>

#include "investments/data/name_register.h"
#include "investments/data/portfolio_file.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"
#include "utilities/open_investment_file.h"
#include "utilities/select_investment_file.h"

namespace quorbit {
namespace {

bool confirmsErasing(App& app) {
    app.screen().clear();
    writeAt(app, 10, 18, "DO YOU REALLY WANT TO ERASE - " + app.state.investmentName);
    writeAt(app, 12, 33, " Y/N");
    const Key key = readKey(app);
    // Only N or n declines; any other key, Enter included, goes on to the erasing.
    return key != Key::ordinary('N') && key != Key::ordinary('n');
}

// Every portfolio record of the file becomes a deleted record: a second one
// left behind would name a file that is gone. True when there was one.
bool deletePortfolioRecordsOf(App& app, const std::string& fileName) {
    Drive& drive = app.drive();
    const std::vector<PortfolioRecord> portfolio = readPortfolio(drive);
    bool found = false;
    for (std::size_t i = 0; i < portfolio.size(); ++i) {
        // The search gets a list of this one record, so each is judged by itself and duplicates
        // after the first match are found too.
        if (findPortfolioRecord({portfolio[i]}, fileName, PortfolioSearch::Erasing)) {
            writePortfolioRecord(drive, i + 1, deletedRecord(portfolio[i]));
            found = true;
        }
    }
    return found;
}

[[noreturn]] void recordDoesNotExist(App& app) {
    Screen& screen = app.screen();
    bell(app);
    screen.clear();
    screen.newLine();
    screen.printLine("RECORD DOES NOT EXIST");
    pause(app, 2);
    backToAccountMasterMenu(app);
}

}  // namespace

void eraseInvestment(App& app) {
    selectInvestmentFile(app);
    const std::string fileName = app.state.investmentFileName;
    // The returned file object is not kept, so it is destroyed here, before the file name is freed
    // below.
    openInvestmentFile(app);
    if (!confirmsErasing(app)) {
        app.screen().clear();
        backToAccountMasterMenu(app);
    }
    const bool wasInPortfolio = deletePortfolioRecordsOf(app, fileName);
    freeInvestmentFileName(app.drive(), fileName);

    Screen& screen = app.screen();
    screen.clear();
    writeAt(app, 10, 24, "THE INVESTMENT FILE HAS BEEN ERASED.");
    writeAt(app, 11, 15,
            wasInPortfolio ? "THE INVESTMENT HAS ALSO BEEN ERASED FROM THE PORTFOLIO."
                           : "THE INVESTMENT WAS NOT ON THE PORTFOLIO.");
    screen.locate(13, 23);
    lineEntry(app, "TO RETURN TO MASTER MENU PRESS ENTER.");
    screen.clear();
    screen.setColours(palette::Standard);
    backToAccountMasterMenu(app);
}

void eraseFromPortfolioOnly(App& app) {
    Screen& screen = app.screen();
    Drive& drive = app.drive();
    screen.locate(10, 17);
    const double answer = numberEntry(app, "DELETE WHAT RECORD NUMBER FROM THE PORTFOLIO? ");
    screen.clear();
    const std::vector<PortfolioRecord> portfolio = readPortfolio(drive);
    // Compared as a number first: 1e30 or 2.5 names no record.
    if (answer < 1 || answer > static_cast<double>(portfolio.size()) || answer != std::floor(answer))
        recordDoesNotExist(app);
    // The answer is now whole and between 1 and the record count: with 12 records, 12 reads index
    // 11. An empty portfolio refuses every answer above.
    const auto number = static_cast<std::uint64_t>(answer);
    const PortfolioRecord& record = portfolio[number - 1];

    writeAt(app, 10, 10, "YOU ARE DELETING FROM THE PORTFOLIO -- " + record.investmentName);
    screen.locate(12, 10);
    const double keep = numberEntry(app, "PRESS 1 TO DELETE THE RECORD: OTHERWISE PRESS 2 (AND ENTER) ");
    screen.clear();
    // Only 2 keeps the record; any other number, 0 or 3 for instance, deletes it.
    if (keep != 2) writePortfolioRecord(drive, number, deletedRecord(record));
    backToAccountMasterMenu(app);
}

}  // namespace quorbit
