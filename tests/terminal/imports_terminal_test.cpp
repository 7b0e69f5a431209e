// The import of transactions in a real terminal: from the introductory
// menu through the supplementary menu, the preview, the confirmation, and
// the investment file on the disk afterwards.
#include "program_fixture.h"

namespace quorbit::tmux {
namespace {

TEST_F(ProgramTest, TransactionsAreImportedFromTheSupplementaryMenuAfterThePreview) {
    install("1");
    folio().accounts({"ALICE"});
    writeFile("broker.csv",
              "Date,Action,Symbol,Quantity,Price,Fees,Amount\r\n"
              "2024-01-15,Buy,ACME,100,10,5,-1005\r\n"
              "2024-03-15,Dividend,ACME,,,,12.5\r\n");
    start();
    ASSERT_NO_FATAL_FAILURE(passTheOpeningScreens());
    pane().sendKeys({"p"});
    ASSERT_TRUE(pane().waitForText("TO IMPORT TRANSACTIONS FROM A CSV FILE - PRESS 6")) << pane().capture();
    pane().sendKeys({"6"});
    ASSERT_TRUE(pane().waitForText("ACCOUNT NUMBER (ENTER ALONE TO RETURN)?")) << pane().capture();
    pane().sendKeys({"1", "Enter"});
    ASSERT_TRUE(pane().waitForText("CSV FILE?"));
    pane().sendKeys({hostPath("broker.csv").string(), "Enter"});
    ASSERT_TRUE(pane().waitForText("MAPPING (ENTER FOR GENERIC"));
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("NEW STOCK ACME (ACME): 2 TO ADD")) << pane().capture();
    EXPECT_FALSE(std::filesystem::exists(hostPath("FOLIO/ACNT1/S1"))) << "nothing before the confirmation";
    pane().sendKeys({"y"});
    ASSERT_TRUE(pane().waitForText("THE TRANSACTIONS ARE ADDED")) << pane().capture();
    EXPECT_EQ(readFile("FOLIO/ACNT1/S1").size(), 9u * 40);
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("TO RETURN TO THE QUORBIT DESK"));
    pane().sendKeys({"r"});
    // The portfolio manager starts again, from its opening picture.
    ASSERT_TRUE(pane().waitForText("P r e s s   a n y   k e y")) << pane().capture();
    pane().sendKeys({"Enter"});
    ASSERT_TRUE(pane().waitForText("PRESS ANY KEY TO CONTINUE")) << pane().capture();
    pane().sendKeys({"x"});
    ASSERT_TRUE(pane().waitForText("INTRODUCTORY MENU"));
    pane().sendKeys({"s"});
    ASSERT_TRUE(waitForShellOutput("EXIT=0")) << pane().captureAll();
}

}  // namespace
}  // namespace quorbit::tmux
