/*
 * Runs the program from its start in a Scenario and checks the pixels, text and files it leaves
 * when it waits for a key or ends. What a test puts on the drive has to be there before run(),
 * which returns only at that point.
 */
#include <gtest/gtest.h>

#include "shell/shell_loop.h"
#include "tests/support/scenario.h"

namespace quorbit {
namespace {

using testing::Scenario;

// Its text is in the expected screen of the picture.
TEST(OpeningScreens, WithColourGraphicsThePictureComesFirst) {
    Scenario s;
    s.writeSettings('1');
    s.run();
    ASSERT_EQ(s.screen.mode(), DisplayMode::Graphics320);
    // The two frames and the rays from the centre.
    EXPECT_EQ(s.screen.pixel(20, 20), 1);
    EXPECT_EQ(s.screen.pixel(300, 180), 1);
    EXPECT_EQ(s.screen.pixel(23, 177), 3);
    EXPECT_EQ(s.screen.pixel(160, 100 - 62), 1);  // the ray at angle 0 points up
    EXPECT_EQ(s.screen.pixel(160 - 62, 100), 1);  // angle 90 points left
    EXPECT_EQ(s.screen.pixel(160, 100 + 70), 0);  // the rays are 62.5 pixels long
}

TEST(OpeningScreens, AnySettingsFileStillShowsTheScreens) {
    const std::string cases[] = {"", "1", "0", std::string(1000, '\xFF'), std::string(3, '\0'), "\x1B[2J"};
    for (const std::string& bytes : cases) {
        Scenario s;
        s.writeFile("FOLIO/SETIT", bytes);
        s.run();
        // Only a first byte of '1' selects the picture. Of the six cases that is "1" alone; the
        // empty file and the 1000 bytes of 0xFF both lead to the box at row 24.
        const bool picture = !bytes.empty() && bytes[0] == '1';
        EXPECT_TRUE(
            s.shows(picture ? 22 : 24, picture ? 15 : 28, picture ? "Press any key" : " PRESS ANY KEY"))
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
    // The exception is raised on the program's thread; run() rethrows it on this one, where
    // EXPECT_THROW can see it.
    EXPECT_THROW(s.run(), DataDirectoryMissing);
    // The start must not make the directory itself.
    EXPECT_FALSE(s.fileExists("FOLIO"));
    const std::string message = missingDataDirectoryMessage("/home/x/FOLIO");
    EXPECT_NE(message.find("/home/x/FOLIO"), std::string::npos);
    EXPECT_NE(message.find("./run"), std::string::npos);
}

}  // namespace
}  // namespace quorbit
