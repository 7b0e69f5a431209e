#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "accounts/data/account_store.h"
#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "tests/support/scenario.h"

namespace quorbit::testing {

// Account 7, "SMITH FAMILY TRUST", open: its directory current and known to
// the shared state, the investment-file trap in force. Its portfolio and
// investment files are written by the test.
class InvestmentScenario {
public:
    InvestmentScenario() {
        std::vector<std::string> names(6, "OTHER");
        names.emplace_back(AccountName);
        s.folio().accounts(names);
        s.drive.changeDirectory("\\FOLIO\\ACNT7");
        s.app.state.accountDirectoryName = "ACNT7";
    }

    static constexpr std::string_view AccountName = "SMITH FAMILY TRUST";

    // A record of an investment still held, priced in the portfolio.
    static PortfolioRecord held(std::string fileName, std::string name, float holdings = 10,
                                float price = 5) {
        return FolioFiles::held(fileName, std::move(name), holdings, price);
    }

    void portfolio(const std::vector<PortfolioRecord>& records) { s.folio().portfolio(7, records); }

    // An investment file with its seven header records and some transactions.
    void investmentFile(const std::string& fileName, const std::vector<std::string>& header,
                        std::size_t transactions = 0) {
        s.folio().investment(7, fileName, header,
                             std::vector<Transaction>(transactions, Transaction{"01/15/93", 10, 5, 1, 0}));
    }

    // Starts the screen inside the shell loop; it goes on wherever it leads.
    void start(const ScreenFn& screen) { s.runFrom(screen); }
    // Starts a dialogue that returns, and notes that it did.
    template <typename Dialogue>
    void startDialogue(Dialogue dialogue) {
        s.runScreen([this, dialogue](App& app) {
            dialogue(app);
            returned = true;
        });
    }

    bool onAccountMasterMenu() const { return s.shows(5, (9 + 73 - 19) / 2, "ACCOUNT MASTER MENU"); }
    bool onIntroductoryMenu() const { return s.shows(4, (14 + 67 - 17) / 2, "INTRODUCTORY MENU"); }
    bool pausedShowing(int row, int column, std::string_view text) const {
        for (const Screen& screen : paused)
            if (screen.text(row, column, static_cast<int>(text.size())) == text) return true;
        return false;
    }
    // The file names listed on the screen now, top to bottom: the box rows
    // with a type letter at column 20.
    std::vector<std::string> listedFileNames() const {
        std::vector<std::string> names;
        for (int row = 1; row <= Screen::Rows; ++row) {
            if (s.at(row, 18).ch != 0xB3 || s.at(row, 64).ch != 0xB3) continue;
            const std::string name = s.text(row, 20, 4);
            if (std::string_view("SBDP").find(name.front()) == std::string_view::npos) continue;
            names.push_back(name.substr(0, name.find(' ')));
        }
        return names;
    }
    unsigned bells() const { return s.screen.bellCount(); }

    Scenario s;
    const std::vector<Screen>& paused = s.pausedScreens;
    bool returned = false;
};

}  // namespace quorbit::testing
