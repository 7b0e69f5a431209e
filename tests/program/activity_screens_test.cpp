#include "program/activity_screens.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "shell/activities.h"
#include "tests/support/scenario.h"

namespace quorbit {
namespace {

TEST(ActivityScreens, TheProgramProvidesEveryActivity) {
    ActivityTable table;
    EXPECT_EQ(table.firstMissing(), Activity{}) << "an empty table lacks the first activity";
    provideActivityScreens(table);
    const std::optional<Activity> missing = table.firstMissing();
    EXPECT_FALSE(missing) << "activity " << static_cast<std::size_t>(missing.value_or(Activity::Count))
                          << " has no screen";
}

// A slot left empty is a fault of the program, whether the activity is
// started as a screen or as a pop-up; it is never shown as a screen of
// its own.
TEST(ActivityScreens, AnActivityWithoutAScreenIsAFaultOfTheProgram) {
    testing::Scenario s;
    s.app.activities.provide(Activity::Calculator, {});
    s.app.activities.provide(Activity::ReviewInvestmentRecords, {});
    EXPECT_EQ(s.app.activities.firstMissing(), Activity::Calculator);
    EXPECT_THROW(s.app.activities.run(s.app, Activity::Calculator), std::logic_error);
    EXPECT_THROW(s.app.activities.runPopUp(s.app, Activity::ReviewInvestmentRecords), std::logic_error);
}

}  // namespace
}  // namespace quorbit
