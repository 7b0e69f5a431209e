/*
 * Collects a password key by key, echoing each character taken, until a low key code, an extended
 * key or the full record length ends it.
 */
#include "accounts/password_entry.h"

#include "accounts/data/account_store.h"
#include "shell/app.h"
#include "shell/console.h"

namespace quorbit {

std::string passwordEntry(App& app, int row, int columnBefore, bool masked) {
    constexpr int LowestTakenCode = 20;
    std::string typed;
    for (int i = 1; i <= static_cast<int>(PasswordRecordLength); ++i) {
        const Key key = readKey(app);
        // The ending key is not added, so Enter pressed first gives an empty text. Backspace ends
        // the entry as well and removes nothing.
        if (key.isExtended() || key.code < LowestTakenCode) break;
        const char c = static_cast<char>(key.code);
        writeAt(app, row, columnBefore + i, masked ? std::string_view("*") : std::string_view(&c, 1));
        typed += c;
    }
    return upperCase(typed);
}

}  // namespace quorbit
