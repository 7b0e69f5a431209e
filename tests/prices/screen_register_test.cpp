/*
 * Runs the on-screen listing of the price register and checks the rows it fills, its pause after a
 * full screen and the way out to the introductory menu. Each test builds a register of 39-byte
 * records, queues the "3" that picks the listing and starts at the price register menu; later keys
 * take effect with the next run. The end prompt stands one blank row below the last line, so its
 * row tells how many lines were listed.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/prices/register_scenario.h"

namespace quorbit {
namespace {

using testing::IbmUnpriced;
using testing::onIntroductoryMenu;
using testing::Scenario;
using testing::startAtRegisterMenu;
using testing::tikRecord;

constexpr const char* EndPrompt = "          FOR INTRODUCTORY MENU -- PRESS ENTER";

void startListing(Scenario& s, const std::optional<std::string>& register_) {
    s.keys.type("3");
    startAtRegisterMenu(s, register_);
}

// How the listing looks, empty records left out, is in its expected screen.
TEST(ScreenRegister, EnterAfterTheListingLeavesForTheIntroductoryMenu) {
    Scenario s;
    startListing(s, tikRecord("IBM", "INTL MACHINES", 125.5f) + tikRecord(" GM", "EMPTY") +
                        tikRecord("XON", "EXXON", -3.25f));
    // Lines start on row 6. The two records with a ticker fill rows 6 and 7, row 8 stays blank and
    // the prompt lands on row 9; a listed " GM" would push it to row 10.
    EXPECT_TRUE(s.shows(9, 1, EndPrompt));
    s.keys.enter();
    s.run();
    EXPECT_TRUE(onIntroductoryMenu(s));
}

TEST(ScreenRegister, AnEmptyRegisterShowsOnlyTheHeadings) {
    // The second register holds one record that is all blanks with a price of 0, which must look
    // the same as no file.
    for (const auto& empty : {std::optional<std::string>(), std::optional<std::string>(tikRecord("", ""))}) {
        Scenario s;
        startListing(s, empty);
        EXPECT_TRUE(s.shows(6, 1, std::string(80, ' ')));
        EXPECT_TRUE(s.shows(7, 1, EndPrompt));
    }
}

TEST(ScreenRegister, TheNineteenthLineComesAfterThePause) {
    std::string many;
    for (int n = 1; n <= 19; ++n) many += tikRecord("T" + std::to_string(n), "NAME " + std::to_string(n), 1);
    Scenario s;
    startListing(s, many);
    // Eighteen lines fill rows 6 to 23, which leaves row 24 for the pause.
    EXPECT_TRUE(s.shows(23, 10, " 18    T18"));
    EXPECT_TRUE(s.shows(24, 1, "PRESS ENTER TO CONTINUE? "));
    EXPECT_EQ(s.screen.cursorRow(), 24);
    s.keys.enter();
    s.run();
    // The 19th line covered the prompt; the end prompt scrolled the screen.
    EXPECT_TRUE(s.shows(23, 1, "          19    T19          1.000    NAME 19 "));
    EXPECT_TRUE(s.shows(22, 10, " 18    T18"));
    EXPECT_TRUE(s.shows(25, 1, EndPrompt));
    EXPECT_EQ(s.screen.dump().find("PRESS ENTER TO CONTINUE"), std::string::npos);
}

TEST(ScreenRegister, EighteenLinesStillPauseBeforeTheEnd) {
    std::string many;
    for (int n = 1; n <= 18; ++n) many += tikRecord("T" + std::to_string(n), "", 1);
    Scenario s;
    startListing(s, many);
    // The pause depends on the eighteenth line being written, not on a nineteenth waiting to be
    // shown.
    EXPECT_TRUE(s.shows(24, 1, "PRESS ENTER TO CONTINUE? "));
    s.keys.line("abc");  // any text: the pause takes no number
    s.run();
    EXPECT_TRUE(s.shows(24, 1, "?Redo from start"));
    s.keys.enter();
    s.run();
    EXPECT_NE(s.screen.dump().find(EndPrompt), std::string::npos);
}

TEST(ScreenRegister, OddRecordsAreListedWithoutHarm) {
    // The length is given because the last byte is a zero, where a plain literal would end. The
    // first byte is no blank, so the record is listed.
    const std::string control("\x07\x0D\x0A\x1B\x00", 5);
    const std::string odd = tikRecord("NAN", "NOT A NUMBER", std::numeric_limits<float>::quiet_NaN()) +
                            tikRecord("INF", "", std::numeric_limits<float>::infinity()) +
                            tikRecord("BIG", "", 1e20f) + control + std::string(30, '\x01') +
                            std::string(4, '\0') + tikRecord("CUT", "CUT OFF").substr(0, 25);
    Scenario s;
    startListing(s, odd);
    EXPECT_TRUE(s.shows(6, 17, "NAN      *********    NOT A NUMBER"));
    EXPECT_TRUE(s.shows(7, 17, "INF      *********"));
    // The price takes 32 characters from column 26 and ends in column 57, beyond column 39 where
    // names start. The name therefore moves to row 9, and records 4 and 5 follow on rows 10 and
    // 11.
    EXPECT_TRUE(s.shows(8, 26, "%100,000,000,000,000,000,000.000"));
    EXPECT_TRUE(s.shows(9, 39, "    "))
        << "the name goes to the next line when the price ran past its column";
    EXPECT_TRUE(s.shows(10, 10, " 4     " + control));
    // The last record stops after 25 of its 39 bytes, five of ticker and 20 of name. Its price is
    // missing altogether and is shown as 0.000.
    EXPECT_TRUE(s.shows(11, 10, " 5     CUT          0.000    CUT OFF"));
    s.keys.enter();
    s.run();
    EXPECT_TRUE(onIntroductoryMenu(s));
}

}  // namespace
}  // namespace quorbit
