/*
 * Gives the function keys the work of taking back an investment whose creation is broken off. F1
 * erases it outright, while the other escape keys erase it only if it still holds no transaction
 * and then do what they did before.
 */
#include "investments/abandon_creation.h"

#include "investments/data/investment_file.h"
#include "investments/data/name_register.h"
#include "prices/data/ticker_register.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

constexpr int EscapeKeys[] = {3, 4, 7};

bool holdsNoTransaction(App& app, const std::string& fileName) {
    Drive& drive = app.drive();
    // Counts as holding nothing, so that the number is freed even when no file was written.
    if (!drive.exists(fileName)) return true;  // its number may still be taken
    return transactionCountOf(drive.fileLength(fileName) / InvestmentRecordLength) == 0;
}

}  // namespace

void eraseNewInvestment(App& app, const std::string& fileName) {
    if (!fileName.empty()) freeInvestmentFileName(app.drive(), fileName);
    // The ticker goes with it when this creation was what put it there.
    std::string& ticker = app.state.tickerAddedByCreation;
    // The name is cleared afterwards, so a second call removes no ticker.
    if (!ticker.empty()) TickerRegister(app.drive()).remove(ticker);
    ticker.clear();
}

void armAbandonCreation(App& app) {
    // The file name is captured by value now; a later change of the shared state does not alter
    // what F1 erases.
    app.hotKeys.arm(1, HotKeyAction::escape([fileName = app.state.investmentFileName](App& a) {
                        a.screen().setColours(palette::Erasing);
                        eraseNewInvestment(a, fileName);
                        a.screen().clear();
                        backToAccountMasterMenu(a);
                    }));
}

void armEscapesThatEraseHalfMadeInvestment(App& app, const std::string& fileName) {
    for (const int key : EscapeKeys) {
        const HotKeyAction* armed = app.hotKeys.active(key);
        if (!armed || armed->kind != HotKeyAction::Kind::Escape) continue;
        // The earlier action is copied into the new one, because arming the key replaces it.
        app.hotKeys.arm(key, HotKeyAction::escape([fileName, then = armed->run](App& a) {
                            if (holdsNoTransaction(a, fileName)) eraseNewInvestment(a, fileName);
                            then(a);
                        }));
    }
}

}  // namespace quorbit
