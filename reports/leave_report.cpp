#include "reports/leave_report.h"

#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/palette.h"

namespace quorbit {

void leaveReport(App& app) {
    Screen& screen = app.screen();
    startPlainScreen(screen);
    // The screen copy belongs to the report screens only.
    app.hotKeys.disarm(9);
    backToAccountMasterMenu(app);
}

void armReportEscape(App& app) { app.hotKeys.arm(1, HotKeyAction::escape(leaveReport)); }

}  // namespace quorbit
