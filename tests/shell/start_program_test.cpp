#include <gtest/gtest.h>

#include "shell/shell_loop.h"
#include "tests/support/scenario.h"

namespace quorbit {
namespace {

using testing::Scenario;

TEST(OpeningScreens, WithoutColourGraphicsTheBoxStartsAtRow6WithTheTitle) {
    Scenario s;
    s.writeSettings('0');
    s.run();  // no keys: stops at the "press any key" wait
    EXPECT_EQ(s.screen.mode(), DisplayMode::Text);
    EXPECT_EQ(s.at(6, 20).ch, 0xC9);
    EXPECT_EQ(s.at(6, 61).ch, 0xBB);
    EXPECT_TRUE(s.shows(7, 20, "\xBA            The QUORBIT DESK            \xBA"));
    EXPECT_TRUE(s.shows(8, 21, std::string(12, ' ') + std::string(16, '*')));
    EXPECT_TRUE(s.shows(9, 21, "    A PORTFOLIO MANAGEMENT PROGRAM      "));
    EXPECT_TRUE(s.shows(10, 21, "              Version 5.4               "));
    EXPECT_EQ(s.at(15, 20).ch, 0xC7);
    EXPECT_EQ(s.at(15, 21).ch, 0xC4);
    EXPECT_EQ(s.at(15, 61).ch, 0xB6);
    EXPECT_EQ(s.at(18, 20).ch, 0xC8);
    EXPECT_EQ(s.at(18, 61).ch, 0xBC);
    EXPECT_EQ(s.at(9, 21), (Cell{' ', 14, 9}));
    EXPECT_TRUE(s.shows(24, 28, " PRESS ANY KEY TO CONTINUE "));
    EXPECT_EQ(s.at(24, 28), (Cell{' ', 15, 1}));
    EXPECT_FALSE(s.screen.cursorVisible());
}

TEST(OpeningScreens, EveryTextRowOfTheBoxIsFramed) {
    Scenario s;
    s.run();
    for (int row = 7; row <= 17; ++row) {
        if (row == 15) continue;
        EXPECT_EQ(s.at(row, 20).ch, 0xBA) << "row " << row;
        EXPECT_EQ(s.at(row, 61).ch, 0xBA) << "row " << row;
    }
}

TEST(OpeningScreens, WithColourGraphicsThePictureComesFirst) {
    Scenario s;
    s.writeSettings('1');
    s.run();
    ASSERT_EQ(s.screen.mode(), DisplayMode::Graphics320);
    EXPECT_TRUE(s.shows(22, 15, "Press any key"));
    EXPECT_TRUE(s.shows(11, 15, "The"));
    EXPECT_TRUE(s.shows(13, 16, "QUORBIT"));
    EXPECT_TRUE(s.shows(15, 23, "DESK"));
    EXPECT_TRUE(s.screen.cursorVisible());
    // The two frames and the rays from the centre.
    EXPECT_EQ(s.screen.pixel(20, 20), 1);
    EXPECT_EQ(s.screen.pixel(300, 180), 1);
    EXPECT_EQ(s.screen.pixel(23, 177), 3);
    EXPECT_EQ(s.screen.pixel(160, 100 - 62), 1);  // the ray at angle 0 points up
    EXPECT_EQ(s.screen.pixel(160 - 62, 100), 1);  // angle 90 points left
    EXPECT_EQ(s.screen.pixel(160, 100 + 70), 0);  // the rays are 62.5 pixels long
}

TEST(OpeningScreens, AfterThePictureTheBoxStartsAtRow8InWhiteOnBlack) {
    Scenario s;
    s.writeSettings('1');
    s.keys.press(Key::ordinary('x'));
    s.run();
    ASSERT_EQ(s.screen.mode(), DisplayMode::Text);
    EXPECT_EQ(s.at(8, 20), (Cell{0xC9, 15, 0}));
    EXPECT_EQ(s.at(7, 20).ch, ' ');
    EXPECT_TRUE(s.shows(9, 21, "    A PORTFOLIO MANAGEMENT PROGRAM      "));
    EXPECT_TRUE(s.shows(24, 28, " PRESS ANY KEY TO CONTINUE "));
}

TEST(OpeningScreens, AnySettingsFileStillShowsTheScreens) {
    const std::string cases[] = {"", "1", "0", std::string(1000, '\xFF'), std::string(3, '\0'), "\x1B[2J"};
    for (const std::string& bytes : cases) {
        Scenario s;
        s.writeFile("FOLIO/SETIT", bytes);
        s.run();
        const bool picture = !bytes.empty() && bytes[0] == '1';
        EXPECT_TRUE(s.shows(picture ? 22 : 24, picture ? 15 : 28, picture ? "Press any key" : " PRESS ANY KEY"))
            << "settings of " << bytes.size() << " bytes";
    }
}

TEST(OpeningScreens, AMissingSettingsFileIsCreatedEmpty) {
    Scenario s;
    s.run();
    EXPECT_TRUE(s.fileExists("FOLIO/SETIT"));
    EXPECT_EQ(s.readFile("FOLIO/SETIT"), "");
    EXPECT_EQ(s.drive.currentDirectory(), "C:\\FOLIO");
}

TEST(OpeningScreens, AMissingDataDirectoryStopsTheProgram) {
    Scenario s(Scenario::Options{.makeDataDirectory = false});
    EXPECT_THROW(s.run(), DataDirectoryMissing);
    EXPECT_FALSE(s.fileExists("FOLIO"));
    const std::string message = missingDataDirectoryMessage("/home/x/FOLIO");
    EXPECT_NE(message.find("/home/x/FOLIO"), std::string::npos);
    EXPECT_NE(message.find("./run"), std::string::npos);
}

}  // namespace
}  // namespace quorbit
