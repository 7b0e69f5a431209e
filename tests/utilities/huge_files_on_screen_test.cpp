// A note pad or a rate of return work file of a gibibyte, as a damaged disk
// leaves one: the screen that reads it turns it down with its trap's
// message, as an oversized investment file is, and the file stays as it is.
#include <gtest/gtest.h>

#include <filesystem>

#include "irr/data/irr_work_file.h"
#include "shell/return_dispatcher.h"
#include "tests/irr/irr_scenario.h"
#include "tests/support/scenario.h"

namespace quorbit::testing {
namespace {

namespace fs = std::filesystem;

bool screenHas(const Scenario& s, std::string_view text) {
    return s.screen.dump().find(text) != std::string::npos;
}

constexpr std::uintmax_t Gibibyte = std::uintmax_t{1} << 30;

void makeHuge(Scenario& s, const std::string& relative) {
    s.writeFile(relative, "A NOTE");
    fs::resize_file(s.hostPath(relative), Gibibyte);
}

TEST(HugeFiles, TheGeneralNotePadIsTurnedDownWithTheTrapsMessage) {
    Scenario s;
    makeHuge(s, "FOLIO/NOTEPAD.DAT");
    s.keys.press(Key::ordinary(' ')).fkey(3);
    s.run();
    EXPECT_TRUE(s.showedDuringPause(10, 32, "UNKNOWN ERROR"));
    EXPECT_EQ(s.screen.dump().find("NOTE PAD MENU"), std::string::npos);
    EXPECT_TRUE(screenHas(s, "INTRODUCTORY MENU"));
    EXPECT_EQ(fs::file_size(s.hostPath("FOLIO/NOTEPAD.DAT")), Gibibyte);
}

TEST(HugeFiles, AnAccountsNotePadIsTurnedDownWithTheTrapsMessage) {
    IrrScenario t;
    makeHuge(t.s, "FOLIO/ACNT12/NOTEPAD.DAT");
    t.s.app.state.modeCode = 20;
    t.s.runFrom(returnDispatcher);
    t.s.keys.fkey(3);
    t.s.run();
    EXPECT_TRUE(t.s.showedDuringPause(10, 32, "UNKNOWN ERROR"));
    EXPECT_TRUE(screenHas(t.s, "INTRODUCTORY MENU"));
    EXPECT_EQ(fs::file_size(t.s.hostPath("FOLIO/ACNT12/NOTEPAD.DAT")), Gibibyte);
}

TEST(HugeFiles, TheWeightedAverageOfAHugeWorkFileIsTurnedDown) {
    IrrScenario t;
    t.putInvestment("S1", "TWELVE", "N", {Transaction{"01/15/90", 100, 10000.0 / 1.12 / 100, 0, 0}});
    t.chooseRateOfReturn();
    t.runTo("S1", "10000", "011591");
    t.keys("1");
    fs::resize_file(t.s.hostPath("FOLIO/ACNT12/IRRDAT"), Gibibyte / IrrRecordLength * IrrRecordLength);
    t.keys("2");
    EXPECT_TRUE(t.s.showedDuringPause(1, 1, "UNKNOWN ERROR"));
    EXPECT_FALSE(screenHas(t.s, "LISTING OF PORTFOLIO IRR'S WITH WEIGHTED AVERAGE"));
    EXPECT_TRUE(screenHas(t.s, "INTRODUCTORY MENU"));
}

}  // namespace
}  // namespace quorbit::testing
