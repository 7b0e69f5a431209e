#pragma once
#include <array>
#include <cstddef>
#include <optional>

#include "shell/transfer.h"

namespace quorbit {

class App;

// The activities the hubs start. The hubs know them only by these names;
// the program's composition root provides the screen of each (see
// ActivityTable). Each runs with the shared program state it needs and
// ends by going to a hub, most through the return dispatcher with mode
// code 20.
enum class Activity : std::size_t {
    // Without an account.
    CreateAccount,
    WorkWithAccount,
    RenameOrRepasswordAccount,
    DeleteAccount,
    PriceRegisterMenu,
    // Inside an account.
    CreateInvestment,        // mode code 2
    UpdateInvestmentPrice,   // mode code 9
    AddInvestmentRecords,    // mode code 3
    ChangeDataRecord,        // mode code 4
    DeleteDataRecord,        // mode code 5
    ChangeHeaderRecord,      // mode code 6
    EraseInvestment,         // mode code 12 from the editing menu
    EraseFromPortfolioOnly,  // mode code 10
    ScreeningMenu,
    PrintingMenu,
    InternalRateOfReturn,
    NetWorthMenu,           // mode code 17
    SubportfolioMenu,       // F2 on the account master menu
    AccountInvestmentList,  // F4 on the account master menu
    // Either hub.
    NotePad,     // F3
    Calculator,  // F7
    // Pop-ups: they run over the screen that called them and return to it.
    ReviewInvestmentRecords,  // F5 before a record number is asked
    PortfolioScreenReport,    // from the note pad
    Count
};

inline constexpr std::size_t ActivityCount = static_cast<std::size_t>(Activity::Count);

// Activity -> screen. The composition root provides every activity: one
// left without a screen is a fault of the program (std::logic_error when
// it is started), never something the user is shown.
class ActivityTable {
public:
    void provide(Activity activity, ScreenFn screen);
    [[noreturn]] void run(App& app, Activity activity) const;
    // A pop-up: runs the screen and returns to the caller.
    void runPopUp(App& app, Activity activity) const;
    // The first activity without a screen; nothing once all are provided.
    std::optional<Activity> firstMissing() const;

private:
    const ScreenFn& screenOf(Activity activity) const;

    std::array<ScreenFn, ActivityCount> screens_{};
};

[[noreturn]] void startActivity(App& app, Activity activity);

// The activities that hot keys and menu tables name as plain screens.
[[noreturn]] inline void notePad(App& app) { startActivity(app, Activity::NotePad); }
[[noreturn]] inline void calculator(App& app) { startActivity(app, Activity::Calculator); }
[[noreturn]] inline void subportfolioMenu(App& app) { startActivity(app, Activity::SubportfolioMenu); }
[[noreturn]] inline void accountInvestmentList(App& app) {
    startActivity(app, Activity::AccountInvestmentList);
}
[[noreturn]] inline void addInvestmentRecords(App& app) {
    startActivity(app, Activity::AddInvestmentRecords);
}

}  // namespace quorbit
