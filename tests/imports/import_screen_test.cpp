#include <gtest/gtest.h>

#include "investments/data/investment_file.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_picture.h"
#include "tools/supplementary_menu.h"

namespace quorbit::testing {
namespace {

TEST(TransactionImportScreen, ThePreviewThenTheConfirmationFromTheMenu) {
    Scenario s;
    s.folio().accounts({"ALICE"}).settings('1', '1');
    s.writeFile("broker.csv",
                "Date,Action,Symbol,Quantity,Price,Fees,Amount\n"
                "2024-01-15,Buy,ACME,100,10,5,-1005\n"
                "2024-02-15,Buy,ZED,10,3.5,0,-35\n"
                "2024-02-30,Buy,ZED,10,3.5,0,-35\n"
                "2024-03-15,Dividend,ACME,,,,12.5\n");
    const std::string csv = s.hostPath("broker.csv").string();
    s.keys.type("6").line("1").line(csv).enter();
    s.runFrom(supplementaryMenu);
    EXPECT_SCREEN(s.screen, "imports/screens/transaction_import_preview");
    s.keys.type("N");
    s.run();
    EXPECT_FALSE(s.fileExists("FOLIO/ACNT1/S1")) << "nothing written without the confirmation";

    s.keys.type("6").line("1").line(csv).enter().type("Y");
    s.run();
    EXPECT_TRUE(s.shows(23, 5, "THE TRANSACTIONS ARE ADDED")) << s.screen.dump();
    EXPECT_EQ(s.readFile("FOLIO/ACNT1/S1").size(), 9u * InvestmentRecordLength);
    s.keys.enter();
    s.run();
    EXPECT_TRUE(s.shows(5, 29, "SUPPLEMENTARY PROGRAMS"));

    s.keys.type("6").line("1").line(csv).line("nosuch");
    s.run();
    EXPECT_TRUE(s.shows(23, 5, "THERE IS NO MAPPING \"NOSUCH\"")) << s.screen.dump();
}

}  // namespace
}  // namespace quorbit::testing
