/*
 * Drives the gains command from its arguments to exit status, output, error text and CSV, on
 * drives the tests build themselves. The command tests put account 1 on a drive with account() and
 * call run(), which hands back what the command wrote. The date style test goes one layer lower,
 * to gainsOfAccount, and the subportfolio test calls realizedGainsOfYear with no drive at all. The
 * expected figures follow from the records, so changing a record means working out the totals
 * again.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "gains/data/gains_of_account.h"
#include "gains/data/realized_gains.h"
#include "platform/host_file.h"
#include "tests/tools/tools_fixture.h"
#include "tools/command_line.h"
#include "utilities/data/dates.h"

namespace quorbit::testing {
namespace {

struct CommandRun {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// Input comes from a string and output and errors go to separate strings, so each can be checked
// alone. The date is fixed, so results do not depend on the day of the run. An empty status
// compares unequal to any number, so a command that returns none fails the status checks.
CommandRun run(ToolsDrive& drive, const std::vector<std::string>& arguments, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const ToolsCommandIo io{in, false, out, err, nullptr};
    const std::optional<int> status = runToolsCommand(arguments, drive.host, {2023, 2, 1}, io);
    return {status, out.str(), err.str()};
}

// Two purchases and a sale across them in 2022, a dividend, and a fixed
// currency investment returning more than was put in, in 2022 too.
ToolsDrive& account(ToolsDrive& drive) {
    // The sale of 150 takes all 100 units of the first purchase and 50 of the second. Its
    // commission of 15 is shared by units: 100 x 15 - 10 = 1,490 for the first part and 50 x 15 -
    // 5 = 745 for the second. The costs are 1,000 + 10 = 1,010 and half of 1,210, or 605. The
    // dividend of 40 adds no line.
    const FixtureInvestment stock{StockType,
                                  "ACME STEEL",
                                  "N",
                                  {{"01/10/20", 100, 10, 10, 0},
                                   {"06/01/21", 100, 12, 10, 0},
                                   {"02/15/22", 0, 0, 0, 40},
                                   {"03/01/22", -150, 15, 15, 0}},
                                  {15}};
    const FixtureInvestment savings{FixedCurrencyType,
                                    "SAVINGS CERTIFICATE",
                                    "N",
                                    {{"01/01/21", 1000, 0, 0, 0}, {"07/01/22", -1060.5, 0, 0, 0}},
                                    {}};
    drive.addAccount(1, "SMITH FAMILY", {stock, savings});
    return drive;
}

// Splits at each comma with no regard for quotes, so it suits only rows whose names hold no comma.
// An empty last column would yield no field.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    return fields;
}

TEST(GainsCommand, ReportsTheYearsSalesAndWritesThemAsCsv) {
    ToolsDrive drive;
    account(drive);
    const std::string csv = drive.path("gains.csv").string();
    const CommandRun result = run(drive, {"gains", "1", "2022", "--csv", csv});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("REALIZED GAINS AND LOSSES - 2022"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("ACCOUNT -- SMITH FAMILY"), std::string::npos);
    EXPECT_NE(
        result.out.find("  01/10/20 03/01/22      100.000      1,490.00      1,010.00        480.00 LONG"),
        std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("  TOTAL FOR 2022                      3,295.50      2,615.00        680.50"),
              std::string::npos)
        << result.out;

    // The CSV sums to the report's totals.
    std::stringstream lines(readHostFile(csv));
    std::string line;
    std::getline(lines, line);
    // getline takes off the line feed only, so the carriage return of the CSV's line ending is
    // still there.
    EXPECT_EQ(line, "File,Investment,Date acquired,Date sold,Units,Proceeds,Cost basis,Gain or loss,Term\r");
    double proceeds = 0, basis = 0, gain = 0;
    int rows = 0;
    while (std::getline(lines, line)) {
        const std::vector<std::string> fields = fieldsOf(line);
        ASSERT_EQ(fields.size(), 9u) << line;
        proceeds += std::stod(fields[5]);
        basis += std::stod(fields[6]);
        gain += std::stod(fields[7]);
        ++rows;
    }
    // Two lines for ACME STEEL, one per purchase used, and one for the certificate: proceeds 1,490
    // + 745 + 1,060.50 = 3,295.50, less costs 1,010 + 605 + 1,000 = 2,615, leaves 680.50.
    EXPECT_EQ(rows, 3);
    EXPECT_NEAR(proceeds, 3295.50, 1e-9);
    EXPECT_NEAR(basis, 2615.00, 1e-9);
    EXPECT_NEAR(gain, 680.50, 1e-9);
    EXPECT_NE(
        readHostFile(csv).find("S1,ACME STEEL,2020-01-10,2022-03-01,100,1490.00,1010.00,480.00,long\r\n"),
        std::string::npos);
}

TEST(GainsCommand, AYearWithoutSalesAndTheWrongArguments) {
    ToolsDrive drive;
    account(drive);
    const CommandRun empty = run(drive, {"gains", "1", "2021"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_NE(empty.out.find("NO SALES IN 2021"), std::string::npos) << empty.out;
    // Status 2 goes with arguments refused for their form or range, status 1 with a well formed
    // request that cannot be carried out.
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* message;
    } cases[] = {
        {{"gains", "2", "2022"}, 1, "there is no account 2"},
        {{"gains", "1"}, 2, "an account number and a year"},
        {{"gains", "1", "22"}, 2, "four digits"},
        {{"gains", "1", "2050"}, 2, "from 1950 to 2049"},
        {{"gains", "1", "2022", "--fifo"}, 2, "does not take --fifo"},
        {{"gains", "1", "2022", "--subportfolio", "0"}, 2, "1 to 9"},
        {{"gains", "1", "2022", "--csv", "/nonexistent/dir/g.csv"}, 1, "cannot write"},
    };
    for (const auto& c : cases) {
        const CommandRun result = run(drive, c.arguments);
        EXPECT_EQ(result.status, c.status) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

TEST(GainsCommand, AnAccountWithAPasswordNeedsIt) {
    ToolsDrive drive;
    account(drive);
    AccountStore(drive.host).writePassword(1, "SECRET");
    const CommandRun refused = run(drive, {"gains", "1", "2022"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("--password-stdin"), std::string::npos) << refused.err;
    // A refusal must leave the output empty, so that nothing of a protected account is shown along
    // with the error.
    EXPECT_EQ(refused.out, "");
    const CommandRun wrong = run(drive, {"gains", "--password-stdin", "1", "2022"}, "GUESS\n");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.out, "");
    const CommandRun opened = run(drive, {"gains", "--password-stdin", "1", "2022"}, "SECRET\n");
    EXPECT_EQ(opened.status, 0) << opened.err;
    EXPECT_NE(opened.out.find("TOTAL FOR 2022"), std::string::npos);
}

// The report reads each stored date where its pairs lie: in every date
// style the account's sales are the same sales, and the TUTORIAL account's
// dates stay month/day/year whatever the style.
TEST(GainsOfAccount, ReadsTheDatesInTheStyleTheAccountStoresThem) {
    const std::vector<Transaction> monthDayYear{
        {"01/10/20", 100, 10, 10, 0}, {"06/01/21", 100, 12, 10, 0}, {"03/01/22", -150, 15, 15, 0}};
    // Each call has a drive of its own, so nothing carries over between styles. Without
    // rearranged, the dates are stored as month/day/year whatever the style.
    const auto gainsIn = [&](char style, const std::string& accountName, bool rearranged) {
        ToolsDrive drive(style);
        std::vector<Transaction> stored = monthDayYear;
        if (rearranged)
            for (Transaction& transaction : stored)
                transaction.date = fromMonthDayYear(transaction.date, style);
        drive.addAccount(1, accountName, {{StockType, "ACME STEEL", "N", stored, {15}}});
        GainsChoice choice;
        choice.year = 2022;
        return gainsOfAccount(drive.host, 1, choice);
    };
    const AccountGains expected = gainsIn('1', "SMITH", false);
    ASSERT_EQ(expected.year.investments.size(), 1u);
    ASSERT_EQ(expected.year.investments[0].lines.size(), 2u);
    // A misread date could pass the other checks: with month and day swapped, 06/01/21 is 6
    // January 2021 and the sale is on 3 January 2022, which still gives two lines in 2022, one
    // long and one short, with the same gain. Only comparing the dates themselves shows it.
    EXPECT_EQ(expected.year.investments[0].lines[1].acquired, (CalendarDate{2021, 6, 1}));
    const struct {
        char style;
        const char* account;
        bool rearranged;
    } cases[] = {
        {'2', "SMITH", true}, {'3', "SMITH", true}, {'2', "TUTORIAL", false}, {'3', "TUTORIAL", false}};
    for (const auto& c : cases) {
        const AccountGains gains = gainsIn(c.style, c.account, c.rearranged);
        ASSERT_FALSE(gains.refusal) << *gains.refusal;
        ASSERT_EQ(gains.year.investments.size(), 1u) << c.style << ' ' << c.account;
        const InvestmentGains& investment = gains.year.investments[0];
        EXPECT_FALSE(investment.unreadableTransaction) << c.style << ' ' << c.account;
        ASSERT_EQ(investment.lines.size(), 2u) << c.style << ' ' << c.account;
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(investment.lines[i].acquired, expected.year.investments[0].lines[i].acquired);
            EXPECT_EQ(investment.lines[i].sold, expected.year.investments[0].lines[i].sold);
        }
        EXPECT_DOUBLE_EQ(gains.year.totals.gain(), expected.year.totals.gain())
            << c.style << ' ' << c.account;
    }
}

TEST(GainsCommand, OnlyTheChosenSubportfolioCounts) {
    InvestmentContents inFour;
    inFour.header.riskCode = "44G";
    inFour.transactions = {{"01/01/20", 10, 5, 0, 0}, {"01/01/22", -10, 6, 0, 0}};
    InvestmentContents inNone = inFour;
    inNone.header.riskCode = "4/G";
    GainsChoice choice;
    choice.year = 2022;
    choice.subportfolio = 4;
    // Both investments have the same records, 10 units bought at 5 and sold at 6, and differ only
    // in the second character of the risk code. A gain of 10 therefore means that one was counted;
    // both would give 20.
    const YearGains gains = realizedGainsOfYear({{"S1", inFour}, {"S2", inNone}}, choice);
    ASSERT_EQ(gains.investments.size(), 1u);
    EXPECT_EQ(gains.investments[0].fileName, "S1");
    EXPECT_DOUBLE_EQ(gains.totals.longTermGain, 10);
}

}  // namespace
}  // namespace quorbit::testing
