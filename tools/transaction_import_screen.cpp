/*
 * Asks for an account, a file and a mapping, turns the file's lines into a plan, shows that plan
 * and applies it. Reading and planning come before the preview, so a missing mapping, an
 * unreadable file or a refused plan ends the screen with its message and the account is not
 * touched by applyTransactionImport. The plan that was previewed is the very one applied. Each way
 * out leads back to the supplementary menu.
 */
#include <string>
#include <vector>

#include "accounts/account_to_report.h"
#include "core/data_directory_name.h"
#include "core/text.h"
#include "imports/data/journal_lines.h"
#include "imports/data/mapping_store.h"
#include "imports/data/transaction_import.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/host_file.h"
#include "shell/app.h"
#include "shell/console.h"
#include "tools/supplementary_menu.h"
#include "tools/tool_screen.h"

namespace quorbit {
namespace {

constexpr std::string_view Title = "IMPORT OF TRANSACTIONS INTO AN ACCOUNT";

// What each investment gains, the totals and each refused line (the first
// of them, when there are a great many).
std::vector<std::string> previewLines(const TransactionImportPlan& plan) {
    // With 205 refused lines the first 200 are listed, then "AND 5 MORE REFUSED"; with exactly 200
    // the loop ends before that line is added. The totals line counts them all either way.
    constexpr std::size_t ShownRefusals = 200;
    std::vector<std::string> lines;
    for (const PlannedInvestment& planned : plan.investments)
        lines.push_back(upperCase(investmentSummary(planned)));
    lines.push_back(std::to_string(plan.added) + " TO ADD, " + std::to_string(plan.present) +
                    " ALREADY THERE, " + std::to_string(plan.refused.size()) + " REFUSED" +
                    (plan.headerSkipped ? " (A HEADER LINE SKIPPED)" : ""));
    for (std::size_t i = 0; i < plan.refused.size(); ++i) {
        if (i == ShownRefusals) {
            lines.push_back("AND " + std::to_string(plan.refused.size() - ShownRefusals) + " MORE REFUSED");
            break;
        }
        lines.push_back("LINE " + std::to_string(plan.refused[i].lineNumber) + ": " +
                        upperCase(plan.refused[i].reason));
    }
    return lines;
}

// Never returns, and the screen below relies on it: after a failed check or a catch the code goes
// on as if the mapping, the bytes and the plan were there.
[[noreturn]] void backWith(App& app, std::string_view message) {
    toolMessage(app, message);
    goTo(supplementaryMenu);
}

}  // namespace

void transactionImportScreen(App& app) {
    beginToolScreen(app, Title);
    writeAt(app, 5, 5, "A CSV FILE OF DATED TRANSACTIONS, READ THROUGH A MAPPING OF ITS COLUMNS,");
    writeAt(app, 6, 5, "OR A PLAIN-TEXT JOURNAL. NOTHING IS WRITTEN BEFORE YOU CONFIRM.");
    const long account = askAccountToReport(app, 9, "NOTHING IMPORTED", supplementaryMenu);
    const std::string path = askLine(app, 11, "CSV FILE? ");
    if (path.empty()) goTo(supplementaryMenu);
    std::string mappingName = askLine(app, 13, "MAPPING (ENTER FOR GENERIC, J FOR A JOURNAL)? ");
    const bool journal = mappingName == "J" || mappingName == "j";
    // A journal takes the generic mapping too, because planImportOfLines wants a mapping whichever
    // reader made the lines.
    if (mappingName.empty() || journal) mappingName = "generic";

    Drive& drive = app.drive();
    drive.changeDirectory(DataDirectory);
    const FoundMapping found = findMapping(drive, mappingName);
    // This check must stay ahead of the two places below that dereference found.mapping.
    if (!found.mapping) backWith(app, upperCase(found.problem));
    std::string bytes;
    try {
        bytes = readHostFile(path);
    } catch (const FileError& error) {
        backWith(app, "THE FILE CANNOT BE READ: " + std::string(error.what()));
    }
    TransactionImportPlan plan;
    try {
        // The file's name without its folders, in capitals, is cut at its first dot:
        // "data/abc.us.csv" gives "ABC.US.CSV" and then "ABC". Without a slash find_last_of gives
        // npos, and adding 1 wraps it to 0, so the whole path is taken.
        const std::string key = upperCase(path.substr(path.find_last_of('/') + 1));
        const ReadLines lines = journal
                                    ? readJournalLines(bytes)
                                    : readImportLines(bytes, *found.mapping, key.substr(0, key.find('.')));
        plan = planImportOfLines(drive, account, lines, *found.mapping);
    } catch (const ExportRefused& refused) {
        backWith(app, upperCase(refused.what()));
    }
    if (!plan.problem.empty()) backWith(app, upperCase(plan.problem));

    beginToolScreen(app, Title);
    showLines(app, 5, previewLines(plan));
    if (plan.added == 0) {
        // Nothing added and nothing present means that no line was usable. As backWith does not
        // return, the plan is applied below only when some transactions were already there.
        if (plan.present == 0) backWith(app, "NOTHING TO IMPORT");
        applyTransactionImport(drive, account, plan);
        backWith(app, "NOTHING NEW TO ADD");
    }
    // The listing stops at row 21, so its last page is still in view above the question. Any
    // answer but Y goes to the menu without applying the plan.
    if (askYesOrNo(app, 23, "ADD THESE TRANSACTIONS TO THE ACCOUNT?")) {
        applyTransactionImport(drive, account, plan);
        toolMessage(app, "THE TRANSACTIONS ARE ADDED");
    }
    goTo(supplementaryMenu);
}

}  // namespace quorbit
