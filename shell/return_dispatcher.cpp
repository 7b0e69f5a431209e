#include "shell/return_dispatcher.h"

#include "shell/app.h"
#include "shell/introductory_menu.h"
#include "shell/stand_in.h"

namespace quorbit {

// Until the hubs inside an account are built: say which account is open and
// go back to the introductory menu.
void returnDispatcher(App& app) {
    const std::string path = app.drive().currentDirectory();
    const std::string directory = path.size() > 9 ? path.substr(9, 7) : std::string();
    goTo(standIn("ACCOUNT MASTER MENU OF " + directory, introductoryMenu));
}

}  // namespace quorbit
