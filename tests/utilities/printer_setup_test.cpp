/*
 * Checks what the printer set-up, the paper advance and the line printing send to the printer, and
 * which screen the user is left on. The settings file is written first, the keys are queued, and
 * the routine then runs inside the shell loop. When the queued keys run out the run stops, so a
 * test that types too few keys sees the screen at its waiting prompt. The printer's bytes, the
 * paused screens and the final screen are compared afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/doubles/scripted_keyboard.h"
#include "platform/printer.h"
#include "shell/app.h"
#include "shell/console.h"
#include "tests/utilities/investment_list_fixture.h"
#include "utilities/data/settings_file.h"
#include "utilities/printed_lines.h"
#include "utilities/printer_setup.h"

namespace quorbit {
namespace {

using testing::InvestmentScenario;

// A string of its own, because a hex escape takes in every hex digit after it: written in one
// literal with a following E, the escape would swallow that letter.
const std::string Esc(1, '\x1b');

void writeCodes(InvestmentScenario& t, int code1, int code2) {
    Settings settings;
    settings.colourFlag = '0';
    settings.dateStyle = '1';
    settings.printerCode1 = static_cast<std::int16_t>(code1);
    settings.printerCode2 = static_cast<std::int16_t>(code2);
    t.s.writeFile("FOLIO/SETIT", encodeSettings(settings));
}

// The set-up alone; then a mark on the screen and a wait, where the test
// looks.
void setUpThenStop(App& app) {
    printerSetUp(app);
    writeAt(app, 1, 1, "SET UP");
    waitForAnyKey(app);
}

TEST(PrinterSetUp, SendsTheInstalledCodes) {
    // Code 15 goes out as the byte 0x0f and 66 as the letter B, each after an escape. Without a
    // settings file both places hold a NUL, built by count because a literal would end at the
    // first one. With 300 a different set of sequences is sent, and the second code, 99, appears
    // nowhere in it.
    const struct {
        int code1, code2;
        bool withSettings;
        std::string bytes;
    } cases[] = {
        {0, 0, false, Esc + std::string(2, '\0') + Esc + "\n\r\n"},
        {15, 66, true, Esc + "\x0f" + "B" + Esc + "\n\r\n"},
        {300, 99, true,
         Esc + "E\r\n" + Esc + "&l4E\r\n" + Esc + "&k4S\r\n" + Esc + "&a9L\r\n" + Esc + "&a-4R\r\n"},
    };
    for (const auto& c : cases) {
        InvestmentScenario t;
        if (c.withSettings) writeCodes(t, c.code1, c.code2);
        // Answers the request to put the printer on line. No key is left for the wait in
        // setUpThenStop, so its mark is still on the screen when the test looks.
        t.s.keys.type(" ");
        t.start(setUpThenStop);
        EXPECT_EQ(t.s.printer.bytes(), c.bytes) << c.code1;
        EXPECT_TRUE(t.s.shows(1, 1, "SET UP"));
        EXPECT_EQ(t.s.drive.currentDirectory(), "C:\\FOLIO\\ACNT7");
    }
}

TEST(PrinterSetUp, AsksForThePrinterFirst) {
    InvestmentScenario t;
    t.start(setUpThenStop);
    EXPECT_TRUE(t.s.shows(8, 28, "PUT PRINTER ON LINE"));
    EXPECT_TRUE(t.s.shows(10, 25, "PRESS ANY KEY TO CONTINUE"));
    EXPECT_EQ(t.s.printer.bytes(), "");
}

TEST(PrinterSetUp, AFaultNamesTheReasonAndEndsAtTheIntroductoryMenu) {
    const struct {
        int code1;
        bool printerFault;
        int column;
        const char* message;
    } cases[] = {{0, true, 29, "PRINTER NOT ON LINE"}, {1000, false, 32, "UNKNOWN ERROR"}};
    // Either cause is enough alone: a faulty printer with code 0, or code 1000 with a working
    // printer. Both must end with no byte printed.
    for (const auto& c : cases) {
        InvestmentScenario t;
        writeCodes(t, c.code1, 0);
        t.s.printer.setFault(c.printerFault);
        t.s.keys.type(" ");
        t.start(setUpThenStop);
        EXPECT_TRUE(t.pausedShowing(10, c.column, c.message)) << c.message;
        EXPECT_TRUE(t.onIntroductoryMenu());
        EXPECT_EQ(t.s.printer.bytes(), "");
    }
}

// The real device: a printer file in a directory that does not exist.
TEST(PrinterSetUp, APrinterThatCannotBeOpenedIsNotOnLine) {
    InvestmentScenario t;
    const std::filesystem::path target = t.s.hostPath("NO-SUCH-DIRECTORY/LPT1");
    DevicePrinter device(target.string());
    ScriptedKeyboard keyboard;
    keyboard.type(" ");
    // This App shares the scenario's screen, clock, drive and process but has its own keyboard and
    // the real device. It runs outside the shell loop, so the Transfer that leaves the screen has
    // to be caught here.
    App app(Platform{t.s.screen, keyboard, t.s.clock, t.s.drive, device, t.s.process});
    app.state.accountDirectoryName = "ACNT7";
    bool leftForAHub = false;
    try {
        printerSetUp(app);
    } catch (const Transfer&) {
        leftForAHub = true;
    }
    EXPECT_TRUE(leftForAHub);
    EXPECT_TRUE(t.pausedShowing(10, 29, "PRINTER NOT ON LINE"));
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(AdvancePaper, FeedsTheRestOfTheSheetOnOneOnly) {
    const struct {
        int linesPrinted;
        const char* keys;
        std::size_t lineEnds;
    } cases[] = {{25, "1", 35}, {25, "2", 0}, {60, "1", 0}, {75, "1", 0}, {25, "31", 35}};
    // A sheet counts 60 lines: after 25 printed, key 1 feeds 60 - 25 = 35 line ends, and at 60 or
    // 75 nothing is left to feed. In "31" the 3 is refused and the 1 then accepted.
    for (const auto& c : cases) {
        InvestmentScenario t;
        t.s.keys.type(c.keys);
        const int lines = c.linesPrinted;
        t.start([lines](App& app) { advancePaper(app, lines); });
        std::string expected;
        for (std::size_t i = 0; i < c.lineEnds; ++i) expected += "\r\n";
        EXPECT_EQ(t.s.printer.bytes(), expected) << c.keys;
        // The job is ended even when no paper is fed.
        EXPECT_EQ(t.s.printer.jobsEnded(), 1);
        EXPECT_TRUE(t.onAccountMasterMenu()) << c.keys;
    }
}

TEST(AdvancePaper, AnyOtherKeyRingsAndAsksAgain) {
    InvestmentScenario t;
    t.s.keys.type("3");
    t.start([](App& app) { advancePaper(app, 25); });
    EXPECT_TRUE(t.s.shows(8, 25, "For laser printers press '2'"));
    EXPECT_TRUE(t.s.shows(10, 20, "TO ADVANCE CONTINUOUS PAPER -- PRESS 1"));
    EXPECT_TRUE(t.s.shows(11, 20, "FOR NO ADVANCEMENT OF PAPER -- PRESS 2"));
    EXPECT_TRUE(t.s.shows(12, 1, "ERROR"));
    EXPECT_EQ(t.s.screen.bellCount(), 1u);
    EXPECT_EQ(t.s.printer.bytes(), "");
}

TEST(PrintedLines, TextFromDataFilesCarriesNoControlBytes) {
    InvestmentScenario t;
    t.start([](App& app) {
        printLine(app, std::string("NAME\x1b(s\x0c", 8));
        // The explicit length is needed because the text starts with a NUL. NUL and 0x7f are
        // printed as blanks, while 0xb0 passes unchanged.
        printLine(app, std::string("\0\x7f\xb0", 3));
        pageEject(app);
        waitForAnyKey(app);
    });
    EXPECT_EQ(t.s.printer.bytes(), std::string("NAME (s \r\n  \xb0\r\n\f"));
    EXPECT_EQ(t.s.printer.jobsEnded(), 1);
}

}  // namespace
}  // namespace quorbit
