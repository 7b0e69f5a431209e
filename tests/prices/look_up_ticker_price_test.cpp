/*
 * Runs the ticker price look-up from inside an account directory against a register written to
 * FOLIO/TIK, and checks either the price it returns or the message it shows instead. The fixture's
 * lookUp writes the register, moves into ACNT1 and runs the call as a screen. Where the look-up
 * stops to wait for a key, the test presses Enter and runs the scenario again to see control
 * transferred.
 */
#include "prices/look_up_ticker_price.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/prices/register_scenario.h"

namespace quorbit {
namespace {

using testing::IbmUnpriced;
using testing::Scenario;
using testing::tikRecord;

// A report inside account 1 looking up the price of its investment's ticker.
class LookUpTickerPrice : public ::testing::Test {
protected:
    void lookUp(const std::string& register_, const std::string& ticker) {
        s.writeFile("FOLIO/TIK", register_);
        std::filesystem::create_directory(s.hostPath("FOLIO/ACNT1"));
        s.drive.changeDirectory("\\FOLIO\\ACNT1");
        s.runScreen([this, ticker](App& app) {
            // A narrowed window, rows 3 to 20, lets the tests see that leaving puts back rows 1 to
            // 25.
            app.screen().setTextWindow(3, 20);
            app.state.ticker = ticker;
            price = lookUpTickerPrice(app);
        });
    }

    Scenario s;
    // Assigned only if the look-up returns, so -1 afterwards shows that control went elsewhere.
    float price = -1;
};

TEST_F(LookUpTickerPrice, ReturnsThePriceOfTheFirstMatchInTheAccountDirectory) {
    // " IBM" starts with a blank and is passed over despite its price of 1; the first plain IBM
    // gives 125.5, not the later 9.
    lookUp(tikRecord(" IBM", "", 1) + tikRecord("IBM", "A", 125.5f) + tikRecord("IBM", "B", 9), "IBM");
    EXPECT_FALSE(s.transferred());
    EXPECT_EQ(price, 125.5f);
    EXPECT_EQ(s.drive.currentDirectory(), "C:\\FOLIO\\ACNT1");
}

TEST_F(LookUpTickerPrice, AnUnpricedTickerSendsTheUserToTheRegister) {
    lookUp(tikRecord("XON", "", 3) + IbmUnpriced, "IBM");
    EXPECT_TRUE(s.shows(3, 1, "NO PRICE IN TICKER FILE - MUST ENTER PRICE IN REGISTER"));
    EXPECT_TRUE(s.shows(4, 1, "USE 'U' AT MENU THEN SELECT '1 ' -- PRESS ENTER FOR MENU? "));
    s.keys.enter();
    s.run();
    EXPECT_TRUE(s.transferred());
    EXPECT_EQ(price, -1);
    EXPECT_EQ(s.screen.windowTop(), 1);
    EXPECT_EQ(s.screen.windowBottom(), 25);
}

TEST_F(LookUpTickerPrice, AnUnknownTickerIsExplained) {
    lookUp(tikRecord("XON", "", 3), "IBM");
    EXPECT_TRUE(s.shows(10, 1, "THE TICKER IS NOT IN THE TICKER FILE"));
    EXPECT_TRUE(s.shows(11, 1, "EDIT THE TICKER IN THE INVESTMENT HEADER"));
    EXPECT_TRUE(s.shows(12, 1, "THEN PRESS 'U' AT THE INTRODUCTORY MENU AND UPDATE THE TICKER PRICE"));
    EXPECT_TRUE(s.shows(13, 1, "PRESS ENTER TO CONTINUE "));
    // CONTINUE ends in column 23, so a question mark would stand in column 24.
    EXPECT_FALSE(s.shows(13, 24, "?"));
    s.keys.enter();
    s.run();
    EXPECT_TRUE(s.transferred());
    EXPECT_EQ(s.screen.windowBottom(), 25);
}

}  // namespace
}  // namespace quorbit
