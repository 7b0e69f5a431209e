#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "shell/account_master_menu.h"
#include "shell/introductory_menu.h"
#include "shell/return_dispatcher.h"
#include "tests/support/scenario.h"

namespace quorbit {
namespace {

using testing::Scenario;

// Line 6 of the account master menu ("4"): top row 4, so row 4 + 2 + 6.
constexpr int BarRowOf4 = 12;

// Accounts 1 to 7 with their directories and no passwords, and account 7 open.
void sevenAccountsWithSevenOpen(Scenario& s) {
    s.folio().accounts(testing::FolioFiles::numberedNames(7, {}, "ACCOUNT NUMBER "));
    s.drive.changeDirectory("\\FOLIO\\ACNT7");
}

void enterAccount(Scenario& s) {
    sevenAccountsWithSevenOpen(s);
    s.app.state.modeCode = 20;
    s.runFrom(returnDispatcher);
}

bool onAccountMasterMenu(const Scenario& s) {
    return s.shows(5, (9 + 73 - 19) / 2, "ACCOUNT MASTER MENU") && s.at(BarRowOf4, 12).bg == 6;
}

// How the menu looks is in its expected screen.
TEST(AccountMasterMenu, KnowsItsAccountFromTheCurrentDirectory) {
    Scenario s;
    enterAccount(s);
    EXPECT_EQ(s.drive.currentDirectory(), "C:\\FOLIO\\ACNT7");
    EXPECT_TRUE(onAccountMasterMenu(s));
    EXPECT_EQ(s.app.state.accountDirectoryName, "ACNT7");
}

TEST(AccountMasterMenu, TheEditingChoicesReachTheirDialogues) {
    const std::pair<const char*, const char*> paths[] = {
        {"32", "WHAT INVESTMENT FILE DO YOU WANT"},
        {"33", "WHAT INVESTMENT FILE DO YOU WANT"},
        {"34", "WHAT INVESTMENT FILE DO YOU WANT"},
        {"35", "WHAT INVESTMENT FILE DO YOU WANT"},
        {"36", "DELETE WHAT RECORD NUMBER FROM THE PORTFOLIO?"},
    };
    for (const auto& [path, shown] : paths) {
        Scenario s;
        enterAccount(s);
        s.keys.type(path);
        s.run();
        EXPECT_NE(s.screen.dump().find(shown), std::string::npos) << path;
        EXPECT_EQ(s.screen.dump().find("NOT YET AVAILABLE"), std::string::npos) << path;
    }
}

TEST(AccountMasterMenu, MReturnsToTheIntroductoryMenuInTheDataDirectory) {
    Scenario s;
    enterAccount(s);
    s.keys.type("m");
    s.run();
    EXPECT_TRUE(s.shows(4, 32, "INTRODUCTORY MENU"));
    EXPECT_EQ(s.at(7, 17).bg, 1) << "the bar is on W";
    EXPECT_EQ(s.drive.currentDirectory(), "C:\\FOLIO");
    EXPECT_TRUE(s.app.state.accountDirectoryName.empty());
}

TEST(AccountMasterMenu, MOnTheEditingMenuLeadsBack) {
    Scenario s;
    enterAccount(s);
    s.keys.type("3");
    s.run();
    EXPECT_EQ(s.at(5 + 3, 13).bg, 3) << "the bar is on 1";
    s.keys.type("M");
    s.run();
    EXPECT_TRUE(onAccountMasterMenu(s));
}

TEST(AccountMasterMenu, F1OnTheMenuOnlySoundsTheBellAndActsInsideAnActivity) {
    Scenario s;
    enterAccount(s);
    const std::string before = s.screen.dump();
    const unsigned bells = s.screen.bellCount();
    s.keys.fkey(1);
    s.run();
    EXPECT_EQ(s.screen.bellCount(), bells + 1);
    EXPECT_EQ(s.screen.dump(), before);
    s.keys.type("3").press(Key::extended(scan::Down));
    s.run();
    s.keys.fkey(2);  // disarmed once a choice is made: a menu bell
    s.run();
    EXPECT_EQ(s.screen.bellCount(), bells + 2);
    s.keys.fkey(1);  // armed after the choice: back to the account master menu
    s.run();
    EXPECT_TRUE(onAccountMasterMenu(s));
}

TEST(AccountMasterMenu, FunctionKeysReachTheirActivitiesAndComeBack) {
    struct Case {
        int key;
        const char* shown;  // somewhere on the screen of the activity
        const char* leave;  // the keys that end it
    };
    const Case cases[] = {
        {2, "SUB PORTFOLIO MENU", "M"},
        {3, "NOTE PAD MENU", "M"},
        {4, "MENU FOR VIEWING LIST OF INVESTMENTS", "M"},
        {7, "CALCULATOR", "X"},
    };
    for (const Case& c : cases) {
        Scenario s;
        enterAccount(s);
        s.keys.fkey(c.key);
        s.run();
        EXPECT_NE(s.screen.dump().find(c.shown), std::string::npos) << "F" << c.key;
        s.keys.type(c.leave);
        s.run();
        EXPECT_TRUE(onAccountMasterMenu(s)) << "F" << c.key;
    }
}

TEST(AccountMasterMenu, TheInsertionKeyOfALeftFileQuestionIsOffOnTheMenu) {
    Scenario s;
    enterAccount(s);
    s.keys.type("31");  // editing menu, add records: the file question arms F8
    s.run();
    s.keys.fkey(1).enter();  // leave the question
    s.run();
    ASSERT_TRUE(onAccountMasterMenu(s));
    const unsigned bells = s.screen.bellCount();
    s.keys.fkey(8);
    s.run();
    EXPECT_EQ(s.screen.bellCount(), bells + 1) << "an unarmed key in a menu";
    EXPECT_NE(s.app.state.modeCode, 23);
}

TEST(Restarts, Choice6RestartsTheShellForTheRateOfReturn) {
    Scenario s;
    enterAccount(s);
    s.app.state.investmentName = "LEFT OVER";
    s.app.state.ticker = "XYZ";
    s.keys.type("6");
    s.run();
    EXPECT_TRUE(s.shows(6, 17, "     COMPUTING THE INTERNAL RATE OF RETURN     "));
    EXPECT_EQ(s.app.state.modeCode, 11);
    EXPECT_TRUE(s.app.state.investmentName.empty());
    EXPECT_TRUE(s.app.state.ticker.empty());
    EXPECT_EQ(s.app.state.accountName.substr(0, 16), "ACCOUNT NUMBER 7") << "loaded afresh";
    EXPECT_EQ(s.drive.currentDirectory(), "C:\\FOLIO\\ACNT7");
    s.keys.press(Key::ordinary(' ')).fkey(1).enter();
    s.run();
    EXPECT_TRUE(onAccountMasterMenu(s)) << "no opening screens on the way";
}

TEST(Restarts, TheDispatcherWithoutAnAccountReportsAnError) {
    Scenario s;
    s.drive.changeDirectory("\\FOLIO");
    s.app.state.modeCode = 0;
    s.runFrom(returnDispatcher);
    EXPECT_TRUE(s.showedDuringPause(1, 1, "UNKNOWN ERROR"));
    EXPECT_EQ(s.clock.secondsPaused(), 2);
    EXPECT_TRUE(s.shows(4, 32, "INTRODUCTORY MENU"));
}

TEST(IntroductoryMenuKeys, F1HalfWayThroughTheAccountNumberActsOnlyAfterEnter) {
    Scenario s;
    sevenAccountsWithSevenOpen(s);
    s.drive.changeDirectory("\\");
    s.keys.press(Key::ordinary(' ')).type("w").type("7").fkey(1);
    s.run();
    EXPECT_NE(s.screen.dump().find("LISTING OF ACCOUNT NUMBERS"), std::string::npos)
        << "nothing happened yet";
    s.keys.enter();
    s.run();
    EXPECT_TRUE(s.shows(4, 32, "INTRODUCTORY MENU"));
    EXPECT_EQ(s.drive.currentDirectory(), "C:\\FOLIO") << "account 7 was not opened";
}

// F2 and F4 belong to the account screens; reaching this menu through an
// error trap from one of them must not bring them along.
TEST(IntroductoryMenuKeys, TheAccountKeysAreOffAfterAnAccountScreenFails) {
    Scenario s;
    enterAccount(s);
    s.keys.fkey(4);  // the investment list, whose menu leaves F2 armed
    s.run();
    s.drive.failAt(1);
    s.keys.type("0");
    s.run();
    ASSERT_TRUE(s.showedDuringPause(1, 1, "UNKNOWN ERROR"));
    ASSERT_TRUE(s.shows(4, 32, "INTRODUCTORY MENU"));
    const std::string before = s.screen.dump();
    const unsigned bells = s.screen.bellCount();
    s.keys.fkey(2).fkey(4);
    s.run();
    EXPECT_EQ(s.screen.bellCount(), bells + 2);
    EXPECT_EQ(s.screen.dump(), before);
}

TEST(IntroductoryMenuKeys, F7ReachesTheCalculatorAndLeavingItShowsTheMenu) {
    Scenario s;
    s.keys.press(Key::ordinary(' ')).fkey(7);
    s.run();
    EXPECT_TRUE(s.shows(6, 36, "CALCULATOR"));
    s.keys.type("X");
    s.run();
    EXPECT_TRUE(s.shows(4, 32, "INTRODUCTORY MENU"));
}

TEST(ErrorTraps, AFileErrorInAnActivityShowsTheTrapAndReachesItsHub) {
    Scenario s;
    enterAccount(s);
    s.keys.type("4");
    s.run();
    s.drive.failAt(1);  // the account name is read when the menu comes back
    s.keys.type("m");
    s.run();
    EXPECT_TRUE(s.showedDuringPause(1, 1, "UNKNOWN ERROR"));
    EXPECT_TRUE(s.shows(4, 32, "INTRODUCTORY MENU"));
    EXPECT_EQ(s.drive.currentDirectory(), "C:\\FOLIO");
    EXPECT_TRUE(s.drive.faultHappened());
}

// A scenario sees a fault of the program itself: it is no trap screen but
// reaches the test, as it ends the real program.
TEST(ErrorTraps, AFaultOfTheProgramItselfIsNoTrapScreen) {
    Scenario s;
    s.drive.changeDirectory("\\FOLIO");
    EXPECT_THROW(s.runFrom([](App& app) {
        installShellErrorTrap(app);
        throw std::out_of_range("a fault of the program itself");
    }),
                 std::out_of_range);
    EXPECT_TRUE(s.pausedScreens.empty());
}

// Thousands of random keys through the menus never crash or hang the
// program, never meet a fault of the program itself, and never leave the
// drive outside the data directory.
TEST(RandomWalk, KeysThroughTheMenusKeepTheProgramInItsData) {
    std::vector<Key> alphabet;
    for (const char c : std::string("CWRDUMmcwrdu0123456789 \r\x1B\x08yYnNqQ,.-/"))
        alphabet.push_back(Key::ordinary(static_cast<std::uint8_t>(c)));
    for (const std::uint8_t sc : {scan::Up, scan::Down, scan::Left, scan::Home, scan::Del})
        alphabet.push_back(Key::extended(sc));
    for (int f = 1; f <= 10; ++f) alphabet.push_back(functionKey(f));
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
        auto s = std::make_unique<Scenario>();
        sevenAccountsWithSevenOpen(*s);
        s->drive.changeDirectory("\\");
        for (int step = 0; step < 3000; ++step) {
            s->keys.press(alphabet[pick(random)]);
            // A fault of the program ends it, as it would end the real one.
            ASSERT_NO_THROW(s->run()) << "seed " << seed << " step " << step;
            if (s->programEnded()) {
                // Enter on the last line of the introductory menu leaves; start again.
                ASSERT_EQ(s->exitStatus(), 0);
                s = std::make_unique<Scenario>();
                sevenAccountsWithSevenOpen(*s);
                continue;
            }
            const std::string dir = s->drive.currentDirectory();
            ASSERT_EQ(dir.rfind("C:\\FOLIO", 0), 0u) << "seed " << seed << " step " << step << ": " << dir;
        }
    }
}

}  // namespace
}  // namespace quorbit
