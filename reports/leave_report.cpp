#include "reports/leave_report.h"

#include "shell/account_master_menu.h"
#include "shell/app.h"

namespace quorbit {

void leaveReport(App& app) {
    Screen& screen = app.screen();
    screen.setMode(DisplayMode::Text);
    screen.resetTextWindow();
    screen.setColours(14, 9);
    screen.setBorder(7);
    screen.clear();
    // The screen copy belongs to the report screens only.
    app.hotKeys.disarm(9);
    backToAccountMasterMenu(app);
}

void armReportEscape(App& app) { app.hotKeys.arm(1, HotKeyAction::escape(leaveReport)); }

}  // namespace quorbit
