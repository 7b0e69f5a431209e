/*
 * Asks for an account number, has the account opened as usual, asks for a directory and writes the
 * account's export files there. The account is read and the export built in memory before the
 * first file is written, so a failure in either step leaves the chosen directory untouched. Every
 * path ends in goTo back to the supplementary menu, and the code counts on goTo not returning.
 */
#include <string>
#include <vector>

#include "accounts/data/account_store.h"
#include "core/text.h"
#include "platform/errors.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"
#include "tools/data/account_export.h"
#include "tools/supplementary_menu.h"
#include "tools/tool_screen.h"

namespace quorbit {

void exportScreen(App& app) {
    constexpr std::string_view Title = "EXPORT OF AN ACCOUNT";
    beginToolScreen(app, Title);
    writeAt(app, 5, 5, "ONE CSV FILE PER INVESTMENT FILE, ONE OF THE PORTFOLIO (PTF.CSV) AND A");
    writeAt(app, 6, 5, "JOURNAL OF ALL TRANSACTIONS AND PRICES (JOURNAL.TXT) FOR HLEDGER OR LEDGER.");
    app.screen().setColours(palette::Prompt);
    app.screen().locate(9, 5);
    const double number = numberEntry(app, "ACCOUNT NUMBER (ENTER ALONE TO RETURN)", true);
    app.screen().setColours(palette::Standard);
    if (number == 0) goTo(supplementaryMenu);
    // Written as a negated range so that a value that is not a number is refused too. It must come
    // before the cast to long, which drops a fraction: 2.7 passes and becomes account 2.
    if (!(number >= 1 && number <= HighestAccountNumber)) {
        toolMessage(app, "NO ACCOUNT HAS THAT NUMBER");
        goTo(supplementaryMenu);
    }
    const long accountNumber = static_cast<long>(number);
    try {
        // The export holds all the account holds: it opens as the account does.
        if (!accountOpens(app, accountNumber, 10)) {
            toolMessage(app, "ILLEGAL PASSWORD - NOTHING EXPORTED");
            goTo(supplementaryMenu);
        }
        const std::string directory = askLine(app, 12, "DIRECTORY TO WRITE THEM IN? ");
        if (directory.empty()) goTo(supplementaryMenu);
        const AccountContents account = readAccountContents(app.drive(), accountNumber);
        const AccountExport exported = buildAccountExport(account, app.io.clock.today());
        writeExportFiles(directory, exported.files);
        std::vector<std::string> lines{std::to_string(exported.files.size()) +
                                       " FILES WRITTEN FOR THE ACCOUNT " + upperCase(account.name) + "."};
        // Notes from building the export are shown as entries missing from the journal; they do
        // not stop the export.
        for (const std::string& note : exported.notes) lines.push_back("LEFT OUT OF THE JOURNAL: " + note);
        showLines(app, 14, lines);
        waitForEnter(app);
    } catch (const ExportRefused& refused) {
        toolMessage(app, upperCase(refused.what()));
    } catch (const FileError& error) {
        toolMessage(app, "NOTHING EXPORTED: " + std::string(error.what()));
    }
    goTo(supplementaryMenu);
}

}  // namespace quorbit
