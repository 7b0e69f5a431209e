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
// message shown for a pause is kept (paused).
class AccountScenario {
public:
    // The account list and password file of these accounts: a name "!" is a
    // deleted account; a live one gets its directory and password (NONE
    // unless given).
    void accounts(const std::vector<std::string>& names, const std::vector<std::string>& passwords = {}) {
        s.folio().accounts(names, passwords);
    }
    // Live accounts "ACCOUNT 1" ... with these numbers deleted.
    void numberedAccounts(int count, const std::vector<int>& deleted = {}) {
        accounts(FolioFiles::numberedNames(count, deleted));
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
    const std::vector<Screen>& paused = s.pausedScreens;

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
