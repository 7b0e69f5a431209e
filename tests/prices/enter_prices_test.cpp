/*
 * Types answers into the price entry screens over a register written as raw bytes, then checks the
 * screen, the bell count and the bytes left behind. Keys are queued first; starting at the price
 * register menu writes the register and runs the program on them, and keys added later need
 * another run before their effect can be checked. Comparing the whole register, not one field,
 * shows that an answer changed the price it was meant for and no other byte.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "shell/introductory_menu.h"

#include "tests/prices/register_scenario.h"

namespace quorbit {
namespace {

using testing::IbmUnpriced;
using testing::onIntroductoryMenu;
using testing::onPriceRegisterMenu;
using testing::padded;
using testing::Scenario;
using testing::startAtRegisterMenu;
using testing::tik;
using testing::tikRecord;

constexpr const char* Question = "DO YOU WISH TO UPDATE ALL ACCOUNTS TO THE NEW PRICES - Y or N";
constexpr const char* PricePrompt = "ENTER THE CURRENT PRICE -  ";

const std::string Xon = tikRecord("XON", "EXXON", 61.25f);
// The ticker starts with a blank, and that is what makes the record count as empty: its name and
// its price of 3 are both filled in.
const std::string Empty = tikRecord(" GM", "AN EMPTY RECORD", 3);

// Padding the ticker to its five positions makes the match exact: "IBM" is looked for as "IBM  ",
// so a longer ticker with the same start would not pass.
bool showsRecordOf(const Scenario& s, const std::string& ticker) {
    return s.shows(6, 15, "TICKER SYMBOL IS       --  " + padded(ticker, 5));
}
bool asksTheQuestion(const Scenario& s) { return s.shows(10, 10, Question); }

// Price register menu "1", then all tickers ("1") or one ticker ("2"), then
// the lines typed.
void startPricing(Scenario& s, const std::optional<std::string>& register_, char selection,
                  const std::vector<std::string>& lines = {}) {
    // The "1" answers the price register menu and the selection answers the ticker menu after it.
    // Everything is queued before the start, so one run carries the scenario through all the lines
    // given.
    s.keys.type("1").type(std::string(1, selection));
    for (const std::string& line : lines) s.keys.line(line);
    startAtRegisterMenu(s, register_);
}

// How a record is shown for its price is in the expected screens.
TEST(EnterPrices, ShowsEachRecordAndStoresTheTypedPrice) {
    Scenario s;
    startPricing(s, IbmUnpriced, '1');
    EXPECT_TRUE(s.shows(8, 15, "THE EXISTING PRICE IS ---     0.000"));

    s.keys.line("125.5");
    s.run();
    EXPECT_EQ(tik(s), tikRecord("IBM", "INTL MACHINES", 125.5f));
    EXPECT_TRUE(asksTheQuestion(s));
    // The crash comes while the question is still unanswered, so the price must have reached the
    // disk before the question appeared, not when the screen is left.
    s.crashDrive.crash();
    EXPECT_EQ(tik(s), tikRecord("IBM", "INTL MACHINES", 125.5f)) << "on the disk once it is shown stored";
    s.keys.type("n");
    s.run();
    EXPECT_TRUE(onPriceRegisterMenu(s));
}

TEST(EnterPrices, TheTickerSelectionMenuLeadsBackToThePriceRegisterMenu) {
    Scenario s;
    s.keys.type("1");
    startAtRegisterMenu(s, IbmUnpriced);
    // The title has 21 characters and is centred between columns 14 and 65: (14 + 65 - 21) / 2
    // puts its first letter in column 29.
    EXPECT_TRUE(s.shows(8, (14 + 65 - 21) / 2, "TICKER SELECTION MENU"));
    EXPECT_EQ(s.at(10, 17).bg, 1) << "the bar starts on the first line";
    s.keys.type("m");
    s.run();
    EXPECT_TRUE(onPriceRegisterMenu(s));
}

TEST(EnterPrices, EnterOrZeroKeepsThePriceAndEmptyRecordsAreSkipped) {
    // "-0" is the sharpest case: it equals 0 but has its sign bit set, so storing it over IBM's
    // price of 0 would change a byte and fail the comparison of the register.
    for (const char* keep : {"", "0", " 0.000 ", "-0"}) {
        Scenario s;
        startPricing(s, Xon + Empty + IbmUnpriced, '1');
        EXPECT_TRUE(showsRecordOf(s, "XON"));
        EXPECT_TRUE(s.shows(8, 15, "THE EXISTING PRICE IS ---    61.250"));
        s.keys.line(keep);
        s.run();
        EXPECT_TRUE(showsRecordOf(s, "IBM")) << "the empty record is skipped";
        s.keys.line(keep);
        s.run();
        EXPECT_TRUE(asksTheQuestion(s));
        EXPECT_EQ(tik(s), Xon + Empty + IbmUnpriced) << '"' << keep << '"';
    }
}

TEST(EnterPrices, LargePricesAreStoredNegativeOnesAndWhatIsNoNumberAreAskedAgain) {
    const struct {
        std::vector<std::string> typed;
        float stored;
        unsigned bells;
    } cases[] = {
        {{"-3.25", "4"}, 4, 1},  // no price, and the update would carry it everywhere
        {{"-0.001", "-1", "2"}, 2, 2},
        {{"3e38"}, 3e38f, 0},
        {{"1e39", "7"}, 7, 0},  // beyond what the register can hold
        {{"abc", "12,5", "12.5"}, 12.5f, 0},
        {{"1e-50"}, 0, 0},  // too small to hold: no price, kept
    };
    // The register has a single record, so the question appears once one of the typed lines is
    // accepted. A negative price rings the bell; text that is no number, or a number beyond a
    // float such as 1e39, is asked again without one.
    for (const auto& c : cases) {
        Scenario s;
        startPricing(s, IbmUnpriced, '1', c.typed);
        EXPECT_TRUE(asksTheQuestion(s)) << c.typed.front();
        EXPECT_EQ(tik(s), tikRecord("IBM", "INTL MACHINES", c.stored)) << c.typed.front();
        EXPECT_EQ(s.screen.bellCount(), c.bells) << c.typed.front();
        EXPECT_EQ(s.pausedScreens.size(), 0u);
    }
    // The two refusals leave different screens. After "-3" the prompt is back on row 10 with the
    // record still above it; after "abc" the redo message takes row 11 and the prompt follows on
    // row 12.
    Scenario refused;
    startPricing(refused, IbmUnpriced, '1', {"-3"});
    EXPECT_TRUE(refused.shows(10, 15, PricePrompt)) << "asked again where it was asked";
    EXPECT_TRUE(refused.shows(6, 15, "TICKER SYMBOL IS       --  IBM  "));
    Scenario s;
    startPricing(s, IbmUnpriced, '1', {"abc"});
    EXPECT_TRUE(s.shows(11, 1, "?Redo from start"));
    EXPECT_TRUE(s.shows(12, 1, PricePrompt));
}

TEST(EnterPrices, OddStoredPricesAreShownWithoutHarm) {
    const struct {
        float price;
        std::string shown;
    } cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), "*********"},
        {std::numeric_limits<float>::infinity(), "*********"},
        {-123.5f, " -123.500"},
        {-1234.5f, "%-1,234.500"},  // the sign takes one more position than the mask has
        {std::numeric_limits<float>::max(), "%340,282,350,000,000,000,000,000,000,000,000,000,000.000"},
    };
    for (const auto& c : cases) {
        Scenario s;
        startPricing(s, tikRecord("ODD", "\x01\x1B\x07\x0D\x0A", c.price), '1');
        // The label fills 26 columns from column 15, so the price starts in column 41. The largest
        // float has 39 digits before its point and would run past column 80, so 30 characters at
        // most are compared, up to column 70.
        EXPECT_TRUE(s.shows(8, 15, "THE EXISTING PRICE IS --- " + c.shown.substr(0, 30))) << c.shown;
        EXPECT_TRUE(s.shows(7, 42, "\x01\x1B\x07\x0D\x0A")) << "control bytes are cells like any other";
        s.keys.line("");
        s.run();
        EXPECT_TRUE(asksTheQuestion(s));
    }
}

TEST(EnterPrices, OneTickerPricesOnlyItsFirstRecord) {
    const std::string before = IbmUnpriced + Xon + tikRecord("XON", "SECOND EXXON");
    Scenario s;
    startPricing(s, before, '2');
    EXPECT_TRUE(s.shows(10, 20, "ENTER THE TICKER SYMBOL "));
    // The prompt is 24 characters long and starts in column 20, which leaves the cursor in column
    // 44, right behind it.
    EXPECT_EQ(s.screen.cursorColumn(), 44);
    s.keys.line("xon");
    s.run();
    EXPECT_TRUE(s.shows(7, 15, "THE INVESTMENT NAME IS --  EXXON "));
    s.keys.line("12.5");
    s.run();
    EXPECT_TRUE(asksTheQuestion(s));
    // "xon" in small letters finds the record, and storing a price ends the search: the second XON
    // record keeps its 0.
    EXPECT_EQ(tik(s), IbmUnpriced + tikRecord("XON", "EXXON", 12.5f) + tikRecord("XON", "SECOND EXXON"));
}

TEST(EnterPrices, OneTickerKeptGoesOnToTheNextRecordOfTheSameTicker) {
    Scenario s;
    // The empty line keeps the price of the first XON record. Unlike a stored price, that does not
    // end the search, which passes over IBM to the second XON.
    startPricing(s, Xon + IbmUnpriced + tikRecord("XON", "SECOND EXXON"), '2', {"XON", ""});
    EXPECT_TRUE(s.shows(7, 15, "THE INVESTMENT NAME IS --  SECOND EXXON "));
}

TEST(EnterPrices, OneTickerOfMoreThanFiveCharactersIsAskedAgain) {
    Scenario s;
    startPricing(s, IbmUnpriced, '2', {"toolong"});
    EXPECT_EQ(s.screen.bellCount(), 1u);
    EXPECT_TRUE(s.shows(10, 20, "ENTER THE TICKER SYMBOL "));
    EXPECT_TRUE(s.shows(11, 1, std::string(80, ' '))) << "the screen was cleared";
    s.keys.line("ibm");
    s.run();
    EXPECT_TRUE(showsRecordOf(s, "IBM"));
}

TEST(EnterPrices, ATickerNotInTheRegisterOrAnEmptyRegisterGoesStraightToTheQuestion) {
    {
        Scenario s;
        // "GM" does not match the empty record, whose ticker field holds " GM" with the blank in
        // front.
        startPricing(s, IbmUnpriced + Empty, '2', {"GM"});
        EXPECT_TRUE(asksTheQuestion(s));
        EXPECT_EQ(tik(s), IbmUnpriced + Empty);
    }
    // The first case has no register file at all, the second a file of zero bytes; both must lead
    // to the question without a record being shown.
    for (const auto& empty : {std::optional<std::string>(), std::optional<std::string>("")}) {
        Scenario s;
        startPricing(s, empty, '1');
        EXPECT_TRUE(asksTheQuestion(s));
    }
}

TEST(EnterPrices, YesToTheQuestionUpdatesAllAccounts) {
    for (const char yes : {'Y', 'y'}) {
        Scenario s;
        startPricing(s, std::nullopt, '1');
        s.keys.type(std::string(1, yes));
        s.run();
        EXPECT_TRUE(s.shows(7, 20, "UPDATE COMPLETE - PRESS ENTER "));
    }
}

TEST(EnterPrices, F1LeavesAfterEnterAndKeepsWhatWasWritten) {
    Scenario s;
    s.app.hotKeys.arm(1, HotKeyAction::escape([](App& app) { introductoryMenu(app); }));
    // F1 is pressed at the prompt for XON, after IBM's 5 has been stored. The Enter behind it is
    // needed, as the escape takes effect once the input line is ended; XON keeps its price.
    s.keys.type("1").type("1").line("5").fkey(1).enter();
    startAtRegisterMenu(s, IbmUnpriced + Xon);
    EXPECT_TRUE(onIntroductoryMenu(s));
    EXPECT_EQ(tik(s), tikRecord("IBM", "INTL MACHINES", 5) + Xon);
}

}  // namespace
}  // namespace quorbit
