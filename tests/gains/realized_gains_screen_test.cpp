/*
 * Plays the gains dialogue key by key and checks the screen, the printer's bytes and the way back
 * to the supplementary menu. The order matters in each Scenario: writeGainsAccounts puts the files
 * in place, keys are typed ahead, and runFrom works through them until the program waits for a key
 * that is not there; run() goes on from that point once more keys are typed. Keys such as 91,
 * Enter, 2022, Enter, 10S pick the menu entry, account 1, the year, the cost method, the
 * subportfolio (0 for all) and the screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/gains/gains_fixture.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_picture.h"
#include "tools/supplementary_menu.h"
#include "utilities/data/settings_file.h"

namespace quorbit::testing {
namespace {

bool onSupplementaryMenu(const Scenario& s) { return s.shows(5, 29, "SUPPLEMENTARY PROGRAMS"); }

// Every screen of the dialogue, reached from the supplementary menu, each
// where it waits for the next key.
TEST(RealizedGainsScreen, AsTheUserSeesIt) {
    const struct {
        const char* name;
        std::string keys;
    } cases[] = {
        {"account_question", "9"},
        {"password_question", "92\r"},
        {"wrong_password", "92\rWRONG\r"},
        {"year_refused", "91\r22\r"},
        {"questions_answered", "91\r2022\r20"},
        {"report_first_page", "91\r2022\r10S"},
        {"report_last_page", "91\r2022\r10S "},
        {"no_sale_in_the_year", "91\r2019\r10S"},
        {"printer_on_line_question", "91\r2022\r10P"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        writeGainsAccounts(s.folio());
        s.keys.type(c.keys);
        s.runFrom(supplementaryMenu);
        EXPECT_SCREEN(s.screen, "gains/screens/" + std::string(c.name));
    }
}

// Where each way through the dialogue ends: back on the menu, after the
// message when there is one.
TEST(RealizedGainsScreen, EveryWayOutLeadsBackToTheMenu) {
    // SMITH FAMILY's report of 2022 needs two spaces to leave, one per screen, and JONES's only
    // one. The password is taken in small letters too.
    const struct {
        const char* what;
        std::string keys;
    } cases[] = {
        {"enter alone", "9\r"},
        {"no such account", "99\r2022\r10S\r"},
        {"no account of that number", "9300\r\r"},
        {"wrong password", "92\rWRONG\r\r"},
        {"the right password, then the report to its end", "92\rsecret\r2022\r10S "},
        {"no year typed", "91\r\r"},
        {"a refused year, then no year", "91\r1949\r\r\r"},
        {"the report to its end", "91\r2022\r10S  "},
        {"the printed report", "91\r2022\r10P "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        writeGainsAccounts(s.folio());
        s.keys.type(c.keys);
        s.runFrom(supplementaryMenu);
        EXPECT_TRUE(onSupplementaryMenu(s)) << s.screen.rowText(23) << "\n" << s.screen.rowText(24);
    }
}

TEST(RealizedGainsScreen, RefusedYearsAreAskedAgain) {
    // Some of these are four characters that a lenient number reader would accept, with a leading
    // space, a sign or an exponent, so neither the length nor a conversion is enough of a check by
    // itself.
    for (const char* year :
         {"22", "1949", "2050", "20222", "2O22", "2022.5", "-2022", " 202", "2e03", "+202"}) {
        SCOPED_TRACE(year);
        Scenario s;
        writeGainsAccounts(s.folio());
        // The Enter after the refused year passes its message; the question then comes again and
        // takes 2022.
        s.keys.type("91\r").line(year).enter().line("2022").type("10S");
        s.runFrom(supplementaryMenu);
        EXPECT_TRUE(s.shows(1, 25, "REALIZED GAINS AND LOSSES - 2022")) << s.screen.rowText(1);
    }
}

TEST(RealizedGainsScreen, AnswersChangeTheReport) {
    Scenario s;
    writeGainsAccounts(s.folio());
    // Average cost, subportfolio 1: ACME STEEL alone.
    s.keys.type("91\r2022\r21S");
    s.runFrom(supplementaryMenu);
    EXPECT_TRUE(s.shows(2, 49, "SUBPORTFOLIO 1"));
    EXPECT_TRUE(s.shows(3, 1, "COST OF UNITS SOLD: AVERAGE COST"));
    EXPECT_TRUE(s.shows(5, 1, "S1   ACME STEEL"));
    EXPECT_TRUE(s.shows(13, 3, "TOTAL FOR 2022")) << s.screen.rowText(13);

    Scenario other;
    writeGainsAccounts(other.folio());
    // No investment is in subportfolio 7, so the report has no sales to list.
    other.keys.type("91\r2022\r17S");
    other.runFrom(supplementaryMenu);
    EXPECT_TRUE(other.shows(5, 3, "NO SALES IN 2022")) << other.screen.rowText(5);
}

// A read that fails at any step of the report: its message, nothing shown
// as if it were the report, and the menu after Enter.
TEST(RealizedGainsScreen, AFailedReadSaysNoReportAndLeadsBackToTheMenu) {
    // Fails the first access, then the second, and so on, with a new scenario each time, until a
    // report comes through with no fault met. The limit of 100 keeps the loop from running for
    // ever if that never happens.
    for (long step = 1;; ++step) {
        SCOPED_TRACE(step);
        ASSERT_LT(step, 100) << "the report never came through";
        Scenario s;
        writeGainsAccounts(s.folio());
        s.keys.type("91\r2022\r10");
        s.runFrom(supplementaryMenu);
        // Counting starts only now, with the questions answered and S still to be typed, so step 1
        // is the first access made after the last answer.
        s.drive.count(FaultyDrive::Counted::EveryAccess);
        s.drive.failAt(step);
        s.keys.type("S");
        s.run();
        if (!s.drive.faultHappened()) {
            EXPECT_TRUE(s.shows(1, 25, "REALIZED GAINS AND LOSSES - 2022"));
            EXPECT_GT(step, 3) << "the report reads the account list, the settings and two files";
            break;
        }
        EXPECT_TRUE(s.shows(23, 5, "NO REPORT: ")) << s.screen.rowText(23);
        EXPECT_FALSE(s.shows(1, 25, "REALIZED GAINS"));
        s.keys.enter();
        s.run();
        EXPECT_TRUE(onSupplementaryMenu(s));
    }
}

TEST(RealizedGainsPrinted, ThePrinterGetsTheSetUpTheReportAndAFormFeed) {
    Scenario s;
    writeGainsAccounts(s.folio());
    s.writeFile("FOLIO/SETIT", encodeSettings(Settings{'1', '1', 18, 0}));
    s.keys.type("92\rSECRET\r2022\r10P ");
    s.runFrom(supplementaryMenu);
    EXPECT_TRUE(s.showedDuringPause(10, 36, "PRINTING"));
    EXPECT_TRUE(onSupplementaryMenu(s));
    // The length of 7 is needed because the third byte is zero: without it the string would end
    // after two bytes.
    const std::string expected =
        std::string("\x1B\x12\0\x1B\n\r\n", 7) + jonesGainsOf2022OnPaper("01-15-1993");
    EXPECT_EQ(s.printer.bytes(), expected);
    EXPECT_EQ(s.printer.jobsEnded(), 1);
}

// A printer that stops taking the report, at the set-up or half way: its
// message, and the supplementary menu, not a hub of the portfolio manager.
TEST(RealizedGainsPrinted, APrinterOffLineLeadsBackToTheMenu) {
    for (const long failingWrite : {1L, 2L, 5L}) {
        SCOPED_TRACE(failingWrite);
        Scenario s;
        writeGainsAccounts(s.folio());
        s.printer.failFromWrite(failingWrite);
        s.keys.type("91\r2022\r10P ");
        s.runFrom(supplementaryMenu);
        // This message passes by itself: no key follows the space, and yet the menu is reached.
        EXPECT_TRUE(s.showedDuringPause(10, 29, "PRINTER NOT ON LINE"));
        EXPECT_TRUE(onSupplementaryMenu(s));
    }
}

}  // namespace
}  // namespace quorbit::testing
