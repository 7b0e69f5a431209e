#include "shell/activities.h"

#include <stdexcept>
#include <string>

#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/introductory_menu.h"

namespace quorbit {
namespace {

// Where an activity that returned instead of leaving for a hub goes on:
// inside an account through the return dispatcher, the note pad and
// calculator at the hub they were called from, the rest at the
// introductory menu.
ScreenFn hubAfter(App& app, Activity activity) {
    switch (activity) {
        case Activity::CreateAccount:
        case Activity::WorkWithAccount:
        case Activity::RenameOrRepasswordAccount:
        case Activity::DeleteAccount:
        case Activity::PriceRegisterMenu: return introductoryMenu;
        case Activity::NotePad:
        case Activity::Calculator:
            if (app.state.accountDirectoryName.empty()) return introductoryMenu;
            return backToAccountMasterMenu;
        default: return backToAccountMasterMenu;
    }
}

}  // namespace

void ActivityTable::provide(Activity activity, ScreenFn screen) {
    screens_.at(static_cast<std::size_t>(activity)) = std::move(screen);
}

std::optional<Activity> ActivityTable::firstMissing() const {
    for (std::size_t i = 0; i < ActivityCount; ++i)
        if (!screens_[i]) return static_cast<Activity>(i);
    return std::nullopt;
}

const ScreenFn& ActivityTable::screenOf(Activity activity) const {
    const ScreenFn& screen = screens_.at(static_cast<std::size_t>(activity));
    if (!screen)
        throw std::logic_error("activity " + std::to_string(static_cast<std::size_t>(activity)) +
                               " has no screen");
    return screen;
}

void ActivityTable::run(App& app, Activity activity) const {
    screenOf(activity)(app);
    // Every activity leaves for a hub; one that returned goes on there.
    goTo(hubAfter(app, activity));
}

void ActivityTable::runPopUp(App& app, Activity activity) const { screenOf(activity)(app); }

void startActivity(App& app, Activity activity) { app.activities.run(app, activity); }

}  // namespace quorbit
