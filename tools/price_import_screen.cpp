/*
 * Imports prices in two steps: a plan is worked out from the file's bytes, the register and the
 * history, and that plan is written once it is confirmed. Up to the confirmation the files are
 * only read, and the summary on the screen is taken from the same plan that is written afterwards.
 * goTo does not return, so each early way out ends the function there.
 */
#include <string>
#include <vector>

#include "core/text.h"
#include "history/data/price_history_file.h"
#include "platform/errors.h"
#include "platform/host_file.h"
#include "shell/app.h"
#include "shell/console.h"
#include "tools/data/price_import.h"
#include "tools/supplementary_menu.h"
#include "tools/tool_screen.h"

namespace quorbit {
namespace {

// The summary and, for each line refused, its number and reason (the first
// of them, when there are a great many).
std::vector<std::string> summaryLines(const PriceImportPlan& plan) {
    // With 250 lines refused, 200 are listed and the 201st ends the loop with "AND 50 MORE
    // REFUSED".
    constexpr std::size_t ShownRefusals = 200;
    std::vector<std::string> lines{
        std::to_string(plan.matched) + " PRICED, " + std::to_string(plan.added) + " ADDED, " +
        std::to_string(plan.refused) + " REFUSED" +
        (plan.historyOnly ? ", " + std::to_string(plan.historyOnly) + " OLDER" : "") +
        (plan.headerSkipped ? " (A HEADER LINE SKIPPED)" : "")};
    std::size_t shown = 0;
    for (const PriceLine& line : plan.lines) {
        if (line.outcome != PriceLineOutcome::Refused) continue;
        if (++shown > ShownRefusals) {
            lines.push_back("AND " + std::to_string(plan.refused - ShownRefusals) + " MORE REFUSED");
            break;
        }
        lines.push_back("LINE " + std::to_string(line.lineNumber) + ": " + upperCase(refusalText(line)));
    }
    return lines;
}

}  // namespace

void priceImportScreen(App& app) {
    constexpr std::string_view Title = "IMPORT OF PRICES INTO THE MASTER PRICE REGISTER";
    beginToolScreen(app, Title);
    writeAt(app, 5, 5, "A CSV FILE OF TICKER, PRICE (AND DATE) A LINE, SEPARATED BY , OR ;");
    writeAt(app, 6, 5, "(A HEADER LINE IS SKIPPED). NOTHING IS WRITTEN BEFORE YOU CONFIRM.");
    const std::string path = askLine(app, 9, "CSV FILE (ENTER ALONE TO RETURN)? ");
    if (path.empty()) goTo(supplementaryMenu);
    std::string bytes;
    try {
        bytes = readHostFile(path);
    } catch (const FileError& error) {
        toolMessage(app, "THE FILE CANNOT BE READ: " + std::string(error.what()));
        goTo(supplementaryMenu);
    }
    // Read once and used for both plans and for the writing, so that the plan is applied to the
    // same records it was made from.
    const std::vector<TickerRecord> tickers = readRegisterRecords(app.drive());
    const PriceHistory history = readPriceHistory(app.drive());
    PriceImportPlan plan = planPriceImport(bytes, tickers, {app.io.clock.today(), {}, &history});
    // One ticker's history download names no ticker: it is asked for.
    if (plan.tickerColumnMissing) {
        const std::string ticker = askLine(app, 11, "THE FILE HAS NO TICKER COLUMN - ITS TICKER? ");
        // The ticker typed goes into a second plan that replaces the first. Enter alone keeps the
        // first, whose tickerColumnMissing then ends the import below.
        if (!ticker.empty()) plan = planPriceImport(bytes, tickers, {app.io.clock.today(), ticker, &history});
    }
    beginToolScreen(app, Title);
    showLines(app, 5, summaryLines(plan));
    // Older prices count too: a file with nothing but those changes no register price but still
    // has history to write, which is why the message after the writing has two forms.
    if (plan.matched + plan.added + plan.historyOnly == 0 || plan.tickerColumnMissing) {
        toolMessage(app, "NOTHING TO IMPORT");
        goTo(supplementaryMenu);
    }
    if (askYesOrNo(app, 23, "WRITE THESE PRICES TO THE REGISTER?")) {
        applyPriceImport(app.drive(), tickers, plan);
        toolMessage(app,
                    plan.matched + plan.added == 0 ? "THE HISTORY IS WRITTEN" : "THE REGISTER IS WRITTEN");
    }
    goTo(supplementaryMenu);
}

}  // namespace quorbit
