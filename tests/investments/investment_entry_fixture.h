#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "investments/create_investment.h"
#include "investments/data/investment_file.h"
#include "investments/enter_transactions.h"
#include "shell/activities.h"
#include "shell/app.h"
#include "shell/introductory_menu.h"
#include "tests/support/scenario.h"

namespace quorbit::testing {

// Account 1, "SMITH FAMILY", open with its directory current, dates in
// month/day/year: where the creation and the transaction entry run. The
// investment-file error trap is the one the account master menu installs.
class EntryScenario : public Scenario {
public:
    EntryScenario() {
        folio().accounts({"SMITH FAMILY"}).settings('1', '1');
        drive.changeDirectory("\\FOLIO\\ACNT1");
        app.state.accountDirectoryName = "ACNT1";
        app.state.accountName = "SMITH FAMILY";
    }

    // The creation, as choice "1" of the account master menu starts it.
    void startCreation() { startAt(2, createInvestmentFile); }
    // Choice "1" of the editing menu.
    void startAddingRecords() { startAt(3, enterTransactions); }
    // Another choice of the editing menu, with its mode code.
    void startEditing(float mode, void (*activity)(App&)) { startAt(mode, activity); }

    std::string account(std::string_view name) const { return readFile("FOLIO/ACNT1/" + std::string(name)); }
    bool inAccount(std::string_view name) const { return fileExists("FOLIO/ACNT1/" + std::string(name)); }
    void putInAccount(std::string_view name, std::string_view bytes) {
        writeFile("FOLIO/ACNT1/" + std::string(name), bytes);
    }

    // An investment file with its header and transactions.
    void putInvestment(std::string_view name, const std::vector<std::string>& header,
                       const std::vector<Transaction>& transactions) {
        folio().investment(1, name, header, transactions);
    }

    std::vector<Transaction> transactionsOf(std::string_view name) const {
        const std::string bytes = account(name);
        std::vector<Transaction> all;
        for (std::size_t at = HeaderRecordCount * InvestmentRecordLength;
             at + InvestmentRecordLength <= bytes.size(); at += InvestmentRecordLength)
            all.push_back(decodeTransaction(std::string_view(bytes).substr(at, InvestmentRecordLength)));
        return all;
    }
    std::string headerRecord(std::string_view name, int record) const {
        return account(name).substr(static_cast<std::size_t>(record - 1) * InvestmentRecordLength,
                                    InvestmentRecordLength);
    }

    bool screenHas(std::string_view text) const { return screen.dump().find(text) != std::string::npos; }
    bool onAccountMasterMenu() const { return screenHas("ACCOUNT MASTER MENU"); }

private:
    void startAt(float mode, void (*activity)(App&)) {
        runFrom([mode, activity](App& a) {
            a.trap = ErrorTrap{"UNKNOWN ERROR", 1, 1, introductoryMenu};
            // The keys the account master menu leaves armed.
            a.hotKeys.arm(3, HotKeyAction::escape(notePad));
            a.hotKeys.arm(4, HotKeyAction::escape(accountInvestmentList));
            a.hotKeys.arm(7, HotKeyAction::escape(calculator));
            a.state.modeCode = mode;
            activity(a);
        });
    }
};

// The keys of a header: name, owner, risk code, ticker (none for currency
// investments), the two comments and the reinvestment answer; the
// correction question follows.
struct HeaderAnswers {
    std::string name = "MJ CO.";
    std::string heldBy = "JOINT";
    std::string riskCode = "4/g";
    std::string ticker = "mjc";  // empty: the investment asks none
    std::string firstComment;
    std::string secondComment;
    std::string reinvest = "N";
};

inline void typeHeader(ScriptedKeyboard& keys, const HeaderAnswers& answers) {
    keys.line(answers.name).line(answers.heldBy).line(answers.riskCode);
    if (!answers.ticker.empty()) keys.line(answers.ticker);
    keys.line(answers.firstComment).line(answers.secondComment).line(answers.reinvest);
}

inline Transaction transaction(std::string date, double quantity, double unitPrice, double expense,
                               double income) {
    return Transaction{std::move(date), quantity, unitPrice, expense, income};
}

inline bool sameTransaction(const Transaction& a, const Transaction& b) {
    return a.date == b.date && a.quantity == b.quantity && a.unitPrice == b.unitPrice &&
           a.expense == b.expense && a.income == b.income;
}

}  // namespace quorbit::testing
