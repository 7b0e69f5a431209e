/*
 * Asks what kind of transaction is meant and derives from the answer the terms that govern its
 * entry. chooseClassification returns the menu's letter, and termsOfTransaction combines it with
 * the investment's type and header, asks about principal where needed and copies the result into
 * the shared state.
 */
#include "investments/classification.h"

#include <string>

#include "shell/app.h"
#include "shell/console.h"
#include "shell/menu_entries.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

void explainFirstTransaction(App& app) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.clear();
    writeAt(app, 10, 10, "The first transaction can not be income.  Use '1' at the menu.");
    screen.locate(12, 34);
    lineEntry(app, "press any key");
    screen.clear();
}

bool asksReturnOfPrincipal(App& app) {
    writeAt(app, 18, 11, "IF THERE IS NO RETURN OF PRINCIPAL (CAPITAL) - PRESS ENTER");
    writeAt(app, 19, 11, "IF CASHFLOW CONTAINS RETURN OF PRINCIPLE ----- PRESS 1");
    // Any key but 1 means no return of principal, not only Enter.
    return readKey(app) == Key::ordinary('1');
}

}  // namespace

char chooseClassification(App& app, bool firstTransaction) {
    for (;;) {
        std::string choice = "3";
        showTransactionClassificationMenu(app, choice);
        // An empty choice becomes 'M', which callers must handle before asking for terms.
        const char chosen = choice.empty() ? 'M' : choice[0];
        // An investment cannot open with income, so the menu comes back until another choice is
        // made.
        if (firstTransaction && chosen == RecordingIncome) {
            explainFirstTransaction(app);
            continue;
        }
        app.screen().setColours(palette::Standard);
        app.screen().setBorder(palette::StandardBorder);
        return chosen;
    }
}

TransactionTerms termsOfTransaction(App& app, char classification, const InvestmentType& type,
                                    const InvestmentHeader& header) {
    const bool reinvested = header.reinvested();
    TransactionTerms terms{&type, classification, cashFlowKindOf(classification, reinvested, type), false,
                           header.carriesFrontEndLoad() && header.hasMutualFundTicker()};
    // Asked only for income from an investment that neither counts units nor reinvests; otherwise
    // the answer stays no.
    if (classification == RecordingIncome && !type.countsUnits() && !reinvested)
        terms.returnOfPrincipal = asksReturnOfPrincipal(app);

    app.state.classificationChoice = std::string(1, classification);
    app.state.cashFlowKind = std::to_string(static_cast<int>(terms.cashFlowKind));
    app.state.returnOfPrincipal = terms.returnOfPrincipal ? "1" : "";
    return terms;
}

}  // namespace quorbit
