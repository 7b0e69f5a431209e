/*
 * Changes the name or the password of one account in a single run that does not come back to its
 * caller. The account chosen and one key from a small menu lead to rename or changePassword. Each
 * checks the account's password before it alters anything, then jumps to the introductory menu.
 */
#include "accounts/rename_or_repassword_account.h"

#include <string>

#include "accounts/check_account_password.h"
#include "accounts/choose_account.h"
#include "accounts/enter_account_name.h"
#include "accounts/set_account_password.h"
#include "core/number_layout.h"
#include "shell/app.h"
#include "shell/box_lines.h"
#include "shell/console.h"
#include "shell/introductory_menu.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

constexpr int MenuColumn = 20;
constexpr int MenuInside = 44;
constexpr int NoticeColumn = 15;
constexpr int NoticeInside = 52;

// Each text is exactly NoticeInside (52) characters with its blanks. box takes the length of its
// rules from that constant and never measures the texts, so a reworded line must keep its length.
constexpr const char* PasswordNotice[] = {
    "  IF THE ACCOUNT WAS PREVIOUSLY PASSWORD PROTECTED  ",
    " YOU WILL FIRST BE ASKED TO ENTER THE OLD PASSWORD. ",
    " THEN YOU WILL BE ASKED TO ENTER THE NEW PASSWORD.  ",
    "        PRESS ENTER TO SET FOR 'NO PASSWORD'.       ",
};

// A single-line box: top and bottom rules and the texts between them.
template <std::size_t Lines>
void box(App& app, int top, int column, int inside, const char* const (&texts)[Lines]) {
    writeAt(app, top, column, ruleLine(SingleTop, inside));
    for (std::size_t i = 0; i < Lines; ++i)
        writeAt(app, top + 1 + static_cast<int>(i), column, framedLine(SingleSide, texts[i]));
    writeAt(app, top + 1 + static_cast<int>(Lines), column, ruleLine(SingleBottom, inside));
}

char renameMenuKey(App& app) {
    constexpr const char* Lines[] = {
        " TO RENAME THE ACCOUNT ------------ PRESS 1 ",
        " TO CHANGE OR DELETE THE PASSWORD - PRESS 2 ",
    };
    app.screen().clear();
    box(app, 10, MenuColumn, MenuInside, Lines);
    const Key key = readKey(app);
    // An extended key becomes '\0', so its code cannot pass for the character '1' or '2'.
    return key.isExtended() ? '\0' : static_cast<char>(key.code);
}

[[noreturn]] void rename(App& app, const ChosenAccount& account) {
    checkAccountPassword(app, account.number);
    app.screen().clear();
    const auto drawPrompt = [&app, &account] {
        writeAt(app, 5, 24, "RENAMING ACCOUNT NUMBER " + plainNumber(account.number));
        writeAt(app, 6, 24, "OLD NAME - " + account.oldName);
        writeAt(app, 10, 23, " ENTER THE NEW ACCOUNT NAME  ");
        app.screen().setColours(palette::Prompt);
    };
    drawPrompt();
    enterAccountName(app, account.number, drawPrompt);
    goTo(introductoryMenu);
}

[[noreturn]] void changePassword(App& app, const ChosenAccount& account, char menuKey) {
    Screen& screen = app.screen();
    screen.clear();
    screen.setColours(palette::NoticeBox);
    box(app, 8, NoticeColumn, NoticeInside, PasswordNotice);
    screen.setColours(palette::Prompt);
    screen.locate(16, 29);
    lineEntry(app, " PRESS ENTER TO CONTINUE ");
    screen.setColours(palette::Standard);
    // setAccountPassword overwrites the record without asking for the old password, so this check
    // has to come first.
    checkAccountPassword(app, account.number);
    // 'Y' makes it ask for a password whatever menuKey was; Enter alone there stores NoPassword,
    // which is how a password is deleted. menuKey only picks the prompt.
    setAccountPassword(app, account.number, 'Y', menuKey == '2' ? RevisedPasswordPrompt : NewPasswordPrompt);
    screen.clear();
    screen.setColours(palette::Standard);
    goTo(introductoryMenu);
}

}  // namespace

void renameOrRepasswordAccount(App& app) {
    const ChosenAccount account = chooseExistingAccount(app, " ENTER THE ACCOUNT NUMBER ");
    const char key = renameMenuKey(app);
    // rename does not return, so any key but '1' goes on to the password change.
    if (key == '1') rename(app, account);
    changePassword(app, account, key);
}

}  // namespace quorbit
