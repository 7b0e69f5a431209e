/*
 * Shows the investments in the current account's portfolio as a boxed list in pages and takes a
 * file name typed under it. showInvestmentList gets a kind from the menu, reads the portfolio and
 * hands the records to a ListPages object, which filters them with isListed and writes the rows.
 * The mode code in the application state decides at the prompts whether a key press is enough or a
 * name is asked for. The answer goes back to the caller and, outside the view-only mode, into the
 * state as well.
 */
#include "utilities/investment_list.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "accounts/data/account_directory.h"
#include "core/text.h"
#include "investments/data/investment_type.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/box_lines.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/load_account_name.h"
#include "shell/menu_entries.h"
#include "shell/mode_codes.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

constexpr float codeOf(const InvestmentType& type) { return static_cast<float>(type.typeCode); }

// Each title brings its own leading blanks, as writeHeader puts it unchanged at column 21. That
// leaves 43 columns before the right side at 64; the longest title here takes 42.
constexpr std::array<InvestmentListKind, 5> ListKinds{{
    {'0', 0, "    LIST OF ALL INVESTMENT FILE NAMES"},
    {'1', codeOf(StockType), "   LIST OF STOCK INVESTMENT FILE NAMES"},
    {'2', codeOf(BondType), "    LIST OF BOND INVESTMENT FILE NAMES"},
    {'3', codeOf(FixedCurrencyType), "   FIXED CURRENCY INVESTMENT FILE NAMES"},
    {'4', codeOf(AppreciableCurrencyType), "APPRECIABLE CURRENCY INVESTMENT FILE NAMES"},
}};

constexpr int RowsPerPage = 16;
constexpr int BoxLeft = 18;
constexpr int BoxRight = 64;
// Holdings this close to 0 are what is left of a sold-out investment.
constexpr float NoHoldings = 0.00099f;

// The lines across the box: its corners (or joints) and the line between.

bool startsAnInvestmentFileName(std::string_view answer) {
    return !answer.empty() && investmentTypeOfLetter(answer.front()) != nullptr;
}

// The pages of one list, written row after row at the cursor.
class ListPages {
public:
    // One object serves one list: rowsWritten_ is never set back to 0. Only references to app and
    // kind are kept, so both must outlive the object.
    ListPages(App& app, const InvestmentListKind& kind) : app_(app), screen_(app.screen()), kind_(kind) {
        const int number = accountNumberOf(app.state.accountDirectoryName);
        accountNumber_ = number > 0 ? std::to_string(number) : std::string();
    }

    // The list; returns what the user typed under it.
    std::string show(const std::vector<PortfolioRecord>& records) {
        writeHeader();
        for (const PortfolioRecord& record : records) {
            // The page is tested before a record is looked at, not after a row is written, so a
            // list whose last record fills row 16 goes straight to lastPrompt.
            if (rowsOnPage_ == RowsPerPage && endOfPage()) return answer_;
            if (isListed(record, kind_)) writeRow(record);
        }
        lastPrompt();
        return answer_;
    }

private:
    // A box row: its two sides, with the texts at their columns between them.
    void boxRow(std::initializer_list<std::pair<int, std::string_view>> texts) {
        screen_.moveToColumn(BoxLeft);
        screen_.write("\xB3");
        for (const auto& [column, text] : texts) {
            screen_.moveToColumn(column);
            screen_.write(text);
        }
        screen_.moveToColumn(BoxRight);
        screen_.write("\xB3");
        screen_.newLine();
    }

    void boxLine(const RuleStyle& line) {
        screen_.moveToColumn(BoxLeft);
        screen_.write(ruleLine(line, BoxRight - BoxLeft - 1));
        screen_.newLine();
    }

    void writeHeader() {
        screen_.clear();
        screen_.newLine();
        screen_.newLine();
        boxLine(SingleTop);
        boxRow({{21, kind_.title}});
        // " ACCOUNT " fills columns 19 to 27, which leaves 28 to 31, four digits, before the name
        // at column 32.
        boxRow({{BoxLeft + 1, " ACCOUNT " + accountNumber_}, {32, app_.state.accountName}});
        boxLine(TitleSeparator);
        rowsOnPage_ = 0;
    }

    void writeRow(const PortfolioRecord& record) {
        std::string fileName = record.fileName;
        // Cut or padded to exactly four characters: "AB" gets two blanks. It fills columns 20 to
        // 23, clear of the investment name at 25.
        fileName.resize(4, ' ');
        boxRow({{20, fileName}, {25, record.investmentName}});
        ++rowsOnPage_;
        ++rowsWritten_;
    }

    // A full page: the user reads it, and in the entry modes may name the
    // file at once. True when the list ends here.
    bool endOfPage() {
        boxLine(SingleBottom);
        screen_.newLine();
        screen_.newLine();
        if (onlyShown()) {
            pressEnter(24);
        } else {
            screen_.locate(24, 20);
            answer_ = upperCase(lineEntry(app_, "ENTER THE FILE NAME - PRESS ENTER FOR MORE "));
            // Only an answer that begins with the letter of an investment type ends the list here;
            // any other text turns the page just as Enter does.
            if (startsAnInvestmentFileName(answer_)) return true;
            answer_.clear();
        }
        writeHeader();
        return false;
    }

    void lastPrompt() {
        boxLine(SingleBottom);
        screen_.newLine();
        // The prompt follows a short list down the screen: 3 rows give 10 + 3 + 1 = 14. From 15
        // rows on it stays at 24, and since rowsWritten_ counts the rows of all pages, a second
        // page has it there however few rows it holds.
        const int row = rowsWritten_ >= 15 ? 24 : 10 + rowsWritten_ + 1;
        if (onlyShown()) {
            pressEnter(row);
            return;
        }
        screen_.locate(row, 20);
        // Unlike the answer in endOfPage, this one is not tested: whatever is typed goes back to
        // the caller in upper case.
        answer_ = upperCase(lineEntry(app_, "ENTER THE FILE NAME AND PRESS ENTER "));
    }

    void pressEnter(int row) {
        writeAt(app_, row, 36, "PRESS ENTER ");
        waitForAnyKey(app_);
    }

    // The list is only looked at, nothing is chosen from it.
    bool onlyShown() const { return app_.state.modeCode == mode::NothingPending; }

    App& app_;
    Screen& screen_;
    const InvestmentListKind& kind_;
    std::string accountNumber_;
    std::string answer_;
    int rowsOnPage_ = 0;
    int rowsWritten_ = 0;
};

const InvestmentListKind& chooseListKind(App& app) {
    std::string choice = "1";
    showViewingListOfInvestmentsMenu(app, choice);
    app.screen().setColours(palette::Standard);
    app.screen().setBorder(palette::StandardBorder);
    // An empty choice counts as "M", which has no kind. backToAccountMasterMenu does not return,
    // so the pointer is not null when it is dereferenced below.
    const InvestmentListKind* kind = investmentListKindOf(choice.empty() ? 'M' : choice.front());
    if (kind == nullptr) backToAccountMasterMenu(app);
    return *kind;
}

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run.
const InvestmentListKind* investmentListKindOf(char choice) {
    for (const InvestmentListKind& kind : ListKinds)
        if (kind.choice == choice) return &kind;
    return nullptr;
}

bool isListed(const PortfolioRecord& record, const InvestmentListKind& kind) {
    if (!record.investmentName.empty() && record.investmentName.front() == '9') return false;
    float holdings = record.holdings;
    const bool pricedInUnits = record.typeCode == codeOf(StockType) || record.typeCode == codeOf(BondType);
    // A share holding of 100 with an entered price of 0 becomes 0 here and is dropped by the next
    // test; a fixed currency record with the same figures passes it.
    if (pricedInUnits && record.enteredPrice == 0) holdings = 0;
    if (holdings >= -NoHoldings && holdings <= NoHoldings) return false;
    if (record.typeCode == codeOf(AppreciableCurrencyType) && holdings * record.currentPrice == 0)
        return false;
    return kind.typeCode == 0 || record.typeCode == kind.typeCode;
}

std::string showInvestmentList(App& app) {
    // The list keeps its own trap while it runs and gives the caller's back.
    const ErrorTrap callersTrap = app.trap;
    installShellErrorTrap(app);
    Screen& screen = app.screen();
    screen.resetTextWindow();
    screen.clear();
    app.hotKeys.disarm(1);

    const InvestmentListKind& kind = chooseListKind(app);
    if (app.state.modeCode != mode::RateOfReturnWanted) loadAccountName(app);
    const std::string answer = ListPages(app, kind).show(readPortfolio(app.drive()));

    // An empty answer is stored too and replaces the name left from before; the view-only mode
    // leaves that name alone.
    if (app.state.modeCode != mode::NothingPending) app.state.investmentFileName = answer;
    app.hotKeys.enable(1);
    screen.clear();
    screen.setMode(DisplayMode::Text);
    app.trap = callersTrap;
    return answer;
}

void investmentListFromAccountMasterMenu(App& app) {
    app.screen().setColours(palette::Standard);
    showInvestmentList(app);
    app.screen().clear();
    app.screen().setColours(palette::Standard);
    backToAccountMasterMenu(app);
}

}  // namespace quorbit
