#include "utilities/select_investment_file.h"

#include <cctype>
#include <memory>

#include "core/text.h"
#include "investments/data/investment_type.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/mode_codes.h"
#include "shell/palette.h"
#include "utilities/investment_list.h"

namespace quorbit {
namespace {

constexpr int InsertKey = 8;

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// What the user typed under a list called up by F4 while the question was
// open. The action outlives this selection in the hot key table, so it owns
// the place it leaves the answer in.
using ListAnswer = std::shared_ptr<std::optional<std::string>>;

void armSelectionKeys(App& app, const ListAnswer& listAnswer) {
    app.hotKeys.arm(1, HotKeyAction::escape(escapeToAccountMasterMenu));
    app.hotKeys.arm(4, HotKeyAction::popUp([listAnswer](App& a) { *listAnswer = showInvestmentList(a); }));
}

void writeInsertionHint(App& app) {
    app.hotKeys.arm(InsertKey, HotKeyAction::popUp([](App& a) { a.state.modeCode = mode::InsertRecord; }));
    Screen& screen = app.screen();
    screen.setColours(palette::Prompt);
    writeAt(app, 20, 13, " If you wish to insert the record somewhere in midfile ");
    writeAt(app, 21, 13, "                      Press F8                         ");
    writeAt(app, 22, 13, "               Then enter the file name.               ");
    screen.setColours(palette::Standard);
}

// The lines above the question: the hint, and what the mode adds to it.
void writeQuestionHints(App& app) {
    Screen& screen = app.screen();
    screen.moveToColumn(15);
    screen.printLine("** Press ENTER if you don't know the file name **");
    screen.newLine();
    screen.newLine();
    if (app.state.modeCode == mode::ReRecord) {
        screen.setColours(palette::Prompt);
        writeAt(app, 6, 24, " (RERECORDING TO THE PORTFOLIO) ");
        screen.setColours(palette::Standard);
    }
    if (app.state.modeCode == mode::AddRecords) writeInsertionHint(app);
}

}  // namespace

std::optional<std::string> wellFormedInvestmentFileName(std::string_view answer) {
    const std::string name = upperCase(answer);
    if (name.size() != 2 && name.size() != 3) return std::nullopt;
    if (investmentTypeOfLetter(name.front()) == nullptr) return std::nullopt;
    // Every character after the letter is a digit, which keeps blanks,
    // separators and dots out of the name.
    for (std::size_t i = 1; i < name.size(); ++i)
        if (!isDigit(name[i])) return std::nullopt;
    return name;
}

void selectInvestmentFile(App& app) {
    Screen& screen = app.screen();
    const auto listAnswer = std::make_shared<std::optional<std::string>>();
    if (app.state.modeCode != mode::InsertRecord) {
        armSelectionKeys(app, listAnswer);
        screen.setColours(palette::Standard);
        screen.setBorder(palette::StandardBorder);
        screen.clear();
        for (int i = 0; i < 3; ++i) screen.newLine();
        app.hotKeys.enable(1);
    }
    for (;;) {
        writeQuestionHints(app);
        listAnswer->reset();
        screen.locate(10, 24);
        std::string answer = upperCase(lineEntry(app, "WHAT INVESTMENT FILE DO YOU WANT", true));
        if (*listAnswer) {
            // F4 showed the list already: what was typed under it is the answer.
            answer = upperCase(**listAnswer);
        } else if (answer.empty() || investmentTypeOfLetter(answer.front()) == nullptr) {
            answer = upperCase(showInvestmentList(app));
        }
        app.hotKeys.disarm(InsertKey);
        if (answer.empty()) {
            screen.clear();
            continue;
        }
        const std::optional<std::string> name = wellFormedInvestmentFileName(answer);
        if (!name) {
            bell(app);
            screen.clear();
            continue;
        }
        screen.clear();
        // The list pop-up belongs to this question only: a list drawn over
        // the screens that follow would garble them.
        app.hotKeys.disarm(4);
        app.state.investmentFileName = *name;
        app.state.investmentTypeDigit = std::string(1, investmentTypeOfFile(*name)->typeDigit);
        return;
    }
}

}  // namespace quorbit
