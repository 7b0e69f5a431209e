/*
 * Offers to install the tutorial account and tells the number it was given, or why it was refused.
 * Either message waits for Enter before the menu takes the screen; answering N goes there at once.
 */
#include <string>

#include "core/text.h"
#include "platform/errors.h"
#include "shell/app.h"
#include "shell/console.h"
#include "tools/data/tutorial_account.h"
#include "tools/supplementary_menu.h"
#include "tools/tool_screen.h"

namespace quorbit {

void tutorialScreen(App& app) {
    beginToolScreen(app, "THE TUTORIAL ACCOUNT");
    writeAt(app, 5, 5, "AN ACCOUNT NAMED TUTORIAL WITH A STOCK, A BOND, A SAVINGS CERTIFICATE");
    writeAt(app, 6, 5, "AND A COTTAGE, ITS PORTFOLIO AND A NOTE PAD, TO LEARN THE PROGRAM ON.");
    if (askYesOrNo(app, 9, "INSTALL IT?")) {
        try {
            const long number = installTutorialAccount(app.drive(), app.io.clock.today());
            writeAt(app, 11, 5,
                    "THE TUTORIAL ACCOUNT IS INSTALLED AS ACCOUNT " + std::to_string(number) + ".");
            waitForEnter(app);
        } catch (const TutorialRefused& refused) {
            toolMessage(app, upperCase(refused.what()));
        }
    }
    goTo(supplementaryMenu);
}

}  // namespace quorbit
