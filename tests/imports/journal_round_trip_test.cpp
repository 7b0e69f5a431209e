// An account exported as a journal and that journal imported into an
// empty account: the investment files, their name registers, the portfolio
// and the subportfolio list come out byte for byte, over accounts made of
// every type of investment and every kind of transaction the entry stores.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <sstream>

#include "imports/data/journal_lines.h"
#include "imports/data/transaction_import.h"
#include "investments/data/subportfolio_list.h"
#include "investments/data/transaction_terms.h"
#include "tests/tools/tools_fixture.h"
#include "tools/data/integrity_check.h"
#include "tools/data/journal.h"
#include "utilities/data/dates.h"

namespace quorbit::testing {
namespace {

// Fills an account with random investments that obey the rules of the entry. The seed fixes the
// generator, so a failing seed can be run again; another standard library may draw other numbers
// from it, since the distribution's method is left to the library. The order of the draws decides
// what is made, so an added pick() shifts the values after it. The drive is held by reference and
// must outlive the maker.
class AccountMaker {
public:
    AccountMaker(ToolsDrive& drive, unsigned seed, char dateStyle)
        : drive_(drive), random_(seed), style_(dateStyle) {}

    // Account 1 as the entry screens would have made it, one investment after another.
    void make() {
        // Account 2 gets its record, password and directory but no investment, as the target of
        // the import.
        AccountStore store(drive_.host);
        store.writeAccountRecord(1, "MADE");
        store.writePassword(1, NoPassword);
        store.writeAccountRecord(2, "EMPTY");
        store.writePassword(2, NoPassword);
        Drive& host = drive_.host;
        host.changeDirectory(DataDirectory);
        host.makeDirectory("ACNT1");
        host.makeDirectory("ACNT2");
        // makeInvestment() names its files without a path, so ACNT1 must be the current directory
        // while it runs; the root is restored at the end.
        host.changeDirectory("ACNT1");
        // Three is also the highest file number comparedFiles() looks at, so raise both together.
        for (const InvestmentType& type : InvestmentTypes)
            for (int n = pick(1, 3); n > 0; --n) makeInvestment(type);
        host.changeDirectory("\\");
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    double cents(int low, int high) { return pick(low, high) / 100.0; }

    // Among the characters are the semicolon and the quotation mark, which mean something in a
    // journal, and two bytes beyond ASCII, which must survive the way to UTF-8 and back. A leading
    // blank becomes X; a trailing one may stay.
    std::string text(std::size_t longest, bool blankAllowed) {
        static constexpr std::string_view Characters =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;\"&*-'\x82\x9c";
        const std::size_t length =
            static_cast<std::size_t>(pick(blankAllowed ? 0 : 1, static_cast<int>(longest)));
        std::string out;
        for (std::size_t i = 0; i < length; ++i)
            out += Characters[static_cast<std::size_t>(pick(0, static_cast<int>(Characters.size()) - 1))];
        if (!out.empty() && out.front() == ' ') out.front() = 'X';
        return out;
    }

    // Counts in months of 28 days and years of 336, so that each day made exists: day 40 is
    // 02/13/90. The step is at least one day, so no two transactions of the account share a date
    // and date order settles their sequence.
    std::string nextDate() {
        day_ += pick(1, 40);
        const int year = 1990 + day_ / 336, month = 1 + (day_ / 28) % 12, day = 1 + day_ % 28;
        char mdy[48];
        std::snprintf(mdy, sizeof mdy, "%02d/%02d/%02d", month, day, year % 100);
        return fromMonthDayYear(mdy, style_);
    }

    // A transaction the entry screens store, by the same rules.
    Transaction nextTransaction(const InvestmentType& type, bool reinvested, bool first) {
        // An investment has to open with a purchase or a short sale, so the first kind is fixed
        // and not drawn.
        const char kinds[] = {Investing, Selling, RecordingIncome, ExpenseOnly};
        const char classification = first ? Investing : kinds[pick(0, 3)];
        TransactionTerms terms{&type, classification, cashFlowKindOf(classification, reinvested, type), false,
                               false};
        Transaction t;
        t.date = nextDate();
        if (classification == ExpenseOnly) {
            t.expense = cents(1, 5000);
        } else if (terms.cashFlowKind == CashFlowKind::CashIncome) {
            t.income = cents(1, 90000);
            t.expense = pick(0, 1) ? cents(1, 500) : 0;
            // One in three of these cash incomes also returns principal. The upper bound is the
            // income in cents, so the part returned cannot exceed it: an income of 12.34 allows
            // 0.00 to 12.34.
            if (!type.countsUnits() && !reinvested && pick(0, 2) == 0) {
                terms.returnOfPrincipal = true;
                t.quantity = cents(0, static_cast<int>(t.income * 100));
            }
        } else if (terms.cashFlowKind == CashFlowKind::Reinvested) {
            t.quantity = cents(1, 2000);
            t.income = cents(1, 90000);
        } else {
            // The quantity is positive for a sale too; storedForm() learns the classification from
            // the terms. Types that do not count units get no price and hold money in the
            // quantity.
            t.quantity = cents(1, 100000);
            if (type.countsUnits()) t.unitPrice = cents(1, 50000);
            t.expense = pick(0, 1) ? cents(1, 2000) : 0;
        }
        return storedForm(t, terms);
    }

    void makeInvestment(const InvestmentType& type) {
        Drive& host = drive_.host;
        // At most three investments of a type are made, far from the 99 numbers a type has, so
        // there is a name to dereference.
        const std::string file = *assignInvestmentFileName(host, type);
        static constexpr std::string_view RiskCodes[] = {"4", "4/G", "31G", "52B", "7/S"};
        InvestmentHeader header{
            text(30, false), text(20, true),        std::string(RiskCodes[pick(0, 4)]), "", text(40, true),
            text(40, true),  pick(0, 1) ? "Y" : "N"};
        // Stocks have a ticker, other types counted in units have one half the time, the rest
        // none. The counter keeps tickers apart, since an import finds its investment by them.
        if (type.countsUnits() && (type.letter == StockType.letter || pick(0, 1)))
            header.ticker = "T" + std::to_string(++tickers_);
        std::vector<Transaction> transactions;
        {
            InvestmentFile out(host, file);
            // The order has to follow the numbers of HeaderRecord, which start at 1: element i is
            // written as record i + 1.
            const std::string* texts[] = {
                &header.name,         &header.heldBy,        &header.riskCode,        &header.ticker,
                &header.firstComment, &header.secondComment, &header.reinvestmentFlag};
            for (std::size_t i = 0; i < HeaderRecordCount; ++i)
                out.writeHeaderRecord(static_cast<HeaderRecord>(i + 1), *texts[i]);
            for (int n = pick(1, 12); n > 0; --n) {
                transactions.push_back(nextTransaction(type, header.reinvested(), transactions.empty()));
                out.appendTransaction(transactions.back());
            }
        }
        const std::vector<Subportfolio> list = listSubportfolios(host);
        // Asked against the list as it stands now, so a later investment with the same
        // subportfolio does not add it again.
        if (startsNewSubportfolio(list, header.riskCode))
            addSubportfolio(host, text(40, false), header.riskCode);

        const TransactionTotals totals = totalTransactions(transactions, type, header.reinvested());
        // Drawn at random rather than taken from the last transaction, so a stored price comes out
        // the same only if the journal carries it.
        Valuation valuation{static_cast<float>(cents(1, 90000))};
        valuation.estimatedValue = static_cast<float>(cents(0, 9000000));
        const std::vector<PortfolioRecord> portfolio = readPortfolio(host);
        writePortfolioRecord(
            host, findFreePortfolioRecord(portfolio),
            recomputedPortfolioRecord(totals, type, {header.name, file, header.riskCode, header.ticker},
                                      valuation, std::nullopt));
    }

    ToolsDrive& drive_;
    std::mt19937 random_;
    char style_;
    int day_ = 0;
    int tickers_ = 0;
};

std::vector<std::string> comparedFiles() {
    std::vector<std::string> names{"PTF", "LIMITED"};
    for (const InvestmentType& type : InvestmentTypes) {
        names.emplace_back(type.registerName);
        for (int n = 1; n <= 3; ++n) names.push_back(investmentFileName(type, n));
    }
    return names;
}

// A file missing on both sides counts as equal, and one missing on a single side shows as "(none)"
// against its contents, so comparedFiles() may name files that were not made.
std::string fileOf(const ToolsDrive& drive, const std::string& relative) {
    const std::filesystem::path path = drive.path(relative);
    return std::filesystem::exists(path) ? readHostFile(path) : std::string("(none)");
}

TEST(JournalRoundTrip, AnExportedAccountImportedIntoAnEmptyOneIsTheSameByteForByte) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        // Seeds 1, 2 and 3 take styles 2, 3 and 1, so twelve seeds give each style four accounts.
        const char style = "123"[seed % 3];
        SCOPED_TRACE(::testing::Message() << "seed " << seed << ", date style " << style);
        ToolsDrive drive(style);
        AccountMaker(drive, seed, style).make();
        const AccountContents account = readAccountContents(drive.host, 1);
        const Journal journal = accountJournal(account, {2026, 12, 1});
        ASSERT_TRUE(journal.notes.empty());
        const ReadLines lines = readJournalLines(journal.text);
        const TransactionImportPlan plan =
            planImportOfLines(drive.host, 2, lines, *shippedMapping("generic"));
        EXPECT_EQ(plan.refused.size(), 0u)
            << plan.refused.front().lineNumber << ": " << plan.refused.front().reason;
        applyTransactionImport(drive.host, 2, plan);
        for (const std::string& name : comparedFiles())
            EXPECT_EQ(fileOf(drive, "FOLIO/ACNT2/" + name), fileOf(drive, "FOLIO/ACNT1/" + name)) << name;

        for (const Finding& finding : checkDataDirectory(drive.host).findings)
            ADD_FAILURE() << finding.reportLine();

        // Once more: nothing is added, nothing changes.
        const TransactionImportPlan again =
            planImportOfLines(drive.host, 2, lines, *shippedMapping("generic"));
        // The lines are now found in account 2 and not added again; applying the plan must still
        // leave PTF as it was.
        EXPECT_EQ(again.added, 0u);
        applyTransactionImport(drive.host, 2, again);
        EXPECT_EQ(fileOf(drive, "FOLIO/ACNT2/PTF"), fileOf(drive, "FOLIO/ACNT1/PTF"));
    }
}

// Runs the command through the shell and returns what it prints. Its error output and exit status
// are dropped, so callers judge by the text alone; a pipe that cannot be opened gives an empty
// string.
std::string commandOutput(const std::string& command) {
    std::string out;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>/dev/null").c_str(), "r"),
                                                     ::pclose);
    if (!pipe) return out;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, got);
    return out;
}

// The journal without its transactions: the directives and comments that
// hledger print leaves out.
std::string directivesOf(const std::string& journal) {
    std::string kept;
    bool inTransaction = false;
    std::istringstream lines(journal);
    for (std::string line; std::getline(lines, line);) {
        // A transaction begins at a line that starts with a digit and ends at the next blank line,
        // which is itself kept. A price line starts with P, so its date does not open one.
        if (!line.empty() && line[0] >= '0' && line[0] <= '9') inTransaction = true;
        if (line.empty()) inTransaction = false;
        if (!inTransaction) kept += line + "\n";
    }
    return kept;
}

// The same transactions as hledger print writes them (its own layout of
// amounts, a bare 0 for no units), with the export's directives beside them.
TEST(JournalRoundTrip, TheTransactionsAsHledgerPrintsThemImportTheSame) {
    if (commandOutput("command -v hledger").find("hledger") == std::string::npos)
        GTEST_SKIP() << "no hledger";
    for (unsigned seed = 21; seed <= 24; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        ToolsDrive drive('1');
        AccountMaker(drive, seed, '1').make();
        const Journal journal = accountJournal(readAccountContents(drive.host, 1), {2026, 12, 1});
        writeHostFile(drive.path("JOURNAL.TXT"), journal.text);
        const std::string printed =
            commandOutput("hledger -f " + drive.path("JOURNAL.TXT").string() + " print");
        // Empty output means that hledger printed no transactions, as when it rejects the journal;
        // this stops before an import of directives alone is planned.
        ASSERT_FALSE(printed.empty());
        const ReadLines lines = readJournalLines(directivesOf(journal.text) + printed);
        const TransactionImportPlan plan =
            planImportOfLines(drive.host, 2, lines, *shippedMapping("generic"));
        ASSERT_EQ(plan.refused.size(), 0u)
            << plan.refused.front().lineNumber << ": " << plan.refused.front().reason;
        applyTransactionImport(drive.host, 2, plan);
        for (const std::string& name : comparedFiles())
            EXPECT_EQ(fileOf(drive, "FOLIO/ACNT2/" + name), fileOf(drive, "FOLIO/ACNT1/" + name)) << name;
    }
}

}  // namespace
}  // namespace quorbit::testing
