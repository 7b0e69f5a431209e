/*
 * Types answers into enterDate and checks the date handed back, the hint rows, the bell, the
 * window and the echo on transaction screens. runDateEntry sets the mode and the investment type
 * in the app state, from which enterDate takes its layout. After a refused answer the entry is
 * still waiting, so those tests queue another answer and call run again. The last test reads
 * settings files directly, since the date style that selects the hint's sample comes from there.
 */
#include "utilities/date_entry.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/app.h"
#include "tests/support/scenario.h"
#include "utilities/data/settings_file.h"

namespace quorbit {
namespace {

using testing::Scenario;
using namespace std::string_literals;

// This title has 34 characters and a sample such as "25/09/93  or 250993 " has 20, together the 54
// columns of the separator line under it.
constexpr std::string_view HintTitle = " DATE ENTRY FORMAT MAY BE EITHER  ";
constexpr std::string_view HintSeparators = "           (Separators can be / or . or - )           ";

// Runs the date entry on a screen in the given mode for an investment of
// the given type; the date it leaves goes to `date`.
void runDateEntry(Scenario& s, std::string& date, float modeCode = 0, std::string typeDigit = "2") {
    // The date is captured by reference and may be filled only by a later run, after this function
    // has returned, so the caller's string must still exist then. The other two are copied because
    // they are locals here.
    s.runScreen([&date, modeCode, typeDigit](App& app) {
        app.state.modeCode = modeCode;
        app.state.investmentTypeDigit = typeDigit;
        enterDate(app, date);
    });
}

// True only if every cell of the stretch has both colours; it stops at the first that differs.
bool inColours(const Scenario& s, int row, int column, int length, int fg, int bg) {
    for (int c = column; c < column + length; ++c)
        if (s.at(row, c).fg != fg || s.at(row, c).bg != bg) return false;
    return true;
}

TEST(EnterDate, ShowsTheFormatsOfTheInstalledStyleAndAsksForTheDate) {
    Scenario s;
    // Style 2 puts the day first, so 250993 is taken as 25/09/93. The same digits would have no
    // valid month in style 1.
    s.writeSettings('0', '2');
    s.keys.line("250993");
    std::string date;
    runDateEntry(s, date);

    EXPECT_EQ(date, "25/09/93");
    EXPECT_TRUE(s.shows(23, 15, std::string(HintTitle) + "25/09/93  or 250993 "));
    EXPECT_TRUE(s.shows(24, 15, HintSeparators));
    EXPECT_TRUE(inColours(s, 23, 15, 54, 15, 3));
    EXPECT_TRUE(inColours(s, 24, 15, 54, 15, 3));
    EXPECT_TRUE(s.shows(25, 1, std::string(80, ' ')));
    EXPECT_TRUE(inColours(s, 25, 1, 80, 14, 9));
    EXPECT_TRUE(s.shows(10, 25, "ENTER THE DATE 250993"));
    EXPECT_EQ(s.screen.bellCount(), 0u);
}

TEST(EnterDate, WithoutASettingsFileTheHintHasNoSampleAndDatesAreStillTaken) {
    Scenario s;
    // Typed separators are kept as they are; slashes are put in only when the date comes as six
    // bare digits.
    s.keys.line("09.25.93");
    std::string date;
    runDateEntry(s, date);

    EXPECT_EQ(date, "09.25.93");
    EXPECT_TRUE(s.shows(23, 15, HintTitle));
    // Nothing was written after the title.
    const int after = 15 + static_cast<int>(HintTitle.size());
    // The title ends at column 48, so the sample would start at 49. Its 20 columns must be blank
    // and also without the hint's background, because a painted blank would pass the text check.
    EXPECT_TRUE(s.shows(23, after, std::string(20, ' ')));
    EXPECT_NE(s.at(23, after).bg, 3);
}

TEST(EnterDate, ARejectedDateRingsTheBellAndAsksOnAFreshScreen) {
    Scenario s;
    s.writeSettings('0', '1');
    // The month has one digit only, and that is enough for a refusal.
    s.keys.line("9/25/93");
    std::string date;
    runDateEntry(s, date);
    EXPECT_EQ(s.screen.bellCount(), 1u);
    EXPECT_TRUE(s.shows(10, 25, "ENTER THE DATE      "));  // cleared, asking again
    EXPECT_TRUE(s.shows(23, 15, std::string(HintTitle) + "09/25/93  or 092593 "));
    EXPECT_TRUE(s.shows(25, 1, std::string(80, ' ')));

    // The four-digit year is refused as well, which makes the second bell; the six digits then end
    // the entry.
    s.keys.line("09/25/1993").line("092593");
    s.run();
    EXPECT_EQ(s.screen.bellCount(), 2u);
    EXPECT_EQ(date, "09/25/93");
}

TEST(EnterDate, TransactionScreensAskAtTheirPromptLineAndEchoTheDateInItsField) {
    struct Case {
        float mode;
        const char* typeDigit;
        int row;
        int column;
    };
    // Mode 4 echoes on row 7 and the other modes here on row 6. Types 1 and 3 put the date at
    // column 20, types 0 and 2 at column 16.
    const Case cases[] = {
        {4, "3", 7, 20}, {4, "0", 7, 16}, {2, "1", 6, 20}, {3, "2", 6, 16}, {23, "3", 6, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " type " << c.typeDigit);
        Scenario s;
        s.writeSettings('0', '1');
        // Both rows are filled with marker letters so that any blanking or overwriting shows. The
        // first 80 characters fill row 6 and the second write goes on in row 7.
        s.screen.locate(6, 1);
        s.screen.write(std::string(80, 'R'));  // the rule line
        s.screen.write(std::string(80, 'L'));  // the record line
        s.keys.line("092593");
        std::string date;
        runDateEntry(s, date, c.mode, c.typeDigit);

        EXPECT_EQ(date, "09/25/93");
        EXPECT_TRUE(s.shows(10, 10, "ENTER THE TRANSACTION DATE 092593"));
        EXPECT_TRUE(s.shows(c.row, c.column, "09/25/93"));
        // The entry line is blanked from column 18 to the end of its row,
        // and nothing beyond it.
        const std::string row6 = s.screen.rowText(6);
        const std::string row7 = s.screen.rowText(7);
        // Checks the columns before both the blanking and the date: 15 of them when the date
        // starts at column 16, otherwise 16.
        EXPECT_EQ(row6.substr(0, std::min(c.column, 17) - 1), std::string(std::min(c.column, 17) - 1, 'R'));
        if (c.row == 7) {
            EXPECT_EQ(row6.substr(17), std::string(63, ' '));
            // The 8 characters of the date are cut out of row 7; the remaining 72 must be
            // untouched.
            EXPECT_EQ(row7.substr(0, c.column - 1) + row7.substr(c.column + 7), std::string(72, 'L'));
        } else {
            // For a date at column 16 the rest starts at column 24 and has 57 blanks.
            EXPECT_EQ(row6.substr(c.column + 7), std::string(80 - c.column - 7, ' '));
            EXPECT_EQ(row7, std::string(80, 'L'));
        }
        // A finished entry gives back the whole screen as the window.
        EXPECT_EQ(s.screen.windowTop(), 1);
        EXPECT_EQ(s.screen.windowBottom(), 25);
    }
}

TEST(EnterDate, ATransactionDateOfAnUnknownInvestmentTypeIsNotEchoed) {
    Scenario s;
    s.keys.line("092593");
    std::string date;
    // With no type digit there is no column for the echo, yet the date is still returned.
    runDateEntry(s, date, 3, "");
    EXPECT_EQ(date, "09/25/93");
    EXPECT_TRUE(s.shows(6, 1, std::string(80, ' ')));
}

TEST(EnterDate, ARejectedTransactionDateKeepsTheHintAndAsksOnlyBelowTheTable) {
    Scenario s;
    s.writeSettings('0', '3');
    s.keys.line("93 09 2");
    std::string date;
    runDateEntry(s, date, 3, "2");

    EXPECT_EQ(s.screen.bellCount(), 1u);
    // While the question is open the window covers rows 9 to 24, so clearing for a new try cannot
    // touch the table above it.
    EXPECT_EQ(s.screen.windowTop(), 9);
    EXPECT_EQ(s.screen.windowBottom(), 24);
    EXPECT_TRUE(s.shows(10, 10, "ENTER THE TRANSACTION DATE " + std::string(42, ' ')));
    EXPECT_TRUE(s.shows(23, 15, std::string(HintTitle) + "93/09/25  or 930925 "));

    s.keys.line("93-09-25");
    s.run();
    EXPECT_EQ(date, "93-09-25");
    EXPECT_TRUE(s.shows(6, 16, "93-09-25"));
    EXPECT_EQ(s.screen.windowTop(), 1);
    EXPECT_EQ(s.screen.bellCount(), 1u);
}

// An answer that fills the row to its last typable column leaves nothing of
// itself behind when it is asked again.
TEST(EnterDate, ARejectedDateAsLongAsTheRowLeavesNoTrace) {
    Scenario s;
    s.writeSettings('0', '1');
    s.keys.line(std::string(60, '9'));
    std::string date;
    runDateEntry(s, date, 3, "2");
    // The prompt takes 27 columns from column 10, so the answer starts at 37 and has 43 places up
    // to column 79. The other 17 keys ring once each and the refusal once more, 18 in all.
    EXPECT_EQ(s.screen.bellCount(), 60u - 43u + 1u) << "the entry stopped at column 79, then the refusal";
    EXPECT_TRUE(s.shows(10, 10, "ENTER THE TRANSACTION DATE " + std::string(44, ' ')));
    EXPECT_EQ(s.text(10, 79, 2), "  ");
}

TEST(EnterDate, FunctionKeysOfTheCallingScreenStayActive) {
    Scenario s;
    int popUps = 0;
    s.app.hotKeys.arm(7, HotKeyAction::popUp([&](App&) { ++popUps; }));
    // The pop-up comes in the middle of the number, and the digits on both sides of it must still
    // join to 092593.
    s.keys.type("09").fkey(7).type("2593").enter();
    std::string date;
    runDateEntry(s, date);
    EXPECT_EQ(popUps, 1);
    EXPECT_EQ(date, "09/25/93");

    Scenario escaping;
    bool escaped = false;
    escaping.app.hotKeys.arm(1, HotKeyAction::escape([&](App&) { escaped = true; }));
    escaping.keys.type("0925").fkey(1).enter();
    std::string untouched = "unchanged";
    runDateEntry(escaping, untouched, 4, "0");
    EXPECT_TRUE(escaping.transferred());
    // Escaping leaves the caller's date alone, and the silent bell shows that the half-typed 0925
    // was not judged as a date.
    EXPECT_EQ(untouched, "unchanged");
    EXPECT_EQ(escaping.screen.bellCount(), 0u);
}

TEST(EnterDate, ReturnsToTheAccountDirectoryAfterReadingTheSettings) {
    Scenario s;
    std::filesystem::create_directory(s.hostPath("FOLIO/ACNT1"));
    s.keys.line("092593");
    std::string date;
    s.runScreen([&](App& app) {
        // The settings are read from FOLIO, not from the account directory made current here, so
        // the entry has to find its way back.
        app.drive().changeDirectory("\\FOLIO\\ACNT1");
        app.state.accountDirectoryName = "ACNT1";
        enterDate(app, date);
    });
    EXPECT_EQ(date, "09/25/93");
    EXPECT_EQ(s.drive.currentDirectory(), "C:\\FOLIO\\ACNT1");
}

TEST(ReadSettings, TakesTheFieldsOfRecordOneAtTheirPlaces) {
    struct Case {
        std::string bytes;
        char colourFlag, dateStyle;
        int printerCode1, printerCode2;
    };
    // In the first case the bytes 2C 01 are read low byte first as 300, and FE FF as the signed
    // value -2. The 9 leading bytes and 119 fillers make one record of 128. In the second the
    // literal is split because \x00 followed by 3 would be read as one escape, and the s suffix
    // keeps the zero byte in the string.
    const Case cases[] = {
        // The spare byte and the third byte of each printer code are not
        // read; neither is a second record.
        {"1x2\x2C\x01\x77\xFE\xFF\x55"s + std::string(119, '9') + std::string(128, '3'), '1', '2', 300, -2},
        {"0\x00"
         "3\x2C"s,
         '0', '3', 44, 0},  // a short file reads as padded with zero bytes
        {"", '\0', '\0', 0, 0},
    };
    for (const Case& c : cases) {
        Scenario s;
        s.writeFile("FOLIO/SETIT", c.bytes);
        const Settings settings = readSettings(s.drive);
        EXPECT_EQ(settings.colourFlag, c.colourFlag) << c.bytes.size();
        EXPECT_EQ(settings.colourGraphics(), c.colourFlag == '1');
        EXPECT_EQ(settings.dateStyle, c.dateStyle);
        EXPECT_EQ(settings.printerCode1, c.printerCode1);
        EXPECT_EQ(settings.printerCode2, c.printerCode2);
        EXPECT_EQ(s.readFile("FOLIO/SETIT"), c.bytes) << "only read";
    }

    Scenario missing;
    const Settings none = readSettings(missing.drive);
    EXPECT_EQ(none.dateStyle, '\0');
    EXPECT_EQ(none.printerCode1, 0);
    EXPECT_TRUE(missing.fileExists("FOLIO/SETIT")) << "the opening makes it";
    EXPECT_EQ(missing.readFile("FOLIO/SETIT"), "");
    EXPECT_EQ(missing.drive.currentDirectory(), "C:\\") << "the caller's directory is current again";
}

}  // namespace
}  // namespace quorbit
