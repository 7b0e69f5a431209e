/*
 * Drives the price register menu with typed keys, then checks the bytes left in FOLIO/TIK and the
 * screen the user ends on. Keys queued before the start are taken in one go; a test that wants to
 * look at a question queues just the menu choice, checks the screen, then queues the answer and
 * calls run again. The automatic entry tests do without the menu and call the registering
 * functions inside runScreen.
 */
#include <gtest/gtest.h>

#include "prices/register_ticker.h"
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

constexpr int MenuTextColumn = 13;  // left column 10 + 3
constexpr int RowOfChoice1 = 9;     // top row 5, second line

const std::string Xon = tikRecord("XON", "EXXON", 61.25f);

TEST(PriceRegisterMenu, ShowsTheMenuWithTheBarOn1InTheDataDirectory) {
    Scenario s;
    s.drive.changeDirectory("\\");
    startAtRegisterMenu(s, std::nullopt);
    EXPECT_TRUE(onPriceRegisterMenu(s));
    EXPECT_TRUE(
        s.shows(RowOfChoice1, MenuTextColumn, "TO ENTER PRICES TO THE MASTER PRICE REGISTER --- PRESS 1"));
    // Both rows hold a T in this column, so the colours are what tell the highlighted choice from
    // the plain row above it.
    EXPECT_EQ(s.at(RowOfChoice1, MenuTextColumn), (Cell{'T', 14, 1}));
    EXPECT_EQ(s.at(RowOfChoice1 - 1, MenuTextColumn), (Cell{'T', 0, 7}));
    EXPECT_EQ(s.at(24, 1).bg, 9) << "the screen was cleared in the standard colours";
    EXPECT_EQ(s.drive.currentDirectory(), "C:\\FOLIO");
    EXPECT_EQ(s.app.trap.message, "UNKNOWN ERROR");
}

TEST(PriceRegisterMenu, MGoesToTheIntroductoryMenu) {
    Scenario s;
    s.keys.type("m");
    startAtRegisterMenu(s, std::nullopt);
    EXPECT_TRUE(onIntroductoryMenu(s));
}

TEST(EnterTickerByHand, AddsTheTickerUnpricedAndGoesToTheIntroductoryMenu) {
    Scenario s;
    s.keys.type("0");
    startAtRegisterMenu(s, Xon);
    EXPECT_TRUE(s.shows(18, 6, " TICKERS ARE AUTOMATICALLY ENTERED WHEN INVESTMENT FILES ARE CREATED. "));
    EXPECT_TRUE(s.shows(19, 6, " USE THIS OPTION ONLY IF THE TICKER WAS ERASED.   F1 & ENTER TO EXIT. "));
    EXPECT_TRUE(s.shows(20, 6, "    AFTER ENTERING A TICKER, PRICE IT USING '1' AT THE UPDATE MENU.   "));
    EXPECT_EQ(s.at(18, 6), (Cell{' ', 15, 3}));
    EXPECT_TRUE(s.shows(10, 20, "ENTER THE TICKER SYMBOL - "));
    EXPECT_EQ(s.at(10, 20), (Cell{'E', 14, 9}));
    // The prompt starts in column 20 and is 26 characters long with its last blank, so typing
    // begins at 20 + 26 = 46.
    EXPECT_EQ(s.screen.cursorColumn(), 46);

    s.keys.line("ibm");
    s.run();
    EXPECT_TRUE(s.shows(12, 20, "ENTER THE INVESTMENT NAME - "));
    s.keys.line("INTL MACHINES");
    s.run();
    // The new record goes behind the old bytes: the ticker in capitals filled to 5, the name
    // filled to 30, and a price of four zero bytes, 39 in total.
    EXPECT_EQ(tik(s), Xon + "IBM  " + padded("INTL MACHINES", 30) + std::string(4, '\0'));
    EXPECT_EQ(s.app.state.ticker, "IBM");
    EXPECT_EQ(s.app.state.investmentName, "INTL MACHINES");
    EXPECT_TRUE(onIntroductoryMenu(s));
}

TEST(EnterTickerByHand, OddTickersAndNames) {
    // The field added holds the bytes expected behind the IBM record; where it is empty, the
    // register must stay as it was.
    const struct {
        const char* ticker;
        std::string name;
        std::string added;
    } cases[] = {
        {"ibm", "ANOTHER", ""},    // already there
        {"IBM  ", "ANOTHER", ""},  // trailing blanks: the same ticker
        {"", "NO TICKER", ""},
        {"   ", "BLANKS", ""},
        {"  nn", "LEADING BLANKS", tikRecord("NN", "LEADING BLANKS")},  // else an empty record
        {"abcdefg", "LONG", tikRecord("ABCDE", "LONG")},
        {"i\x01"
         "b\x07m",
         "CONTROL KEYS", ""},  // control keys are not taken: IBM again
        {"x\x82y", "ACCENT", tikRecord("X\x82Y", "ACCENT")},
        {"GM", std::string(32, 'N'), tikRecord("GM", std::string(30, 'N'))},
    };
    for (const auto& c : cases) {
        Scenario s;
        // Both answers are queued with the choice, so a single start runs from the menu through
        // the two questions.
        s.keys.type("0").line(c.ticker).line(c.name);
        startAtRegisterMenu(s, IbmUnpriced);
        EXPECT_EQ(tik(s), IbmUnpriced + c.added) << '"' << c.ticker << '"';
        EXPECT_TRUE(onIntroductoryMenu(s)) << c.ticker;
    }
}

// Eight letters are typed but the register keeps five. The search has to use the cut form, since
// looking for ABCDEFGH would miss ABCDE and add it a second time.
TEST(EnterTickerByHand, ALongTickerTypedAgainIsNotAddedTwice) {
    Scenario s;
    s.keys.type("0").line("abcdefgh").line("LONG");
    startAtRegisterMenu(s, tikRecord("ABCDE", "LONG"));
    EXPECT_EQ(tik(s), tikRecord("ABCDE", "LONG"));
}

TEST(AutomaticTickerEntry, AddsTheInvestmentsTickerAndStaysInTheAccount) {
    // The two mode codes must give the same result, with the ticker put in capitals in the shared
    // state as well as in the file.
    for (const float mode : {2.0f, 6.0f}) {
        Scenario s;
        s.writeFile("FOLIO/TIK", Xon);
        std::filesystem::create_directory(s.hostPath("FOLIO/ACNT1"));
        s.drive.changeDirectory("\\FOLIO\\ACNT1");
        std::string choice = "0";
        s.runScreen([&](App& app) {
            app.state.modeCode = mode;
            app.state.ticker = "ibm";
            app.state.investmentName = "INTL MACHINES";
            registerTicker(app, choice);
            registerTicker(app, choice);  // a second time adds nothing
        });
        EXPECT_FALSE(s.transferred());
        // registerTicker changes its caller's variable: the "0" passed in must be gone afterwards.
        EXPECT_EQ(choice, "");
        EXPECT_EQ(tik(s), Xon + IbmUnpriced) << mode;
        EXPECT_EQ(s.app.state.ticker, "IBM");
        EXPECT_EQ(s.drive.currentDirectory(), "C:\\FOLIO\\ACNT1");
        // The register belongs to the data directory. A TIK here would mean the record was written
        // to whatever directory the program stood in.
        EXPECT_FALSE(s.fileExists("FOLIO/ACNT1/TIK"));
    }
}

// The first call uses the ticker a fresh state holds, the second five blanks. Neither may add a
// record, even though an investment name is set.
TEST(AutomaticTickerEntry, AnInvestmentWithoutATickerAddsNothing) {
    Scenario s;
    s.writeFile("FOLIO/TIK", Xon);
    s.drive.changeDirectory("\\FOLIO");
    s.runScreen([](App& app) {
        app.state.investmentName = "SAVINGS ACCOUNT";
        registerInvestmentTicker(app);
        app.state.ticker = "     ";
        registerInvestmentTicker(app);
    });
    EXPECT_EQ(tik(s), Xon);
}

TEST(DeleteOneTicker, TakesTheTickerOutAndLeavesNoWorkFile) {
    Scenario s;
    s.keys.type("4");
    startAtRegisterMenu(s, IbmUnpriced);
    EXPECT_TRUE(s.shows(10, 25, "DELETE WHAT TICKER? "));
    EXPECT_EQ(s.screen.cursorColumn(), 45);
    s.keys.line("ibm");
    s.run();
    // Taking out the sole record leaves an empty file, not a missing one, so its existence is
    // checked apart from its contents.
    EXPECT_TRUE(s.fileExists("FOLIO/TIK"));
    EXPECT_EQ(tik(s), "");
    EXPECT_FALSE(s.fileExists("FOLIO/TEMPFILE"));
    EXPECT_TRUE(onIntroductoryMenu(s));
}

TEST(DeleteOneTicker, AnUnknownTickerLeavesTheRegisterAsItWas) {
    const std::string before = IbmUnpriced + Xon + tikRecord("", "") + tikRecord("IB", "SHORT");
    for (const char* answer : {"GM", "IBMX", "I", "ibm x"}) {
        Scenario s;
        s.keys.type("4").line(answer);
        startAtRegisterMenu(s, before);
        EXPECT_EQ(tik(s), before) << answer;
        EXPECT_TRUE(onIntroductoryMenu(s));
    }
}

TEST(DeleteOneTicker, AFailureShowsUnknownErrorAndKeepsTheRegister) {
    Scenario s;
    s.keys.type("4");
    startAtRegisterMenu(s, IbmUnpriced + Xon);
    // Armed once the question is on the screen, so that the failure falls in the removal and not
    // in drawing the menu.
    s.drive.failAt(3);  // the register and the work file are open: the first copy fails
    s.keys.line("XON");
    s.run();
    // By the end of the run the introductory menu has replaced the message, so it is looked for in
    // what the screen held during the pause.
    EXPECT_TRUE(s.showedDuringPause(1, 1, "UNKNOWN ERROR"));
    EXPECT_GT(s.screen.bellCount(), 0u);
    EXPECT_EQ(tik(s), IbmUnpriced + Xon);
    EXPECT_TRUE(onIntroductoryMenu(s));
}

TEST(DeleteTickerRegister, NKeepsTheRegister) {
    for (const char key : {'N', 'n'}) {
        Scenario s;
        s.keys.type("5");
        startAtRegisterMenu(s, IbmUnpriced);
        EXPECT_TRUE(s.shows(10, 8, "DO YOU REALLY WANT TO DELETE THE ENTIRE TICKER REGISTER (Y or N)"));
        s.keys.press(Key::ordinary(static_cast<std::uint8_t>(key)));
        s.run();
        EXPECT_TRUE(s.showedDuringPause(10, 23, "THE REGISTER IS SAVED"));
        EXPECT_EQ(s.clock.secondsPaused(), 2);
        EXPECT_EQ(tik(s), IbmUnpriced);
        EXPECT_TRUE(onIntroductoryMenu(s));
    }
}

// The question offers Y or N, but the code behind it tests for N: Enter, Escape and a cursor key
// delete the register just as Y does.
TEST(DeleteTickerRegister, AnyOtherKeyDeletesIt) {
    for (const Key key : {Key::ordinary('Y'), Key::ordinary('x'), Key::ordinary(keycode::Enter),
                          Key::ordinary(keycode::Escape), Key::extended(scan::Down)}) {
        Scenario s;
        s.keys.type("5").press(key);
        startAtRegisterMenu(s, IbmUnpriced);
        EXPECT_FALSE(s.fileExists("FOLIO/TIK")) << int(key.code) << ' ' << int(key.scan);
        // Keeping the register shows a message for two seconds; no pause at all means that branch
        // was not taken.
        EXPECT_EQ(s.clock.pauseCount(), 0);
        EXPECT_TRUE(onIntroductoryMenu(s));
    }
}

// Deleting needs the file to exist. The listing, by contrast, takes a missing file for an empty
// register.
TEST(DeleteTickerRegister, AMissingRegisterIsAnUnknownError) {
    Scenario s;
    s.keys.type("5").type("y");
    startAtRegisterMenu(s, std::nullopt);
    EXPECT_TRUE(s.showedDuringPause(1, 1, "UNKNOWN ERROR"));
    EXPECT_TRUE(onIntroductoryMenu(s));
}

}  // namespace
}  // namespace quorbit
