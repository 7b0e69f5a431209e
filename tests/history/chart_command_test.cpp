/*
 * Runs the chart command on a small data drive and checks its exit status, its CSV or table text
 * and its messages. The fixture writes one account with a stock and a savings account, gives the
 * stock its ticker and records three month-end prices; every run then takes 10 June 2020 as today.
 * The expected figures follow from those few transactions, so a change to the fixture moves the
 * figures in several tests. The later tests change the fixture's drive first, by a risk code or a
 * password, and then run the command on it.
 */
#include <gtest/gtest.h>

#include "accounts/data/account_store.h"
#include "history/data/price_history_file.h"
#include "investments/data/portfolio_file.h"
#include "tests/tools/command_run.h"

namespace quorbit::testing {
namespace {

// The fixed date matters when no --to is given: the chart then runs up to June 2020.
CommandRun chart(ToolsDrive& drive, const std::vector<std::string>& arguments) {
    return runCommand(drive, arguments, {2020, 6, 10});
}

// A stock of ACME bought in January and a savings account from February.
struct ChartFixture {
    // The ticker in the header of S1 ties the stock to the prices recorded for ACME. March has no
    // price on purpose, so that one month has to carry February's.
    ChartFixture() {
        drive.addAccount(1, "ALICE",
                         {{StockType, "ACME", "N", {{"01/15/20", 100, 10, 0, 0}}, {12}},
                          {FixedCurrencyType, "SAVINGS", "N", {{"02/01/20", 500, 0, 0, 0}}, {}}});
        drive.host.changeDirectory("\\FOLIO\\ACNT1");
        InvestmentFile(drive.host, "S1").writeHeaderRecord(HeaderRecord::Ticker, "ACME");
        recordPrices(drive.host,
                     {{"ACME", {2020, 1, 31}, 10}, {"ACME", {2020, 2, 28}, 11}, {"ACME", {2020, 4, 30}, 12}});
        drive.host.changeDirectory("\\");
    }
    ToolsDrive drive;
};

TEST(ChartCommand, TheMonthsOfAnInvestmentOrThePortfolioAsCsv) {
    ChartFixture f;
    // The investment is typed in lower case and is still found as S1.
    CommandRun run = chart(f.drive, {"chart", "1", "s1", "--to", "2020-04", "--csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string header =
        "month,value,net_invested,money_weighted_percent,time_weighted_percent,note\r\n";
    // The 100 shares bought at 10 are worth 1000 in January, 1100 at 11 and 1200 at 12. January
    // has no return, as no month has passed since the purchase. The time-weighted figures are
    // yearly rates: March is 1.1^(12/2) = 1.7716, so 77.16, and April is 1.2^(12/3) = 2.0736, so
    // 107.36.
    EXPECT_EQ(run.out, header +
                           "2020-01-31,1000.00,1000.00,,,\r\n"
                           "2020-02-29,1100.00,1000.00,213.89,213.84,\r\n"  // 1.1^12: a tenth a month
                           "2020-03-31,1100.00,1000.00,77.19,77.16,price carried\r\n"
                           "2020-04-30,1200.00,1000.00,107.37,107.36,\r\n");
    // A day in --from counts as its month: from 5 March the chart still holds March, with 1100 of
    // stock and 500 of savings, and leaves February out.
    run = chart(f.drive, {"chart", "1", "--from", "2020-03-05", "--to", "2020-04-30", "--csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("2020-03-31,1600.00,1500.00,"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("2020-02-29"), std::string::npos) << "only the months asked for";
    // Without --csv the output is a table, and without --to it ends in the current month. April's
    // price of 12 is carried to June: 1200 + 500 = 1700.
    run = chart(f.drive, {"chart", "1"});
    EXPECT_NE(run.out.find("2020-06        1700.00         1500.00"), std::string::npos) << run.out;
}

TEST(ChartCommand, ASubportfolioChartsItsOwnInvestmentsAlone) {
    ChartFixture f;
    // The savings account joins subportfolio 3; the stock stays outside any.
    f.drive.host.changeDirectory("\\FOLIO\\ACNT1");
    // The list read counts from 0 and the records written count from 1, so item 1 goes back as
    // record 2.
    PortfolioRecord savings = readPortfolio(f.drive.host).at(1);
    savings.riskCode = "13M";
    writePortfolioRecord(f.drive.host, 2, savings);
    f.drive.host.changeDirectory("\\");
    const CommandRun run = chart(f.drive, {"chart", "1", "3", "--to", "2020-03", "--csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The chart starts in February, the month of the savings account's first transaction, and
    // holds 500 without the stock's value.
    EXPECT_EQ(run.out,
              "month,value,net_invested,money_weighted_percent,time_weighted_percent,note\r\n"
              "2020-02-29,500.00,500.00,,,\r\n"
              "2020-03-31,500.00,500.00,0.01,0.00,\r\n");  // the search's last step
    EXPECT_EQ(chart(f.drive, {"chart", "1", "4"}).status, 1) << "the stock's 4/G is no subportfolio";
}

TEST(ChartCommand, AProtectedAccountIsChartedOnlyWithItsPassword) {
    ChartFixture f;
    AccountStore(f.drive.host).writePassword(1, "SECRET");
    const struct {
        std::vector<std::string> arguments;
        const char* input;
        int status;
        const char* message;  // on standard error
    } cases[] = {
        {{"chart", "1", "--csv"}, "", 1, "has a password: give it on standard input with --password-stdin"},
        {{"chart", "--password-stdin", "1", "--csv"},
         "wrong\n",
         1,
         "does not open account 1; nothing charted"},
        {{"chart", "1", "s1", "--password-stdin"}, "secret\n", 0, ""},
    };
    // An empty message is found in any text, so for the run that succeeds the status and the
    // figures decide. Its password is typed in lower case and opens the account all the same.
    for (const auto& c : cases) {
        const CommandRun run = runCommand(f.drive, c.arguments, {2020, 6, 10}, c.input);
        EXPECT_EQ(run.status, c.status) << c.input << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("1000.00") != std::string::npos, c.status == 0) << "no figure without it";
    }
}

TEST(ChartCommand, WhatItRefuses) {
    ChartFixture f;
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* message;
    } cases[] = {
        {{"chart"}, 2, "chart takes an account number"},
        {{"chart", "x"}, 2, "\"x\" is no account number"},
        {{"chart", "1", "--from", "2020-13"}, 2, "\"2020-13\" is no date"},
        {{"chart", "1", "S1", "S2"}, 2, "chart takes an account"},
        {{"chart", "2"}, 1, "there is no account 2"},
        {{"chart", "1", "S9"}, 1, "nothing of account 1 to chart in S9"},
        {{"chart", "1", "7"}, 1, "nothing of account 1 to chart"},
    };
    // Status 2 stands for arguments that cannot be read, such as month 13 or a second investment;
    // status 1 for well-formed ones that match no account or nothing in it.
    for (const auto& c : cases) {
        const CommandRun run = chart(f.drive, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.back();
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace quorbit::testing
