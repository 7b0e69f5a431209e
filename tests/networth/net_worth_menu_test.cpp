/*
 * Drives the net worth menu with queued keys and checks what it shows and what it leaves in the
 * account's files. A test queues keys first, then start() or runFrom() enters the program, which
 * works through them until it waits for more; run() goes on from that wait with newly queued keys.
 * Screens are checked at such a wait, while a message that vanishes after a pause is looked up
 * with showedDuringPause. Expected file contents come from assetBytes and liabilityBytes, so whole
 * files are compared byte for byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/account_master_menu.h"
#include "tests/networth/net_worth_scenario.h"

namespace quorbit {
namespace {

using testing::assetBytes;
using testing::liabilityBytes;
using testing::NetWorthScenario;

// Numbered names make records distinguishable: assets(3) is ITEM 1, ITEM 2 and ITEM 3 back to
// back, each at cost 10 and market value 20. A record overwritten in the wrong place therefore
// shows in a comparison of the file.
std::string assets(int count) {
    std::string bytes;
    for (int i = 1; i <= count; ++i) bytes += assetBytes("ITEM " + std::to_string(i), 10, 20);
    return bytes;
}

TEST(NetWorthMenu, ChoiceSevenOfTheAccountMasterMenuLeadsHereAndMBack) {
    NetWorthScenario s;
    s.keys.type("7");
    s.runFrom(accountMasterMenu);
    EXPECT_TRUE(s.onNetWorthMenu());
    EXPECT_TRUE(s.shows(21, 16, "YOU ARE IN THE ACCOUNT OF -- SMITH FAMILY"));
    EXPECT_EQ(s.at(21, 16), (Cell{'Y', 14, 0}));
    EXPECT_TRUE(s.shows(24, 22, " CALCULATOR - F7        NOTE PAD - F3 "));
    EXPECT_EQ(s.at(24, 22), (Cell{' ', 15, 3}));
    EXPECT_EQ(s.at(5, 15).bg, 3) << "the bar starts on 0";
    // The menu is still waiting from the first run, so this key carries on from there; lower case
    // is accepted for M.
    s.keys.type("m");
    s.run();
    EXPECT_NE(s.screen.dump().find("ACCOUNT MASTER MENU"), std::string::npos);
}

TEST(NetWorthMenu, AssetsTypedLandByteForByteAndTheMenuComesBackOnTheLastChoice) {
    NetWorthScenario s;
    // type() sends bare keys and line() adds Enter: a menu choice acts on the key alone, an answer
    // waits for its Enter.
    s.keys.type("2").line("HOUSE").line("100000").line("150000");
    s.start();
    EXPECT_TRUE(s.shows(9, 7, "WHAT IS THE PERSONAL ASSET ITEM? HOUSE"));
    EXPECT_TRUE(s.shows(11, 7, "WHAT IS THE ASSET COST (USE MARKET VALUE IF COST UNKNOWN)? 100000"));
    EXPECT_TRUE(s.shows(13, 7, "WHAT IS THE ASSET MARKET VALUE? 150000"));
    EXPECT_TRUE(s.shows(15, 7, "IF THERE IS AN ERROR PRESS 1: OTHERWISE PRESS ENTER"));
    // Enter alone accepts the record; the question about more entries comes after that.
    s.keys.enter();
    s.run();
    EXPECT_TRUE(s.shows(10, 10, "DO YOU HAVE MORE ENTRIES, Y OR N?"));
    // "1" at the correction question starts the record again.
    s.keys.type("y")
        .line("CAR")
        .line("1")
        .line("2")
        .type("1")
        .line("CAR")
        .line("-500.25")
        .line("1e30")
        .enter();
    // Neither Y nor N: the bell sounds once, the error appears on row 2 and the question stays up,
    // so the "n" below still answers it.
    s.keys.type("x");
    s.run();
    EXPECT_TRUE(s.shows(2, 1, "INPUT ERROR."));
    EXPECT_TRUE(s.shows(10, 10, "DO YOU HAVE MORE ENTRIES, Y OR N?"));
    EXPECT_EQ(s.screen.bellCount(), 1u);
    s.keys.type("n");
    s.run();
    EXPECT_TRUE(s.onNetWorthMenu());
    // Choice 2 has its bar on row 8. A menu started afresh would have it on row 5, the row of
    // choice 0.
    EXPECT_EQ(s.at(8, 15).bg, 3) << "the bar is on the choice just made";
    // The first CAR, with 1 and 2, was given up at the correction question and left nothing
    // behind. Negative amounts and exponents are valid input, so -500.25 and 1e30 are stored as
    // typed.
    EXPECT_EQ(s.account("ASSETS"), assetBytes("HOUSE", 100000, 150000) + assetBytes("CAR", -500.25f, 1e30f));

    // A liability has a single amount, so one answer fewer stands between the item and the
    // correction question.
    s.keys.type("6").line("MORTGAGE").line("60000").enter().type("N");
    s.run();
    EXPECT_EQ(s.account("LIABIL"), liabilityBytes("MORTGAGE", 60000));
    s.crashDrive.crash();  // the power goes off at the menu: every record typed is there
    // Both files are read again after the crash: a record has to be on the drive by the time the
    // menu waits, not held back until the program ends.
    EXPECT_EQ(s.account("ASSETS"), assetBytes("HOUSE", 100000, 150000) + assetBytes("CAR", -500.25f, 1e30f));
    EXPECT_EQ(s.account("LIABIL"), liabilityBytes("MORTGAGE", 60000));
}

TEST(NetWorthMenu, NumbersAreAskedAgainUntilTheyAreNumbersTheFileCanHold) {
    NetWorthScenario s;
    s.keys.type("7").line("LOAN").line("abc");
    s.start();
    EXPECT_TRUE(s.shows(12, 1, "?Redo from start"));
    EXPECT_TRUE(s.shows(13, 1, "WHAT IS THE LIABILITY AMOUNT? "));
    // 1e39 is a number but lies above the largest float, about 3.4e38, and 12,5 has a comma; both
    // are asked again. Blanks around 12.5 do no harm.
    s.keys.line("1e39").line("12,5").line(" 12.5 ").enter().type("n");
    s.run();
    EXPECT_EQ(s.account("LIABIL"), liabilityBytes("LOAN", 12.5f));
}

TEST(NetWorthMenu, AnItemTooLongIsAskedAgainWithTheExcess) {
    NetWorthScenario s;
    // An item may have 39 characters, so 45 are 45 - 39 = 6 too many. The message stays for 3
    // seconds and then the same question returns.
    s.keys.type("7").line(std::string(45, 'A'));
    s.start();
    EXPECT_TRUE(s.showedDuringPause(11, 1, "YOU HAVE  6  TOO MANY CHARACTERS-TRY AGAIN."));
    EXPECT_EQ(s.clock.secondsPaused(), 3);
    EXPECT_TRUE(s.shows(9, 7, "WHAT IS THE LIABILITY ITEM? "));
    // Exactly 39 characters is the longest item that passes.
    s.keys.line(std::string(39, 'A')).line("1").enter().type("n");
    s.run();
    EXPECT_EQ(s.account("LIABIL"), liabilityBytes(std::string(39, 'A'), 1));
    // The asset item's prompt leaves fewer columns than the item takes: the
    // whole answer is counted all the same.
    s.keys.type("3").line(std::string(45, 'B'));
    // The asset prompt is 33 characters long and starts in column 7, so the answer begins in
    // column 40. That leaves 41 of the 80 columns for 45 letters.
    s.run();
    EXPECT_TRUE(s.showedDuringPause(11, 1, "YOU HAVE  6  TOO MANY CHARACTERS-TRY AGAIN."));
}

TEST(NetWorthMenu, TheFortyFirstAssetIsRefusedLiabilitiesGrowOn) {
    NetWorthScenario s;
    s.putInAccount("ASSETS", assets(40));
    std::string liabilities;
    for (int i = 0; i < 40; ++i) liabilities += liabilityBytes("LOAN", 1);
    s.putInAccount("LIABIL", liabilities);
    // With 40 records present the choice is refused before any question is asked, and the menu
    // returns after the pause.
    s.keys.type("3");
    s.start();
    EXPECT_TRUE(s.showedDuringPause(10, 15, "MAXIMUM IS 40 RECORDS - COMBINE ITEMS"));
    EXPECT_EQ(s.clock.secondsPaused(), 3);
    EXPECT_TRUE(s.onNetWorthMenu());
    EXPECT_EQ(s.account("ASSETS"), assets(40));

    // The 40th asset added, then "Y" for a 41st.
    NetWorthScenario t;
    t.putInAccount("ASSETS", assets(39));
    // The limit is met in the middle of a dialogue here: 39 + 1 = 40 records fit, and the "Y" asks
    // for one more. BOAT is already written and stays.
    t.keys.type("3").line("BOAT").line("1").line("2").enter().type("Y");
    t.start();
    EXPECT_TRUE(t.showedDuringPause(10, 15, "MAXIMUM IS 40 RECORDS - COMBINE ITEMS"));
    EXPECT_EQ(t.account("ASSETS"), assets(39) + assetBytes("BOAT", 1, 2));

    // The first scenario still waits at its menu. Its 40 liabilities are no obstacle, so CARD is
    // appended as the 41st.
    s.keys.type("7").line("CARD").line("300").enter().type("n");
    s.run();
    EXPECT_EQ(s.account("LIABIL"), liabilities + liabilityBytes("CARD", 300));
}

TEST(NetWorthMenu, CreatingAFileThatHasRecordsWritesNothing) {
    const struct {
        char key;
        const char* message;
        const char* file;
    } cases[] = {{'2', "PERSONAL ASSET FILE ALREADY EXISTS", "ASSETS"},
                 {'6', "LIABILITY FILE ALREADY EXISTS", "LIABIL"}};
    for (const auto& c : cases) {
        NetWorthScenario s;
        // These bytes are as long as one asset record but are not an encoded one, so a rewrite of
        // the file would show.
        s.putInAccount(c.file, std::string(63, 'Z'));
        s.keys.type(std::string(1, c.key));
        s.start();
        EXPECT_TRUE(s.showedDuringPause(3, 1, c.message)) << c.message;
        EXPECT_TRUE(s.onNetWorthMenu());
        EXPECT_EQ(s.account(c.file), std::string(63, 'Z'));
    }
    // An empty file of the name is no file yet.
    NetWorthScenario s;
    s.putInAccount("ASSETS", "");
    s.keys.type("2").line("HOUSE").line("1").line("2").enter().type("n");
    s.start();
    EXPECT_EQ(s.account("ASSETS"), assetBytes("HOUSE", 1, 2));
}

// A deleted record is overwritten, not cut out, so the records after it keep their numbers. With
// 63 bytes to a record, record 3 starts at offset 2 * 63 = 126, and the file stays 5 * 63 = 315
// bytes long. A later change to record 3 uses the same place again.
TEST(NetWorthMenu, DeletingBlanksTheRecordInPlaceAndAChangeFillsItAgain) {
    NetWorthScenario s;
    s.putInAccount("ASSETS", assets(5));
    s.keys.type("5").line("3");
    s.start();
    EXPECT_TRUE(s.shows(2, 1, " RN"));
    EXPECT_TRUE(s.shows(2, 24, "ASSET"));
    EXPECT_TRUE(s.shows(2, 55, "COST-MARKET"));
    EXPECT_TRUE(s.shows(2, 68, "MARKET VALUE"));
    // The widths add up to the whole row: 3 + 2 + 43 + 5 + 12 + 2 + 12 + 1 = 80. The two amount
    // rules cover columns 54 to 65 and 68 to 79.
    EXPECT_EQ(s.text(3, 1, 80), std::string(3, '\xCD') + "  " + std::string(43, '\xCD') + "     " +
                                    std::string(12, '\xCD') + "  " + std::string(12, '\xCD') + " ");
    EXPECT_TRUE(s.shows(4, 1, " 3   ITEM 3"));
    // Amounts are right-aligned under their rules: this text starts in column 53 and its last
    // digit falls in column 65; the market value below ends in column 79.
    EXPECT_TRUE(s.shows(4, 53, "        10.00 "));
    EXPECT_TRUE(s.shows(4, 67, "        20.00"));
    EXPECT_TRUE(s.shows(6, 1, "TO DELETE THE RECORD PRESS 1: OTHERWISE PRESS ENTER? "));
    s.keys.line("1");
    s.run();
    EXPECT_TRUE(s.shows(5, 10, "THE RECORD IS DELETED."));
    EXPECT_TRUE(s.shows(10, 10, "DO YOU HAVE MORE DELETIONS, Y OR N?"));
    std::string expected = assets(5);
    expected.replace(2 * 63, 63, assetBytes(" ", 0, 0));
    EXPECT_EQ(s.account("ASSETS"), expected);

    // An empty answer to the delete question keeps record 4, as the comparison of the whole file
    // at the end confirms.
    s.keys.type("y").line("4").line("");
    s.run();
    EXPECT_TRUE(s.shows(5, 10, "THE RECORD WAS NOT DELETED."));
    s.keys.type("n").type("4").line("3");
    s.run();
    // The blanked record still exists under its number, with nothing after the 3, and can be
    // picked for a change.
    EXPECT_TRUE(s.shows(4, 1, " 3 "));
    EXPECT_TRUE(s.shows(9, 7, "WHAT IS THE PERSONAL ASSET ITEM? "));
    s.keys.line("PIANO").line("3000").line("2500").enter();
    s.run();
    EXPECT_TRUE(s.shows(10, 10, "DO YOU HAVE MORE CHANGES, Y OR N?"));
    s.keys.type("N");
    s.run();
    expected.replace(2 * 63, 63, assetBytes("PIANO", 3000, 2500));
    EXPECT_EQ(s.account("ASSETS"), expected);
}

TEST(NetWorthMenu, ALiabilityIsShownWithItsOwnHeading) {
    NetWorthScenario s;
    s.putInAccount("LIABIL", liabilityBytes("MORTGAGE", 60000) + liabilityBytes("CARD", 1234567.5f));
    s.keys.type("8").line("2");
    s.start();
    EXPECT_EQ(s.text(2, 1, 80),
              "RN            LIABILITY ITEM" + std::string(29, ' ') + "LIABILITY" + std::string(14, ' '));
    EXPECT_EQ(s.text(3, 1, 80), std::string(3, '\xCD') + "  " + std::string(38, '\xCD') +
                                    std::string(12, ' ') + std::string(12, '\xCD') + std::string(13, ' '));
    EXPECT_TRUE(s.shows(4, 1, " 2   CARD"));
    // The amount gets thousands commas and two decimals, and ends in column 66 like the heading
    // above it. 1234567.5 is exact as a float, so no rounding blurs the cents.
    EXPECT_TRUE(s.shows(4, 54, " 1,234,567.50"));
}

TEST(NetWorthMenu, ARecordNumberOutsideTheFileIsNoRecord) {
    // The file holds records 1 to 5. 5.5 must not be cut down to 5, which exists, and 1e30 fits no
    // 64-bit integer, so its range has to be settled before any conversion.
    for (const char* typed : {"0", "6", "-1", "1e30", "5.5", "0.4"}) {
        NetWorthScenario s;
        s.putInAccount("ASSETS", assets(5));
        s.keys.type("4").line(typed);
        s.start();
        EXPECT_TRUE(s.showedDuringPause(1, 1, "RECORD DOES NOT EXIST")) << typed;
        EXPECT_TRUE(s.onNetWorthMenu()) << typed;
        EXPECT_EQ(s.account("ASSETS"), assets(5));
    }
    NetWorthScenario s;
    s.putInAccount("ASSETS", assets(5));
    // Choice 9 looks in the liability file, so the five assets do not count.
    s.keys.type("9").line("4.6");
    s.start();
    EXPECT_TRUE(s.showedDuringPause(1, 1, "RECORD DOES NOT EXIST")) << "no liability file, no record";
}

TEST(NetWorthMenu, F1InADialogueStartsTheMenuAfreshAndKeepsWhatWasWritten) {
    NetWorthScenario s;
    // HOUSE is complete before F1 is pressed at the second item question. The CAR typed afterwards
    // is neither stored nor moves the bar.
    s.keys.type("2").line("HOUSE").line("1").line("2").enter().type("y").fkey(1).line("CAR");
    s.start();
    EXPECT_TRUE(s.onNetWorthMenu());
    EXPECT_EQ(s.at(5, 15).bg, 3) << "afresh: the bar on 0";
    EXPECT_EQ(s.account("ASSETS"), assetBytes("HOUSE", 1, 2));
}

}  // namespace
}  // namespace quorbit
