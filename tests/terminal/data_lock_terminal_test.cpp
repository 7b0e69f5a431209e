// Two copies of the program on one data directory, each in a terminal of
// its own: the second says the data are in use and ends without writing,
// also while the first has handed the terminal to the supplementary
// program, and starts once the first has ended.
#include "program_fixture.h"

namespace quorbit::tmux {
namespace {

TEST_F(ProgramTest, ASecondCopySaysTheDataAreInUseAndEnds) {
    install("1");
    start();
    ASSERT_NO_FATAL_FAILURE(passTheOpeningScreens());
    const std::string store = readFile("FOLIO/STORE");

    SessionOptions options;
    options.environment = {"QUORBIT_HOME=" + home_};
    const std::string second = std::string(QUORBIT_BINARY) + "; echo \"EXIT=$?\"";
    const std::string inUse = "quorbit: the data in " + home_ + "/FOLIO are in use by process ";
    auto secondCopySays = [&](const std::string& text) {
        TmuxSession other(second, options);
        return other.waitUntil([&](const std::string& all) { return all.find(text) != std::string::npos; },
                               TmuxSession::DefaultWait, true) &&
               other.captureAll().find(inUse) != std::string::npos;
    };
    EXPECT_TRUE(secondCopySays("EXIT=1"));

    // The supplementary program holds the data in the first copy's place,
    // and gives them back with the terminal.
    pane().sendKeys({"p"});
    ASSERT_TRUE(pane().waitForText("SUPPLEMENTARY PROGRAMS")) << pane().capture();
    EXPECT_TRUE(secondCopySays("EXIT=1"));
    pane().sendKeys({"r"});
    ASSERT_TRUE(pane().waitForText("P r e s s   a n y   k e y")) << pane().capture();
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("PRESS ANY KEY TO CONTINUE")) << pane().capture();
    pane().sendKeys({"x"});
    ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU")) << pane().capture();
    EXPECT_TRUE(secondCopySays("EXIT=1"));
    EXPECT_EQ(readFile("FOLIO/STORE"), store);

    pane().sendKeys({"s"});
    ASSERT_TRUE(waitForShellOutput("EXIT=0")) << pane().captureAll();
    TmuxSession next(second, options);
    EXPECT_TRUE(next.waitForText("P r e s s   a n y   k e y")) << next.captureAll();
}

}  // namespace
}  // namespace quorbit::tmux

namespace quorbit::tmux {
namespace {

// The export command on a terminal asks for the account's password and
// does not show what is typed.
TEST_F(ProgramTest, TheExportCommandAsksForThePasswordOutOfSight) {
    install("1");
    folio().accounts({"SMITH"}, {"SECRET"});
    SessionOptions options;
    options.environment = {"QUORBIT_HOME=" + home_};
    TmuxSession tools(
        std::string(QUORBIT_TOOLS_BINARY) + " export 1 " + shellQuote(home_ + "/out") + "; echo \"EXIT=$?\"",
        options);
    ASSERT_TRUE(tools.waitForText("Password of account 1:")) << tools.captureAll();
    tools.sendText("secret");
    tools.sendKeys({"Enter"});
    ASSERT_TRUE(tools.waitForText("EXIT=0")) << tools.captureAll();
    EXPECT_EQ(tools.captureAll().find("secret"), std::string::npos) << tools.captureAll();
    EXPECT_TRUE(std::filesystem::exists(hostPath("out/JOURNAL.TXT")));
}

}  // namespace
}  // namespace quorbit::tmux
