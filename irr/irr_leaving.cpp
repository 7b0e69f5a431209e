/*
 * Ends a visit to the rate-of-return runs and gives the hot keys their actions. F1, F7 and
 * leaveInternalRateOfReturn delete the work file before they pass control on, so the runs do not
 * outlast the visit; F3 goes to the note pad without deleting.
 */
#include "irr/irr_leaving.h"

#include "irr/data/irr_work_file.h"
#include "shell/account_master_menu.h"
#include "shell/activities.h"
#include "shell/app.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

// Key 4 is armed by menuAfterResult, not by armIrrHotKeys, yet it goes on and off with the others.
constexpr int IrrKeys[] = {1, 3, 4, 7};

// F1: the runs of this visit are given up.
void abortRuns(App& app) {
    app.screen().clear();
    deleteIrrWorkFile(app.drive());
    backToAccountMasterMenu(app);
}

}  // namespace

void armIrrHotKeys(App& app) {
    app.hotKeys.arm(1, HotKeyAction::escape(abortRuns));
    app.hotKeys.arm(3, HotKeyAction::escape([](App& a) {
                        a.screen().setColours(palette::Standard);
                        notePad(a);
                    }));
    // The calculator is left as F1 leaves: the runs go first.
    app.hotKeys.arm(7, HotKeyAction::escape([](App& a) {
                        deleteIrrWorkFile(a.drive());
                        calculator(a);
                    }));
}

void enableIrrHotKeys(App& app, bool enabled) {
    for (const int key : IrrKeys) {
        if (enabled) {
            app.hotKeys.enable(key);
        } else {
            app.hotKeys.disarm(key);
        }
    }
}

// Callers put no return after this call, so backToAccountMasterMenu must not come back.
void leaveInternalRateOfReturn(App& app) {
    deleteIrrWorkFile(app.drive());
    app.screen().setColours(palette::BrightStandard);
    app.screen().clear();
    backToAccountMasterMenu(app);
}

}  // namespace quorbit
