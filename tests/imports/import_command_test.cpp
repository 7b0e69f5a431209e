/*
 * Runs the import and export commands through runToolsCommand on a temporary data directory and
 * checks the status, the messages and the files left behind. The helper run captures one command's
 * outcome; investmentOf, fileOf and accountBytes then look at the result as decoded records or raw
 * bytes. An import is previewed, written after a y or --yes, and run again to show that known
 * transactions are not added twice. Refused input, a user's own mapping, a round trip through the
 * export and a journal are covered too. Tests that enter an account's directory go back to the
 * root before the next command.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "investments/data/investment_file.h"
#include "prices/data/ticker_register.h"
#include "tests/tools/tools_fixture.h"
#include "tools/command_line.h"

namespace quorbit::testing {
namespace {

struct CommandRun {
    // An empty status compares unequal to any number, so a command that returns none fails the
    // status checks.
    std::optional<int> status;
    std::string out;
    std::string err;
};

// The input stands for what is typed at the confirmation and matters when interactive is true. The
// date passed on is fixed, so results do not depend on the day the tests run.
CommandRun run(ToolsDrive& drive, const std::vector<std::string>& arguments, const std::string& input = "",
               bool interactive = false) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const ToolsCommandIo io{in, interactive, out, err, nullptr};
    const std::optional<int> status = runToolsCommand(arguments, drive.host, {2022, 1, 1}, io);
    return {status, out.str(), err.str()};
}

std::optional<InvestmentContents> investmentOf(ToolsDrive& drive, std::string_view fileName) {
    // File names are resolved in the current directory, so the helper enters account 1 and goes
    // back to the root afterwards. It cannot be used for another account.
    drive.host.changeDirectory("\\FOLIO\\ACNT1");
    std::optional<InvestmentContents> contents = readInvestmentFile(drive.host, fileName);
    drive.host.changeDirectory("\\");
    return contents;
}

std::string fileOf(const ToolsDrive& drive, const std::string& name) {
    const std::filesystem::path path = drive.path("FOLIO/" + name);
    // A file that does not exist reads as an empty string here, whereas accountBytes marks it with
    // a dash to tell it from an empty one.
    return std::filesystem::exists(path) ? readHostFile(path) : std::string();
}

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The account's files that an import may change, as they stand.
std::string accountBytes(ToolsDrive& drive) {
    std::string bytes;
    for (const char* name : {"ACNT1/S1", "ACNT1/S2", "ACNT1/SNM", "ACNT1/PTF", "TIK"}) {
        const std::filesystem::path path = drive.path(std::string("FOLIO/") + name);
        bytes += std::string(name) + ":" + (std::filesystem::exists(path) ? readHostFile(path) : "-") + "\n";
    }
    return bytes;
}

// Amounts include the fees: 100 x 10 + 5 = 1005 paid and 40 x 12 - 5 = 475 received. The dividend
// line leaves quantity, price and fees empty, so its amount is the income.
const std::string Broker =
    "Date,Action,Symbol,Quantity,Price,Fees,Amount\r\n"
    "2024-01-15,Buy,ACME,100,10,5,-1005\r\n"
    "2024-02-15,Buy,ZED,10,3.5,0,-35\r\n"
    "2024-03-15,Dividend,ACME,,,,12.5\r\n"
    "2024-04-15,Sell,ACME,-40,12,5,475\r\n";

TEST(ImportTransactionsCommand, PreviewFirstThenTheFilesAndASecondRunAddsNothing) {
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {});
    writeHostFile(drive.path("broker.csv"), Broker);
    const std::string csv = drive.path("broker.csv").string();
    // Taken after the account is made but before any import, as the reference for the preview and
    // for the answer n.
    const std::string before = accountBytes(drive);

    // Without --yes and without a terminal to ask at, the command shows its preview and still ends
    // with status 0.
    CommandRun result = run(drive, {"import-transactions", "1", csv});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(contains(result.out, "new stock ACME (ACME): 3 to add\n")) << result.out;
    EXPECT_TRUE(contains(result.out, "new stock ZED (ZED): 1 to add\n")) << result.out;
    EXPECT_TRUE(contains(result.out, "4 to add, 0 already there, 0 refused (a header line skipped)"));
    EXPECT_TRUE(contains(result.out, "Nothing written (add --yes to write)."));
    result = run(drive, {"import-transactions", "1", csv}, "n\n", true);
    EXPECT_EQ(accountBytes(drive), before) << "nothing written before the confirmation";

    result = run(drive, {"import-transactions", "1", csv}, "y\n", true);
    EXPECT_EQ(result.status, 0) << result.err;
    const std::optional<InvestmentContents> acme = investmentOf(drive, "S1");
    ASSERT_TRUE(acme);
    EXPECT_EQ(acme->header.name, "ACME");
    EXPECT_EQ(acme->header.ticker, "ACME");
    ASSERT_EQ(acme->transactions.size(), 3u);
    // Index 2 is the sale, after the purchase and the dividend. Comparing encoded records checks
    // each stored field, including the date turned from 2024-04-15 into 04/15/24.
    EXPECT_EQ(encodeTransaction(acme->transactions[2]), encodeTransaction({"04/15/24", -40, 12, 5, 0}));
    drive.host.changeDirectory("\\FOLIO\\ACNT1");
    const std::vector<PortfolioRecord> portfolio = readPortfolio(drive.host);
    ASSERT_EQ(portfolio.size(), 2u);
    EXPECT_EQ(portfolio[0].fileName, "S1");
    EXPECT_EQ(portfolio[0].holdings, 60);
    // 100 x 10 - 40 x 12 = 520: neither the fees nor the dividend count towards net invested. The
    // holdings are 100 - 40 = 60.
    EXPECT_EQ(portfolio[0].netInvested, 520);
    EXPECT_EQ(portfolio[0].currentPrice, 12) << "the last price imported";
    EXPECT_EQ(portfolio[1].fileName, "S2");
    drive.host.changeDirectory("\\");
    EXPECT_EQ(readHostFile(drive.path("FOLIO/TIK")),
              encodeTickerRecord("ACME", "ACME", 0) + encodeTickerRecord("ZED", "ZED", 0));

    // A price brought up to date since stays when the file is imported again.
    drive.host.changeDirectory("\\FOLIO\\ACNT1");
    PortfolioRecord updated = portfolio[0];
    // 13 differs from the last imported price of 12, so a second import that wrote its own price
    // again would show in the bytes.
    updated.currentPrice = 13;
    writePortfolioRecord(drive.host, 1, updated);
    drive.host.changeDirectory("\\");
    // Taken after the price change, so the comparison below covers the new price as well as the
    // transactions.
    const std::string once = accountBytes(drive);
    result = run(drive, {"import-transactions", "1", csv, "--yes"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(contains(result.out, "0 to add, 4 already there, 0 refused")) << result.out;
    EXPECT_EQ(accountBytes(drive), once);
}

TEST(ImportTransactionsCommand, BadInputIsRefusedWithItsLineAndStatus) {
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {});
    struct Case {
        std::string csv;
        std::vector<std::string> extra;
        // 1 is for contents or an account that cannot be used, 2 for a command line that is wrong,
        // such as a malformed mapping name or one argument too many.
        int status;
        std::string_view says;
    };
    const Case cases[] = {
        {"", {}, 1, "nothing to import"},
        {std::string("\x00\x01\x02\xff junk", 9), {}, 1, "line 1 is no header line of text; nothing written"},
        {"Date,Action,Symbol,Quantity,Price,Fees,Amount\n2024-01-15,Swap,ACME,1,1,0,0\n",
         {},
         1,
         ":2: refused: the action \"Swap\" is unknown"},
        {"Date,Action,Symbol,Quantity,Price,Fees,Amount\n2024-02-30,Buy,ACME,1,1,0,0\n",
         {},
         1,
         ":2: refused: \"2024-02-30\" is no date of the calendar"},
        {"Date,Action,Symbol,Quantity,Price,Fees,Amount\n2024-01-15,Buy,ACME,-1,1,0,0\n",
         {},
         1,
         ":2: refused: a purchase of a negative quantity"},
        {"Date,Action,Symbol,Quantity,Price,Fees,Amount\n2024-01-15,Buy,ACME,1,1,0,0\n",
         {"--mapping", "nosuch"},
         2,
         "there is no mapping \"nosuch\""},
        {"x\n", {"--mapping", "../../etc/passwd"}, 2, "is no mapping name"},
        {"x\n", {"2"}, 2, "import-transactions takes an account number and a file"},
    };
    for (const Case& c : cases) {
        writeHostFile(drive.path("in.csv"), c.csv);
        std::vector<std::string> arguments{"import-transactions", "1", drive.path("in.csv").string()};
        // The extras follow the file name, so the "2" of the last row arrives as a surplus third
        // argument.
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        const CommandRun result = run(drive, arguments);
        EXPECT_EQ(result.status, c.status) << c.says << result.out << result.err;
        // Both streams are searched, so a row need not say which of them carries its message.
        EXPECT_TRUE(contains(result.out + result.err, c.says)) << result.out << result.err;
        // The rows share one drive, so a file written by any of them would also fail the rows
        // after it.
        EXPECT_FALSE(std::filesystem::exists(drive.path("FOLIO/ACNT1/S1"))) << c.says;
    }
    writeHostFile(drive.path("in.csv"), Broker);
    // The file is good this time, leaving the missing account 7 as the reason for the status.
    EXPECT_EQ(run(drive, {"import-transactions", "7", drive.path("in.csv").string()}).status, 1);
}

TEST(ImportTransactionsCommand, AUsersMappingInTheDataDirectory) {
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {});
    // With a decimal comma the dot groups thousands, so 1.000,50 is 1000.5; with the order DMY,
    // 02.01.1993 is 2 January.
    writeHostFile(drive.path("in.csv"), "Datum;Art;Titel;Betrag\n02.01.1993;Einlage;Sparbuch;1.000,50\n");
    // The file is MINE.MAP and the option says mine, so the name is matched whatever its case. The
    // type line is keyed by the name in capitals, as the investment is saved, and its D leads to
    // the file D1.
    writeHostFile(drive.path("FOLIO/MINE.MAP"),
                  "separator = ;\ndecimal comma = yes\ndate order = DMY\ndate = Datum\naction = Art\n"
                  "name = Titel\namount = Betrag\nword Einlage = buy\ntype SPARBUCH = D\n");
    const CommandRun result =
        run(drive, {"import-transactions", "1", drive.path("in.csv").string(), "--mapping", "mine", "--yes"});
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    const std::optional<InvestmentContents> saved = investmentOf(drive, "D1");
    ASSERT_TRUE(saved) << result.out;
    EXPECT_EQ(saved->header.name, "SPARBUCH");
    ASSERT_EQ(saved->transactions.size(), 1u);
    // The mapping names no quantity or price column, so the amount itself becomes the quantity.
    // 1000.5 is exact in binary, which allows a plain equality.
    EXPECT_EQ(saved->transactions[0].quantity, 1000.5);
}

TEST(ImportTransactionsCommand, AnInvestmentsCsvOfTheExportComesBackWithTheExportMapping) {
    ToolsDrive drive;
    // A purchase, an income without units and a sale, so the round trip covers all three kinds of
    // line.
    const FixtureInvestment stock{
        StockType,
        "STEEL",
        "N",
        {{"01/02/90", 10, 5.25, 1, 0}, {"02/03/90", 0, 0, 0, 7.5}, {"03/04/90", -4, 6, 1, 0}},
        {6}};
    drive.addAccount(1, "ALICE", {stock});
    // The second account starts empty, so the imported stock becomes its S1 and can be compared
    // with the S1 of the first.
    drive.addAccount(2, "BOB", {});
    const TemporaryDirectory out;
    ASSERT_EQ(run(drive, {"export", "1", out.string()}).status, 0);
    const CommandRun result = run(drive, {"import-transactions", "2", (out.path() / "S1.CSV").string(),
                                          "--mapping", "export", "--yes"});
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    const std::string original = fileOf(drive, "ACNT1/S1"), imported = fileOf(drive, "ACNT2/S1");
    // Must hold before the cut below: substr throws when its start lies beyond the end of the
    // string.
    ASSERT_EQ(imported.size(), original.size()) << result.out;
    // The header records are skipped; from there on the transactions must agree byte for byte.
    EXPECT_EQ(imported.substr(HeaderRecordCount * InvestmentRecordLength),
              original.substr(HeaderRecordCount * InvestmentRecordLength));
}

TEST(ImportJournalCommand, AJournalsPostingsBecomeTransactionsAndASecondRunAddsNothing) {
    ToolsDrive drive;
    drive.addAccount(1, "ALICE", {});
    // The posting of 0 ACME ties the dividend to the stock without moving units, and the -7.50 on
    // the income account becomes an income of 7.5. The P line gives a price later than the
    // purchase's 150. Both ways of writing a date, with slashes and with dashes, occur.
    writeHostFile(drive.path("books.journal"),
                  "; my own books\n"
                  "2024/01/15 * Bought Acme\n"
                  "    assets:broker          10 ACME @ 150.00\n"
                  "    expenses:fees          4.95\n"
                  "    assets:checking\n"
                  "\n"
                  "2024-02-01 Acme dividend\n"
                  "    assets:broker          0 ACME\n"
                  "    income:dividends       -7.50\n"
                  "    assets:checking\n"
                  "\n"
                  "2024-02-02 Groceries\n"
                  "    expenses:food          20\n"
                  "    assets:checking\n"
                  "P 2024-03-01 ACME 160\n");
    const std::string journal = drive.path("books.journal").string();
    CommandRun result = run(drive, {"import-journal", "1", journal, "--yes"});
    // One refused entry makes the status 1 although the others are written, so this status does
    // not mean that nothing changed.
    EXPECT_EQ(result.status, 1) << "the groceries are no investment's";
    EXPECT_TRUE(contains(result.out, ":12: refused: no posting of an investment's units")) << result.out;
    EXPECT_TRUE(contains(result.out, "new stock ACME (ACME): 2 to add")) << result.out;
    const std::optional<InvestmentContents> acme = investmentOf(drive, "S1");
    ASSERT_TRUE(acme);
    ASSERT_EQ(acme->transactions.size(), 2u);
    // A figure of a single's digits is stored as the entry stores it typed.
    EXPECT_EQ(encodeTransaction(acme->transactions[0]), encodeTransaction({"01/15/24", 10, 150, 4.95f, 0}));
    EXPECT_EQ(encodeTransaction(acme->transactions[1]), encodeTransaction({"02/01/24", 0, 0, 0, 7.5}));
    drive.host.changeDirectory("\\FOLIO\\ACNT1");
    // The price of 1 March wins over the 150 paid in January. Using at makes an empty portfolio
    // throw instead of reading past its end.
    EXPECT_EQ(readPortfolio(drive.host).at(0).currentPrice, 160) << "the journal's price";
    drive.host.changeDirectory("\\");

    result = run(drive, {"import-journal", "1", journal, "--yes"});
    // The groceries are refused again, since a refused entry leaves nothing behind that would make
    // it count as already there.
    EXPECT_TRUE(contains(result.out, "0 to add, 2 already there, 1 refused")) << result.out;
    EXPECT_EQ(run(drive, {"import-journal", "1", journal, "--mapping", "european"}).status, 2);
}

}  // namespace
}  // namespace quorbit::testing
