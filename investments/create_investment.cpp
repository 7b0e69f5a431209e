/*
 * Carries a new investment from the choice of its type to the entry of its first transactions. The
 * type picked decides which register hands out the file name, and that name goes into the shared
 * program state, from which the header step opens the file. Name and type digit must be in the
 * state before the header is entered. Steps that give up leave for a menu instead of returning an
 * error.
 */
#include "investments/create_investment.h"

#include <array>
#include <optional>
#include <string>

#include "investments/abandon_creation.h"
#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"
#include "investments/data/name_register.h"
#include "investments/enter_header_item.h"
#include "investments/enter_transactions.h"
#include "investments/header_correction.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/hint_lines.h"
#include "shell/introductory_menu.h"
#include "shell/menu_entries.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

struct TypeChoice {
    char key;
    const InvestmentType& type;
};
// The menu key is not the stored type digit: key '2' picks the bond type, whose digit is '0' and
// whose names start with B.
constexpr std::array<TypeChoice, 4> TypeChoices{{
    {'1', StockType},
    {'2', BondType},
    {'3', FixedCurrencyType},
    {'4', AppreciableCurrencyType},
}};

// Returns a pointer into the static type table, so it stays valid after the call; an empty or
// unlisted choice gives nullptr.
const InvestmentType* chooseType(App& app) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.clear();
    writeAccountStatusLine(app, 20, 11);
    std::string choice = "1";
    showInvestmentTypeMenu(app, choice);
    screen.setColours(palette::Standard);
    screen.setBorder(palette::StandardBorder);
    for (const TypeChoice& c : TypeChoices)
        if (!choice.empty() && choice[0] == c.key) return &c.type;
    return nullptr;
}

[[noreturn]] void refuseFullRegister(App& app) {
    app.screen().clear();
    bell(app);
    app.screen().locate(12, 20);
    lineEntry(app, "ALL AVAILABLE FILE NAMES USED-PRESS ENTER", true);
    goTo(introductoryMenu);
}

// Reserves the number in the register at once, though the file itself appears only when
// enterHeader opens it. The name is dereferenced safely only because refuseFullRegister never
// returns.
std::string assignFileName(App& app, const InvestmentType& type) {
    const std::optional<std::string> name = assignInvestmentFileName(app.drive(), type);
    if (!name) refuseFullRegister(app);
    Screen& screen = app.screen();
    screen.clear();
    writeAt(app, 12, 23, "THE ASSIGNED FILE NAME IS -- " + *name);
    pause(app, 2);
    screen.clear();
    return *name;
}

void enterHeader(App& app) {
    InvestmentFile file(app.drive(), app.state.investmentFileName);
    // Items count from 1 because the HeaderRecord values are the file's record numbers, 1 to 7.
    for (int item = 1; item <= static_cast<int>(HeaderRecordCount); ++item)
        enterHeaderItem(app, file, static_cast<HeaderRecord>(item), HeaderDialogue::Creation);
    correctHeaderItems(app, file, HeaderDialogue::Creation);
    // The header is done: on the disk before the first transaction is asked for.
    file.flush();
}

}  // namespace

void createInvestmentFile(App& app) {
    app.screen().clear();
    app.state.investmentFileName.clear();
    app.state.tickerAddedByCreation.clear();
    armAbandonCreation(app);

    const InvestmentType* type = chooseType(app);
    if (!type) {
        app.screen().clear();
        backToAccountMasterMenu(app);
    }
    app.state.investmentFileName = assignFileName(app, *type);
    app.state.investmentTypeDigit = std::string(1, type->typeDigit);
    armAbandonCreation(app);
    armEscapesThatEraseHalfMadeInvestment(app, app.state.investmentFileName);

    enterHeader(app);
    app.screen().clear();
    enterTransactions(app);
}

}  // namespace quorbit
