/*
 * Plays scripted keys into the supplementary menu and compares the screen and the files on the
 * drive with what a user should get. Keys wait in a queue; runFrom starts the program and returns
 * once it wants a key that is not there, and run carries the same program on after more keys are
 * queued. Screen, files and the program's position therefore last through a whole test, and a
 * missing Enter would shift the keys that follow it. Checks between two runs prove when something
 * is written, not only that it is.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "accounts/data/account_store.h"
#include "history/data/price_history_file.h"
#include "platform/drive_root.h"
#include "prices/data/ticker_register.h"
#include "tests/support/scenario.h"
#include "tools/supplementary_menu.h"
#include "utilities/data/master_password.h"
#include "utilities/data/settings_file.h"

namespace quorbit::testing {
namespace {

// The title at row 5, column 29 is the sign that a tool has ended and the program is back at its
// menu.
bool onSupplementaryMenu(const Scenario& s) { return s.shows(5, 29, "SUPPLEMENTARY PROGRAMS"); }

TEST(SupplementaryMenu, SettingsAreChangedOnTheScreenAndWrittenOnlyWhenSaved) {
    Scenario s;
    // The two digits land at offsets 0 and 2 of SETIT: the colour flag, then the date style, where
    // 2 is day/month/year.
    s.writeSettings('1', '1');
    // Colour off, date style on to day/month/year, a printer command, and a
    // master password typed twice out of sight.
    s.keys.type("1").type("1").type("2").type("5").line("|lp -o raw").type("6");
    s.keys.type("SECRET").enter().type("SECRET").enter();
    s.runFrom(supplementaryMenu);
    EXPECT_TRUE(s.shows(8, 17, "COLOUR GRAPHICS ...... NO")) << s.screen.rowText(10);
    EXPECT_TRUE(s.shows(9, 17, "DATE STYLE ........... DAY/MONTH/YEAR"));
    EXPECT_TRUE(s.shows(12, 17, "PRINTER .............. |lp -o raw"));
    EXPECT_TRUE(s.shows(13, 17, "MASTER PASSWORD ...... SET"));
    // Three characters cover both flags with the blank between them. The screen already shows the
    // new values here, so the edits are held in memory until S.
    EXPECT_EQ(s.readFile("FOLIO/SETIT").substr(0, 3), std::string("1 1")) << "nothing written before S";
    EXPECT_FALSE(s.fileExists("FOLIO/PRINTER"));
    EXPECT_FALSE(s.fileExists("FOLIO/MASTERPW"));

    s.keys.type("S");
    s.run();
    EXPECT_TRUE(s.shows(12, 5, "DATES ALREADY ENTERED STAY IN THE STYLE THEY WERE TYPED IN."));
    // S leaves the notice about dates standing, and the menu returns only after this Enter.
    s.keys.enter();
    s.run();
    EXPECT_TRUE(onSupplementaryMenu(s));
    EXPECT_EQ(s.readFile("FOLIO/SETIT").substr(0, 3), std::string("0 2"));
    // The settings file keeps its full 128 bytes although only two flags in it changed.
    EXPECT_EQ(s.readFile("FOLIO/SETIT").size(), 128u);
    // The command is stored with a line end, which chosenPrinterDestination takes off again when
    // it reads the file.
    EXPECT_EQ(s.readFile("FOLIO/PRINTER"), "|lp -o raw\n");
    EXPECT_EQ(chosenPrinterDestination(s.root_.string()), "|lp -o raw");
    // The password must not be readable in its file. The next check uses lower case on purpose, as
    // matching ignores the case.
    EXPECT_EQ(s.readFile("FOLIO/MASTERPW").find("SECRET"), std::string::npos);
    EXPECT_TRUE(matchesMasterPassword(s.drive, "secret"));

    // Back in the settings: the password cleared, the destination back to
    // the default, and leaving without saving keeps what is written.
    s.keys.type("1").type("6").enter().type("5").enter().type("S").enter();
    // A bare Enter clears the password and is not asked for twice: the 5 after it is already the
    // next choice of the settings menu.
    s.run();
    EXPECT_FALSE(matchesMasterPassword(s.drive, "SECRET"));
    // The default destination is expressed by having no PRINTER file, so saving has to remove the
    // old one.
    EXPECT_FALSE(s.fileExists("FOLIO/PRINTER"));
    s.keys.type("1").type("1").type("M");
    s.run();
    // The second 1 switched colour back on, but M drops that edit, so the 0 of the earlier save
    // remains.
    EXPECT_EQ(s.readFile("FOLIO/SETIT").substr(0, 1), "0");

    s.keys.type("R");
    s.run();
    EXPECT_TRUE(s.programEnded());
    EXPECT_TRUE(s.process.left());
    EXPECT_EQ(s.process.status(), 0);
}

TEST(SupplementaryMenu, TwoPasswordsThatDifferChangeNothing) {
    Scenario s;
    s.writeSettings('1', '1');
    s.keys.type("1").type("6").type("ONE").enter().type("TWO").enter();
    s.runFrom(supplementaryMenu);
    EXPECT_TRUE(s.shows(23, 5, "THE TWO DID NOT MATCH - NOTHING CHANGED"));
    // Enter dismisses the refusal and S then saves. The missing file shows that neither of the two
    // entries was kept as a pending change.
    s.keys.enter().type("S").enter();
    s.run();
    EXPECT_FALSE(s.fileExists("FOLIO/MASTERPW"));
}

TEST(SupplementaryMenu, PricesAreImportedOnlyAfterTheConfirmation) {
    Scenario s;
    s.writeFile("FOLIO/TIK", encodeTickerRecord("ACME", "ACME STEEL", 1));
    s.writeFile("prices.csv", "ticker,price\nACME,12.5\nNEW,3\nACME,4\nBAD,abc\n");
    const std::string csv = s.hostPath("prices.csv").string();
    s.keys.type("3").line(csv);
    s.runFrom(supplementaryMenu);
    EXPECT_TRUE(s.shows(5, 3, "1 PRICED, 1 ADDED, 2 REFUSED (A HEADER LINE SKIPPED)"));
    EXPECT_TRUE(s.shows(6, 3, "LINE 4: THE TICKER WAS ON LINE 2 ALREADY"));
    EXPECT_TRUE(s.shows(7, 3, "LINE 5: THE PRICE IS NOT A NUMBER"));
    // Declining must leave the register byte for byte as it was, although the summary has already
    // been worked out.
    s.keys.type("N");
    s.run();
    EXPECT_EQ(s.readFile("FOLIO/TIK"), encodeTickerRecord("ACME", "ACME STEEL", 1));

    s.keys.type("3").line(csv).type("Y").enter();
    s.run();
    // ACME keeps its place and name and takes 12.5 from its first line, not 4 from the refused
    // repeat. NEW is appended with an empty name.
    EXPECT_EQ(s.readFile("FOLIO/TIK"),
              encodeTickerRecord("ACME", "ACME STEEL", 12.5f) + encodeTickerRecord("NEW", "", 3));
    EXPECT_TRUE(onSupplementaryMenu(s));
}

TEST(SupplementaryMenu, AHistoryDownloadWithoutATickerColumnAsksForItsTicker) {
    Scenario s;
    s.clock.setToday({2024, 2, 1});
    // Open is 1 in both rows, so a price taken from the wrong column would show up at once.
    s.writeFile("ibm.csv", "Date,Open,Close\n2024-01-30,1,140\n2024-01-31,1,141.25\n");
    s.keys.type("3").line(s.hostPath("ibm.csv").string()).line("ibm");
    s.runFrom(supplementaryMenu);
    // The newest row, 141.25, becomes the price of the added ticker, and the row of the day before
    // counts as older. Both go into the history, hence two entries below.
    EXPECT_TRUE(s.shows(5, 3, "0 PRICED, 1 ADDED, 0 REFUSED, 1 OLDER (A HEADER LINE SKIPPED)"))
        << s.screen.rowText(5);
    s.keys.type("Y").enter();
    s.run();
    EXPECT_EQ(s.readFile("FOLIO/TIK"), encodeTickerRecord("IBM", "", 141.25f));
    EXPECT_EQ(readPriceHistory(s.hostDrive).size(), 2u);
}

TEST(SupplementaryMenu, AnOldHistoryDownloadFillsTheHistoryAloneWhenTodaysPriceIsThere) {
    Scenario s;
    s.clock.setToday({2024, 2, 1});
    s.hostDrive.changeDirectory("\\FOLIO");
    TickerRegister(s.hostDrive).add("IBM", "");
    // This price carries the same date as the clock, so both rows of the download are older than
    // it and neither may replace it.
    setRegisterPriceAndRecord(s.hostDrive, 1, "IBM", 150, {2024, 2, 1});
    s.writeFile("ibm.csv", "Date,Open,Close\n2024-01-30,1,140\n2024-01-31,1,141.25\n");
    s.keys.type("3").line(s.hostPath("ibm.csv").string()).line("ibm");
    s.runFrom(supplementaryMenu);
    EXPECT_TRUE(s.shows(5, 3, "0 PRICED, 0 ADDED, 0 REFUSED, 2 OLDER (A HEADER LINE SKIPPED)"))
        << s.screen.rowText(5);
    s.keys.type("Y");
    s.run();
    EXPECT_TRUE(s.shows(23, 5, "THE HISTORY IS WRITTEN")) << s.screen.rowText(23);
    EXPECT_EQ(s.readFile("FOLIO/TIK"), encodeTickerRecord("IBM", "", 150));
    // One entry from the price recorded above and two from the download.
    EXPECT_EQ(readPriceHistory(s.hostDrive).size(), 3u);
}

TEST(SupplementaryMenu, TheTutorialAndTheCheckRunFromTheMenu) {
    Scenario s;
    s.writeSettings('1', '1');
    s.keys.type("5").type("Y");
    s.runFrom(supplementaryMenu);
    EXPECT_TRUE(s.shows(11, 5, "THE TUTORIAL ACCOUNT IS INSTALLED AS ACCOUNT 1."));
    // The first run stops at the installation notice, when the account's directory exists and the
    // check has not started, so the leftover can be planted in between.
    s.writeFile("FOLIO/ACNT1/TEMPFILE", "left over");
    s.keys.enter().type("4");
    s.run();
    EXPECT_TRUE(
        s.shows(5, 3, "C:\\FOLIO\\ACNT1\\TEMPFILE: a work file left behind by an interrupted rewrite"))
        << s.screen.rowText(5);
    // The same finding goes into a report file as well as onto the screen.
    EXPECT_NE(s.readFile("FOLIO/CHECK.TXT").find("1 problem found, 1 of them repairable."),
              std::string::npos);
    s.keys.enter();
    s.run();
    EXPECT_TRUE(s.shows(7, 3, "THE WORK FILE IS NOT NEEDED: THE FILE IT WAS MADE FOR IS WHOLE."))
        << s.screen.dump();
    s.keys.type("Y");
    s.run();
    EXPECT_TRUE(s.shows(14, 5, "REPAIRED.")) << s.screen.rowText(14);
    // The repair deletes the work file outright: neither the file nor a .BAK copy of it stays
    // behind.
    EXPECT_FALSE(s.fileExists("FOLIO/ACNT1/TEMPFILE.BAK"));
    EXPECT_FALSE(s.fileExists("FOLIO/ACNT1/TEMPFILE"));
}

}  // namespace
}  // namespace quorbit::testing

namespace quorbit::testing {
namespace {

TEST(SupplementaryMenu, AnAccountIsExportedAndAFailureSaysNothingWasWritten) {
    Scenario s;
    s.writeSettings('1', '1');
    s.keys.type("5").type("Y").enter();  // the tutorial account, to have one
    // A plain file, used further down as if it were a directory, so that the export cannot create
    // its target beneath it.
    s.writeFile("in-the-way", "a file");
    const std::string target = s.hostPath("export").string();
    s.keys.type("2").line("1").line(target);
    s.runFrom(supplementaryMenu);
    EXPECT_TRUE(s.shows(14, 3, "6 FILES WRITTEN FOR THE ACCOUNT TUTORIAL.")) << s.screen.rowText(14);
    EXPECT_TRUE(s.fileExists("export/JOURNAL.TXT"));
    EXPECT_TRUE(s.fileExists("export/P1.CSV"));

    s.keys.enter().type("2").line("1").line(s.hostPath("in-the-way/export").string());
    s.run();
    EXPECT_TRUE(s.shows(23, 5, "NOTHING EXPORTED: ")) << s.screen.rowText(23);
    // Account 7 is looked up only after the directory has been typed, while 1e30 below is refused
    // straight after the account question, so no directory is queued for it.
    s.keys.enter().type("2").line("7").line(target);
    s.run();
    EXPECT_TRUE(s.shows(23, 5, "THERE IS NO ACCOUNT 7"));
    s.keys.enter().type("2").line("1e30");
    s.run();
    EXPECT_TRUE(s.shows(23, 5, "NO ACCOUNT HAS THAT NUMBER"));
}

// The export opens the account as the account list does: its own password
// or the master password, typed out of sight; anything else writes nothing.
TEST(SupplementaryMenu, TheExportAsksForTheAccountsPassword) {
    Scenario s;
    s.writeSettings('1', '1');
    s.keys.type("5").type("Y").enter();
    s.runFrom(supplementaryMenu);
    // Both passwords are written behind the running program, after the installation. The next
    // export has to read them from the files.
    AccountStore(s.hostDrive).writePassword(1, "SECRET");
    writeMasterPasswordFile(s.hostDrive, "MASTER");
    const std::string target = s.hostPath("export").string();
    const struct {
        const char* typed;
        const char* row23;  // the message, empty when the files are written
    } cases[] = {{"WRONG", "ILLEGAL PASSWORD - NOTHING EXPORTED"},
                 {"", "ILLEGAL PASSWORD - NOTHING EXPORTED"},
                 {"secret", ""},
                 {"MASTER", ""}};
    for (const auto& c : cases) {
        // Without this, the files of one accepted password would make the check of a later case
        // meaningless.
        std::filesystem::remove_all(s.hostPath("export"));
        s.keys.type("2").line("1").line(c.typed);
        s.run();
        // One asterisk stands for each typed character, so WRONG shows five and the empty entry
        // none.
        EXPECT_TRUE(s.shows(10, 5, "PASSWORD OF THE ACCOUNT? " + std::string(std::strlen(c.typed), '*')))
            << s.screen.rowText(10);
        // A refusal comes before the directory question, so the target is typed only in the other
        // branch; here it would be taken as menu keys.
        if (*c.row23) {
            EXPECT_TRUE(s.shows(23, 5, c.row23)) << c.typed << ": " << s.screen.rowText(23);
            EXPECT_FALSE(s.fileExists("export")) << c.typed;
        } else {
            s.keys.line(target);
            s.run();
            EXPECT_TRUE(s.fileExists("export/JOURNAL.TXT")) << c.typed;
        }
        // Queued for the next round, where it dismisses the message or the summary before 2 is
        // pressed.
        s.keys.enter();
    }
}

TEST(SupplementaryMenu, APrinterCodeOutsideSixteenBitsIsAskedAgain) {
    Scenario s;
    s.writeSettings('1', '1');
    // 70000 is above 65535. After the Enter the question itself returns, so 300 is typed without
    // choosing 3 again.
    s.keys.type("1").type("3").line("70000").enter().line("300").type("S").enter();
    s.runFrom(supplementaryMenu);
    EXPECT_EQ(decodeSettings(s.readFile("FOLIO/SETIT")).printerCode1, 300);
}

}  // namespace
}  // namespace quorbit::testing

namespace quorbit::testing {
namespace {

TEST(SupplementaryMenu, TheQuoteSourceIsChosenInTheSettings) {
    Scenario s;
    s.writeSettings('1', '1');
    // The address does contain {TICKER}, so it is the ftp scheme alone that gets it refused.
    s.keys.type("1").type("7").line("ftp://x/{TICKER}");
    s.runFrom(supplementaryMenu);
    EXPECT_TRUE(s.shows(23, 5, "AN HTTP OR HTTPS ADDRESS WITH {TICKER} IN IT, PLEASE - NOTHING CHANGED"))
        << s.screen.rowText(23);
    // Unlike the printer code, a refused address drops back to the settings, and 7 has to be
    // pressed again.
    s.keys.enter()
        .type("7")
        .line("https://q.example/{TICKER}.json")
        .type("8")
        .type("9")
        .line("last")
        .line("");
    s.keys.type("0").line("3");
    s.run();
    EXPECT_TRUE(s.shows(14, 17, "QUOTE SOURCE ......... https://q.example"));
    EXPECT_TRUE(s.shows(15, 17, "QUOTE FORMAT ......... JSON"));
    // An empty date field is shown as its default name, date, but is written to the file as an
    // empty value.
    EXPECT_TRUE(s.shows(16, 17, "QUOTE FIELDS ......... last/date"));
    EXPECT_TRUE(s.shows(17, 17, "STALE AFTER DAYS ..... 3"));
    EXPECT_FALSE(s.fileExists("FOLIO/QUOTES")) << "nothing written before S";
    s.keys.type("S").enter();
    s.run();
    EXPECT_EQ(s.readFile("FOLIO/QUOTES"),
              "template=https://q.example/"
              "{TICKER}.json\nformat=json\nprice=last\ndate=\nstale-days=3\nat-once=4\n");
}

TEST(SupplementaryMenu, ADiskThatFailsWhileSavingShowsTheErrorAndKeepsTheSettings) {
    Scenario s;
    s.writeSettings('1', '1');
    s.keys.type("1").type("1");
    s.runFrom(supplementaryMenu);
    const std::string before = s.readFile("FOLIO/SETIT");
    // Armed only now, when the settings are loaded and changed, so that the failure hits the save
    // and not the start of the program.
    s.drive.failAt(1, true);
    s.keys.type("S");
    s.run();
    s.drive.failAt(0);
    // The error stands only during a timed pause and no Enter is queued, so it has to be looked up
    // in what was shown then.
    EXPECT_TRUE(s.showedDuringPause(1, 1, "UNKNOWN ERROR"));
    EXPECT_TRUE(onSupplementaryMenu(s));
    // The colour change was pending when S failed, and none of it may have reached the file.
    EXPECT_EQ(s.readFile("FOLIO/SETIT"), before);
}

}  // namespace
}  // namespace quorbit::testing
