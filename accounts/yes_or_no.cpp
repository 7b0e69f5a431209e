/*
 * Loops on readKey until a plain Y or N arrives; extended keys are refused before their code is
 * compared with the letters.
 */
#include "accounts/yes_or_no.h"

#include "shell/app.h"
#include "shell/console.h"

namespace quorbit {

char waitForYesOrNo(App& app, void (*askAgain)(App&)) {
    for (;;) {
        const Key key = readKey(app);
        if (!key.isExtended()) {
            if (key.code == 'Y' || key.code == 'y') return 'Y';
            if (key.code == 'N' || key.code == 'n') return 'N';
        }
        bell(app);
        if (askAgain != nullptr) askAgain(app);
    }
}

}  // namespace quorbit
