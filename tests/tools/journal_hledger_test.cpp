// The exported journal read by hledger: the balance of each investment
// account is the portfolio's holdings, at cost its net invested, and the
// money-weighted return of the stock that the README's command reports
// agrees with the program's rate of return for the same first-of-month
// flows, valued on the day of the export.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "irr/data/rate_of_return.h"
#include "tests/tools/tools_fixture.h"
#include "tools/data/account_export.h"

namespace quorbit::testing {
namespace {

// Runs the command through the shell and returns standard output and standard error in one string,
// so a message from hledger shows up in a failed expectation. The exit status is not passed on,
// and a pipe that cannot be opened gives an empty string.
std::string commandOutput(const std::string& command) {
    std::string out;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"), ::pclose);
    if (!pipe) return out;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, got);
    return out;
}

bool hledgerAvailable() { return commandOutput("command -v hledger").find("hledger") != std::string::npos; }

// The number of the balance line of `hledger bal -O csv`, the commodity left out.
double csvBalance(const std::string& output, const std::string& commodity) {
    // Takes the last CSV field, from behind the final "," separator. Its closing quote and the
    // line end stay in value and are dropped by the filter below.
    const std::string value = output.substr(output.rfind("\",\"") + 3);
    std::string number;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The commodity holds a digit of its own: without this skip, 80.0 ""S1"" would read as
        // 80.01. The index moves on by one less than the length because the loop adds the last
        // step.
        if (value.compare(i, commodity.size(), commodity) == 0) {
            i += commodity.size() - 1;
            continue;
        }
        if ((value[i] >= '0' && value[i] <= '9') || value[i] == '.' || value[i] == '-') number += value[i];
    }
    return std::stod(number);
}

// The first percentage of the `hledger roi` table: its IRR.
double roiIrr(const std::string& output) {
    // Finds the row of the first period, then its first percent sign, and walks back over digits,
    // point and minus: "| 12.34%" gives 12.34.
    const std::size_t row = output.find("| 1 ");
    const std::size_t percent = output.find('%', row);
    std::size_t start = percent;
    while (start > 0 && (std::isdigit(static_cast<unsigned char>(output[start - 1])) ||
                         output[start - 1] == '.' || output[start - 1] == '-'))
        --start;
    return std::stod(output.substr(start, percent - start));
}

// The README's `hledger roi` command, as a reader copies it; empty when
// the README has none.
std::string readmeRoiCommand() {
    std::ifstream readme(std::string(QUORBIT_SOURCE_DIR) + "/README.md");
    std::string line;
    while (std::getline(readme, line)) {
        const std::size_t start = line.find("hledger -f ~/export/JOURNAL.TXT roi ");
        if (start != std::string::npos) return line.substr(start);
    }
    return {};
}

// Builds one account with an investment of each of the four types and exports it before each test,
// so the tests can query a finished journal. The stock's name has a semicolon, an ampersand and
// quotes in it, characters that could upset a journal if written out carelessly.
class JournalHledger : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no test queries a journal that
        // was not written.
        if (!hledgerAvailable()) GTEST_SKIP() << "hledger is not installed (./test installs it)";
        // Day/month/year dates, every one on the first of a month.
        drive.addAccount(
            1, "FIXTURE",
            {{StockType,
              "STEEL; & \"IRON\"",
              "N",
              {{"01/01/20", 100, 10, 20, 0},
               {"01/06/20", 0, 0, 0, 50},
               {"01/12/20", 0, 0, 0, 50},
               {"01/03/21", 20, 12.5, 10, 0},
               {"01/09/21", -40, 13, 10, 0}},
              {14}},
             {BondType, "CITY BOND", "N", {{"01/02/20", 10, 950, 30, 0}, {"01/08/20", 0, 0, 0, 300}}, {990}},
             {FixedCurrencyType,
              "SAVINGS",
              "Y",
              {{"01/01/20", 5000, 1, 0, 0}, {"01/01/21", 0, 0, 0, 200}},
              {}},
             {AppreciableCurrencyType,
              "COTTAGE",
              "N",
              {{"01/04/20", 60000, 1, 1000, 0}},
              {0, false, 0, 65000}}});
        const AccountExport exported = buildAccountExport(readAccountContents(drive.host, 1), {2022, 1, 1});
        // A note would mean that something was left out of the journal, and the balances could not
        // be expected to agree.
        ASSERT_TRUE(exported.notes.empty());
        writeExportFiles(out.string(), exported.files);
        journal = (out.path() / "JOURNAL.TXT").string();
    }

    std::string hledger(const std::string& arguments) {
        return commandOutput("hledger -f '" + journal + "' " + arguments);
    }

    ToolsDrive drive{'2'};
    TemporaryDirectory out;
    std::string journal;
};

TEST_F(JournalHledger, EachInvestmentBalanceIsItsHoldingsAndAtCostItsNetInvested) {
    // The portfolio is read from the current directory of the host, so this has to come first.
    drive.host.changeDirectory("\\FOLIO\\ACNT1");
    const std::vector<PortfolioRecord> portfolio = readPortfolio(drive.host);
    ASSERT_EQ(portfolio.size(), 4u);
    for (const PortfolioRecord& record : portfolio) {
        // -N leaves out the total line, so the last field of the output is the balance of this one
        // account. The second query adds -B to get it at cost.
        const std::string account = " assets:investments:" + record.fileName + " -N -O csv";
        const std::string units = hledger("bal" + account), cost = hledger("bal -B" + account);
        // The commodity is quoted in the journal, and CSV doubles quotes inside a field, so "S1"
        // arrives as ""S1"".
        const std::string commodity = "\"\"" + record.fileName + "\"\"";
        EXPECT_NEAR(csvBalance(units, commodity), record.holdings, 1e-3) << record.fileName << "\n" << units;
        EXPECT_NEAR(csvBalance(cost, commodity), record.netInvested, 1e-3) << record.fileName << "\n" << cost;
    }
}

TEST_F(JournalHledger, TheReturnOfTheStockMatchesTheProgramsRateOfReturn) {
    // The program's own rate for the stock as of 1 January 2022 (typed in
    // the installed day/month/year style), the 80 shares held valued at 14.
    drive.host.changeDirectory("\\FOLIO\\ACNT1");
    const std::optional<InvestmentContents> stock = readInvestmentFile(drive.host, "S1");
    ASSERT_TRUE(stock);
    RateOfReturnRun run;
    run.transactions = stock->transactions;
    run.finalValue = 80 * 14.0f;
    run.typedDate = "01/01/22";
    run.dateStyle = '2';
    run.accountName = "FIXTURE";
    const RateOutcome rate = computeRateOfReturn(run);
    ASSERT_FALSE(rate.failure);
    EXPECT_EQ(rate.result.holdingMonths, 24);

    // Exactly the README's command, the journal in place of ~/export.
    const std::string readme = readmeRoiCommand();
    const std::string exportPath = "~/export/JOURNAL.TXT";
    ASSERT_EQ(readme.find(exportPath), 11u) << readme;
    const std::string roi =
        commandOutput(std::string(readme).replace(11, exportPath.size(), "'" + journal + "'"));
    EXPECT_NEAR(roiIrr(roi), rate.result.ratePercent, 0.1) << roi;
}

TEST_F(JournalHledger, TheJournalBalancesAndNamesEveryInvestment) {
    const std::string check = hledger("check");
    // "rror" matches both "Error" and "error"; the search works because commandOutput also
    // collects standard error.
    EXPECT_EQ(check.find("rror"), std::string::npos) << check;
    const std::string accounts = hledger("accounts");
    for (const char* name :
         {"assets:cash", "assets:investments:S1", "assets:investments:B1", "assets:investments:D1",
          "assets:investments:P1", "expenses:investments:S1", "income:investments:S1"})
        EXPECT_NE(accounts.find(name), std::string::npos) << name << "\n" << accounts;
}

}  // namespace
}  // namespace quorbit::testing
