/*
 * Drives the transaction import through the supplementary menu by queued keys and looks at the
 * screens and the stored files. Keys are queued first, then run() lets the program use them;
 * runFrom() starts the menu once, and later steps go on from where the program waits. The second
 * test imports one file by menu and by command line and compares the stored files byte for byte.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"
#include "platform/host_drive.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_picture.h"
#include "tools/command_line.h"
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
    s.keys.type("6");
    s.runFrom(supplementaryMenu);
    EXPECT_SCREEN(s.screen, "imports/screens/transaction_import_questions");
    // The three answers are the account, the file and the mapping; a bare Enter leaves the mapping
    // unnamed.
    s.keys.line("1").line(csv).enter();
    s.run();
    EXPECT_SCREEN(s.screen, "imports/screens/transaction_import_preview");
    s.keys.type("N");
    s.run();
    EXPECT_FALSE(s.fileExists("FOLIO/ACNT1/S1")) << "nothing written without the confirmation";

    s.keys.type("6").line("1").line(csv).enter().type("Y");
    s.run();
    EXPECT_TRUE(s.shows(23, 5, "THE TRANSACTIONS ARE ADDED")) << s.screen.dump();
    // Nine records are the seven of the header and ACME's purchase and dividend.
    EXPECT_EQ(s.readFile("FOLIO/ACNT1/S1").size(), 9u * InvestmentRecordLength);
    s.keys.enter();
    s.run();
    EXPECT_TRUE(s.shows(5, 29, "SUPPLEMENTARY PROGRAMS"));

    s.keys.type("6").line("1").line(csv).line("nosuch");
    s.run();
    EXPECT_TRUE(s.shows(23, 5, "THERE IS NO MAPPING \"NOSUCH\"")) << s.screen.dump();
    s.keys.enter();
    s.run();

    // J reads the file as a journal.
    s.writeFile("books.journal", "2024-04-01 More\n    assets:broker    5 ACME @ 11\n    assets:cash\n");
    s.keys.type("6").line("1").line(s.hostPath("books.journal").string()).line("J");
    s.run();
    // The journal's ACME is matched to the S1 made before, so its line adds a tenth record there
    // and opens no new investment.
    EXPECT_TRUE(s.shows(5, 3, "S1 ACME (ACME): 1 TO ADD")) << s.screen.dump();
    s.keys.type("Y");
    s.run();
    EXPECT_EQ(s.readFile("FOLIO/ACNT1/S1").size(), 10u * InvestmentRecordLength);
}

// 500 lines over 12 tickers as a broker writes them: newest first, sales
// with negative quantities, dividends and fees among them.
std::string brokerFile() {
    static constexpr const char* Tickers[] = {"ACME", "ZED", "IBM", "KO",  "PG",  "XOM",
                                              "GE",   "F",   "T",   "MMM", "JNJ", "WMT"};
    std::vector<std::string> lines;
    for (int i = 0; i < 500; ++i) {
        // Up to twelve lines share a date, and days stop at 28 so that February holds them too: i
        // = 499 has round 41 and falls on 1994-02-14.
        const int t = i % 12, round = i / 12;
        const int day = 1 + round % 28, month = 1 + round / 28 % 12;
        char date[48];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", 1994 + round / 336, month, day);
        // The first round is purchases throughout, because a new investment may not begin with a
        // dividend or a fee: without this, i = 5 would open XOM with a dividend and be refused. As
        // 7 and 12 share no factor, each ticker later meets every kind.
        const int kind = round == 0 ? 0 : i % 7;
        std::string line = std::string(date) + ",";
        if (kind == 3)
            line += "Sell," + std::string(Tickers[t]) + ",-2," + std::to_string(20 + t) + ".5,1,0";
        else if (kind == 5)
            line += "Dividend," + std::string(Tickers[t]) + ",,,," + std::to_string(3 + t) + ".25";
        else if (kind == 6)
            line += "Fee," + std::string(Tickers[t]) + ",,,2.5,-2.5";
        else
            line += "Buy," + std::string(Tickers[t]) + "," + std::to_string(5 + i % 11) + "," +
                    std::to_string(10 + t) + "." + std::to_string(i % 100) + ",4.95,0";
        lines.push_back(line);
    }
    std::string file = "Date,Action,Symbol,Quantity,Price,Fees,Amount\r\n";
    // Written out backwards: the lines were built oldest first, and the import has to bring them
    // back into date order itself.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) file += *line + "\r\n";
    return file;
}

TEST(TransactionImportScreen, FiveHundredBrokerLinesFromTheMenuAndTheCommandLineAlike) {
    Scenario s;
    s.folio().accounts({"BY MENU", "BY COMMAND"}).settings('1', '1');
    s.writeFile("broker.csv", brokerFile());
    const std::string csv = s.hostPath("broker.csv").string();
    s.keys.type("6").line("1").line(csv).enter();
    s.runFrom(supplementaryMenu);
    EXPECT_TRUE(s.shows(17, 3, "500 TO ADD, 0 ALREADY THERE, 0 REFUSED (A HEADER LINE SKIPPED)"))
        << s.screen.dump();
    s.keys.type("Y").enter();
    s.run();

    HostDrive drive(s.hostPath("").string());
    std::istringstream in;
    std::ostringstream out, err;
    const ToolsCommandIo io{in, false, out, err, nullptr};
    // The argument --yes stands in for the Y of the menu, as the input stream is empty.
    ASSERT_EQ(runToolsCommand({"import-transactions", "2", csv, "--yes"}, drive, {1995, 1, 1}, io), 0)
        << out.str() << err.str();
    std::vector<std::string> files{"SNM", "PTF"};
    for (int n = 1; n <= 12; ++n) files.push_back("S" + std::to_string(n));
    for (const std::string& file : files) {
        // The menu's file must be there before the comparison says anything, so a missing one
        // fails by name.
        ASSERT_TRUE(s.fileExists("FOLIO/ACNT1/" + file)) << file;
        EXPECT_EQ(s.readFile("FOLIO/ACNT2/" + file), s.readFile("FOLIO/ACNT1/" + file)) << file;
    }
    EXPECT_EQ(s.readFile("FOLIO/ACNT1/PTF").size(), 12u * PortfolioRecordLength);
}

}  // namespace
}  // namespace quorbit::testing
