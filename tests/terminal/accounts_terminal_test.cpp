// Accounts and the account master menu in a real terminal.
#include <sys/stat.h>

#include "program_fixture.h"

namespace quorbit::tmux {
namespace {

// Each step waits for a text of the next screen before it sends keys, so that they do not reach
// the screen before it.
class AccountsInTerminal : public ProgramTest {
protected:
    // Past the title screens to the introductory menu.
    void toMenu() {
        install("0");
        start();
        // A failed ASSERT leaves this helper alone, not the test that called it.
        ASSERT_TRUE(pane().waitForText("PRESS ANY KEY TO CONTINUE"));
        pane().sendKeys({"x"});
        ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU"));
    }
};

TEST_F(AccountsInTerminal, CreateListAndOpenAPasswordProtectedAccount) {
    toMenu();
    pane().sendKeys({"c"});
    ASSERT_TRUE(pane().waitForText("ENTER THE NAME OF THE ACCOUNT"));
    pane().sendText("SMITH FAMILY");
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("PASSWORD PROTECTED"));
    pane().sendKeys({"Y"});
    ASSERT_TRUE(pane().waitForText("PRESS ENTER FOR NO PASSWORD"));
    pane().sendText("abc");
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("RECORD THIS IN A SAFE PLACE"));
    // The 33 places are glyphs, not bytes: a box character takes three bytes but counts once. The
    // password typed as "abc" is shown in capitals.
    EXPECT_EQ(rowFrom(pane().rows(), 12, 24, 33), "║     ACCOUNT # 1 AS - ABC      ║");
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU"));

    EXPECT_EQ(readFile("FOLIO/STORE"), testing::FolioFiles::store({"SMITH FAMILY"}));
    // The password field is eight bytes: three letters and five blanks.
    EXPECT_EQ(readFile("FOLIO/PASSWORD"), "ABC     ");
    struct stat st {};
    // An ASSERT, because st holds nothing worth checking when stat() fails.
    ASSERT_EQ(::stat(hostPath("FOLIO/ACNT1").c_str(), &st), 0);
    // The mask drops the file type and keeps the permission bits; 0700 gives access to the owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    pane().sendKeys({"w"});
    ASSERT_TRUE(pane().waitForText("LISTING OF ACCOUNT NUMBERS"));
    EXPECT_NE(pane().rows()[8].find("1       SMITH FAMILY"), std::string::npos) << "row 9";
    pane().sendKeys({"1", "Enter"});
    ASSERT_TRUE(pane().waitForText("ENTER THE PASSWORD"));
    pane().sendText("xyz");
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("ILLEGAL PASSWORD"));
    EXPECT_EQ(rowFrom(pane().rows(), 17, 32, 16), "ILLEGAL PASSWORD");
    // No key is sent after the refusal: the program has to return to the menu by itself. That is
    // why the message is read right after it appears.
    ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU"));

    pane().sendKeys({"w"});
    ASSERT_TRUE(pane().waitForText("LISTING OF ACCOUNT NUMBERS"));
    pane().sendKeys({"1", "Enter"});
    ASSERT_TRUE(pane().waitForText("ENTER THE PASSWORD"));
    // Lower case opens the account although the file holds "ABC".
    pane().sendText("abc");
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("ACCOUNT MASTER MENU"));
    EXPECT_EQ(rowFrom(pane().rows(), 22, 12, 41), "YOU ARE IN THE ACCOUNT OF -- SMITH FAMILY");
}

TEST_F(AccountsInTerminal, AccountSevenOpensOnItsMasterMenuAndMLeadsBack) {
    install("0");
    // Seven accounts make the highest number in the list the one that is opened.
    folio().accounts(testing::FolioFiles::numberedNames(7));
    start();
    ASSERT_TRUE(pane().waitForText("PRESS ANY KEY TO CONTINUE"));
    pane().sendKeys({"x"});
    ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU"));
    pane().sendKeys({"w"});
    ASSERT_TRUE(pane().waitForText("LISTING OF ACCOUNT NUMBERS"));
    pane().sendKeys({"7", "Enter"});
    ASSERT_TRUE(pane().waitForText("ACCOUNT MASTER MENU"));
    const std::vector<std::string> rows = pane().rows();
    EXPECT_EQ(rowFrom(rows, 22, 12, 38), "YOU ARE IN THE ACCOUNT OF -- ACCOUNT 7");
    EXPECT_EQ(rowFrom(rows, 24, 2, 21), " INVESTMENT LIST (F4)");
    // The semicolons on both sides of the codes below make them match a whole parameter, so 46 is
    // not found inside 146.
    const std::string hint = colourCodesBefore(pane().captureWithEscapes(), " INVESTMENT LIST (F4)");
    EXPECT_NE(hint.find(";97;"), std::string::npos) << hint;  // 15 on 3: bright white on cyan
    EXPECT_NE(hint.find(";46;"), std::string::npos) << hint;
    // DOS and terminal colours swap the bits for red and blue: DOS 6 (brown) is terminal colour 3,
    // hence 43, and DOS 3 (cyan) is 6, hence 46.
    const std::string bar = colourCodesBefore(pane().captureWithEscapes(), "TO SCREEN INVESTMENTS");
    EXPECT_NE(bar.find(";43;"), std::string::npos) << "the bar on 4 is in 15 on 6: " << bar;

    pane().sendKeys({"F1"});  // disarmed on the menu itself: only the bell
    // Sent without a wait after F1. Had F1 opened another screen, this key would go there and the
    // introductory menu would not come.
    pane().sendKeys({"m"});
    ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU"));
    const std::string w = colourCodesBefore(pane().captureWithEscapes(), "TO WORK WITH AN ACCOUNT");
    // The bar on this menu is on DOS 1, blue, which is 44 in terminal codes.
    EXPECT_NE(w.find(";44;"), std::string::npos) << "the bar is back on W: " << w;
}

}  // namespace
}  // namespace quorbit::tmux
