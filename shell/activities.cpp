#include "shell/activities.h"

#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/introductory_menu.h"
#include "shell/stand_in.h"

namespace quorbit {
namespace {

constexpr std::array<std::string_view, ActivityCount> Titles{
    "CREATE AN ACCOUNT",
    "WORK WITH AN ACCOUNT",
    "RENAME OR CHANGE THE PASSWORD OF AN ACCOUNT",
    "DELETE AN ACCOUNT",
    "MASTER PRICE REGISTER",
    "CREATE AN INVESTMENT",
    "RECORD AN INVESTMENT TO THE PORTFOLIO",
    "ADD INVESTMENT RECORDS",
    "CHANGE AN INVESTMENT DATA RECORD",
    "DELETE A DATA RECORD",
    "CHANGE AN INVESTMENT HEADER RECORD",
    "ERASE AN INVESTMENT",
    "ERASE AN INVESTMENT FROM THE PORTFOLIO",
    "SCREENING MENU",
    "PRINTING MENU",
    "INTERNAL RATE OF RETURN",
    "NET WORTH MENU",
    "SUBPORTFOLIO MENU",
    "INVESTMENT LIST",
    "NOTE PAD",
    "CALCULATOR",
    "REVIEW INVESTMENT RECORDS",
    "PORTFOLIO SCREEN REPORT",
};

// Stand-ins end where the real activity would: inside an account through
// the return dispatcher, the note pad and calculator at the hub they were
// called from, the rest at the introductory menu.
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

std::string_view activityTitle(Activity activity) { return Titles.at(static_cast<std::size_t>(activity)); }

void ActivityTable::provide(Activity activity, ScreenFn screen) {
    screens_.at(static_cast<std::size_t>(activity)) = std::move(screen);
}

void ActivityTable::run(App& app, Activity activity) const {
    const ScreenFn& screen = screens_.at(static_cast<std::size_t>(activity));
    if (screen) {
        screen(app);
        // Every activity leaves for a hub; one that returned ends where its
        // stand-in would.
    }
    if (!screen) goTo(standIn(std::string(activityTitle(activity)), hubAfter(app, activity)));
    goTo(hubAfter(app, activity));
}

void ActivityTable::runPopUp(App& app, Activity activity) const {
    const ScreenFn& screen = screens_.at(static_cast<std::size_t>(activity));
    if (screen)
        screen(app);
    else
        showStandIn(app, std::string(activityTitle(activity)));
}

void startActivity(App& app, Activity activity) { app.activities.run(app, activity); }

}  // namespace quorbit
