#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "accounts/data/account_store.h"
#include "shell/introductory_menu.h"
#include "tests/support/scenario.h"

namespace quorbit::testing {

// A scenario for the account screens: a flow starts the way the
// introductory menu starts it (its error trap in force, colours 15 on 9)
// inside the shell loop, so where it ends can be seen on the screen. Every
// message shown for a pause is kept.
class AccountScenario {
public:
    AccountScenario() {
        s.clock.onPause([this](double) { paused.push_back(s.screen); });
    }

    // The account list and password file of these accounts: a name "!" is a
    // deleted account; a live one gets its directory and password (NONE
    // unless given).
    void accounts(const std::vector<std::string>& names, const std::vector<std::string>& passwords = {}) {
        std::string store;
        std::string passwordFile;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const long number = static_cast<long>(i + 1);
            store += encodeAccountRecord(names[i], number);
            const bool deleted = names[i] == "!";
            passwordFile += encodePassword(!deleted && i < passwords.size() ? passwords[i] : "NONE");
            if (!deleted) std::filesystem::create_directory(s.hostPath("FOLIO/" + accountDirectoryName(number)));
        }
        s.writeFile("FOLIO/STORE", store);
        s.writeFile("FOLIO/PASSWORD", passwordFile);
    }
    // Live accounts "ACCOUNT 1" ... with these numbers deleted.
    void numberedAccounts(int count, const std::vector<int>& deleted = {}) {
        std::vector<std::string> names;
        for (int n = 1; n <= count; ++n) names.push_back("ACCOUNT " + std::to_string(n));
        for (int n : deleted) names[static_cast<std::size_t>(n - 1)] = "!";
        accounts(names);
    }

    // The flow inside the shell loop: it goes on to wherever the flow leads.
    void start(const ScreenFn& flow) { s.runFrom(asFromTheMenu(flow)); }
    // The flow alone: it stops where the flow hands over (s.transferred()).
    void startAlone(const ScreenFn& flow) { s.runScreen(asFromTheMenu(flow)); }
    void run() { s.run(); }

    bool atIntroductoryMenu() const { return s.shows(4, 32, "INTRODUCTORY MENU"); }
    // The screen as it stood during the last pause.
    const Screen& lastPause() const {
        static const Screen none;
        return paused.empty() ? none : paused.back();
    }
    bool pausedShowing(int row, int column, std::string_view text) const {
        return lastPause().text(row, column, static_cast<int>(text.size())) == text;
    }

    std::string store() const { return s.readFile("FOLIO/STORE"); }
    std::string passwords() const { return s.readFile("FOLIO/PASSWORD"); }
    bool directoryExists(long number) const {
        return std::filesystem::is_directory(s.hostPath("FOLIO/" + accountDirectoryName(number)));
    }
    unsigned bells() const { return s.screen.bellCount(); }

    Scenario s;
    std::vector<Screen> paused;

private:
    static ScreenFn asFromTheMenu(const ScreenFn& flow) {
        return [flow](App& app) {
            installShellErrorTrap(app);
            app.drive().changeDirectory(DataDirectory);
            app.screen().setColours(15, 9);
            flow(app);
        };
    }
};

inline std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

}  // namespace quorbit::testing
