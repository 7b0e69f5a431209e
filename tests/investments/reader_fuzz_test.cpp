// Random bytes fed to every reader of the investment data: whatever a file
// holds, a reader returns what it can, never throws for the contents, never
// writes, and counts whole records only.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>

#include "investments/data/investment_file.h"
#include "investments/data/name_register.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/risk_code.h"
#include "investments/data/subportfolio_list.h"
#include "investments/data/transaction_values.h"
#include "tests/investments/account_directory.h"

namespace quorbit {
namespace {

using testing::AccountDirectory;

// Bytes that are often the awkward ones: blanks, zeros, digits, the letters
// of the codes, control bytes, and the high bytes of NaN and infinities.
std::string randomBytes(std::mt19937& random, std::size_t length) {
    static constexpr char awkward[] = {' ', '\0', '1',    '4',    '9',    '/',    'G', 'S',
                                       'X', '*',  '\x7F', '\xFF', '\xF0', '\x1B', '\n'};
    // The distribution is over int because the standard does not allow char as its type; the cast
    // below brings the value back to one byte.
    std::uniform_int_distribution<int> byte(0, 255);
    // The bounds are inclusive, so the last index is the size less 1. The array is a list of
    // characters without a terminating zero, so sizeof counts its elements exactly.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof awkward - 1);
    std::string bytes(length, '\0');
    // About half the bytes are drawn from the whole range and half from the awkward list.
    for (char& c : bytes) c = random() % 2 ? static_cast<char>(byte(random)) : awkward[pick(random)];
    return bytes;
}

// Lengths around whole records, and some that are not.
std::size_t randomLength(std::mt19937& random, std::size_t recordLength) {
    std::uniform_int_distribution<std::size_t> records(0, 12);
    std::uniform_int_distribution<std::size_t> rest(0, recordLength - 1);
    // About one length in three gets a partial record on top. With 40-byte records the longest is
    // 12 * 40 + 39 = 519 bytes.
    return records(random) * recordLength + (random() % 3 == 0 ? rest(random) : 0);
}

// How many records each reader returned.
struct Counts {
    std::size_t transactions = 0;
    std::size_t portfolioRecords = 0;
    std::size_t subportfolios = 0;
};

// Runs the readers, then feeds the decoded values to the functions that interpret them. Their
// results are dropped because the point is that none of them throws; the counts go back to the
// caller to be checked.
Counts readEverything(Drive& drive) {
    const auto contents = readInvestmentFile(drive, "S1");
    // The test has just put the file there, so a missing result is a failure. It is thrown because
    // GoogleTest's ASSERT macros cannot be used in a function that returns a value.
    if (!contents) throw std::runtime_error("the investment file was not found");
    for (const Transaction& t : contents->transactions) {
        (void)costOrProceeds(countedTransaction(t, QuantityKind::Units, contents->header.reinvested()),
                             QuantityKind::Units);
        (void)costOrProceeds(countedTransaction(t, QuantityKind::Currency, true), QuantityKind::Currency);
    }
    (void)classifyRiskCodeAnswer(contents->header.riskCode);
    (void)subportfolioCodeOf(contents->header.riskCode);
    (void)allocationSymbolOf(contents->header.riskCode);

    const auto portfolio = readPortfolio(drive);
    for (const PortfolioRecord& record : portfolio) {
        (void)investmentTypeOfCode(record.typeCode);
        (void)parseInvestmentFileName(record.fileName);
        (void)findPortfolioRecord(portfolio, record.fileName, PortfolioSearch::Recording);
        (void)subportfolioCodeOf(record.riskCode);
    }
    (void)findFreePortfolioRecord(portfolio);

    const auto list = listSubportfolios(drive);
    // 0 and 10 lie just outside the codes 1 to 9 that a risk code can name.
    for (int code = 0; code <= 10; ++code) (void)findSubportfolio(list, code);
    return {contents->transactions.size(), portfolio.size(), list.size()};
}

TEST(ReaderFuzzTest, RandomFilesAreReadWithoutFailingOrWriting) {
    AccountDirectory account;
    // The fixed seed gives the same rounds on each run of the same build, so the round number in a
    // failure message is enough to find the data again.
    std::mt19937 random(19930115);
    for (int round = 0; round < 1500; ++round) {
        const std::string investment = randomBytes(random, randomLength(random, InvestmentRecordLength));
        const std::string portfolio = randomBytes(random, randomLength(random, PortfolioRecordLength));
        const std::string list = randomBytes(random, randomLength(random, SubportfolioRecordLength));
        account.put("S1", investment);
        account.put("PTF", portfolio);
        account.put("LIMITED", list);
        // Taken after the three files are in place, so a difference later can come only from the
        // reading.
        const auto before = account.tree();

        Counts counts;
        ASSERT_NO_THROW(counts = readEverything(account.host)) << "round " << round;
        ASSERT_EQ(account.tree(), before) << "round " << round;
        // transactionCountOf takes whole records, header included. The division drops a partial
        // record, and up to 7 records mean no transactions.
        ASSERT_EQ(counts.transactions, transactionCountOf(investment.size() / InvestmentRecordLength));
        ASSERT_EQ(counts.portfolioRecords, portfolio.size() / PortfolioRecordLength);
        ASSERT_EQ(counts.subportfolios, list.size() / SubportfolioRecordLength);
        const std::string two = randomBytes(random, 2);
        const int value = decodeRegisterRecord(two);
        // Two characters can spell at most 99 and, with a minus sign, at least -9.
        ASSERT_TRUE(value >= -9 && value <= 99) << value;
    }
}

// A register of random records still hands out a number it does not hold,
// or reports itself full, and touches nothing but that one record.
TEST(ReaderFuzzTest, AssigningFromARandomRegisterWritesOneRecordOnly) {
    // No investment file is put in this directory. If one were there, its number would be written
    // to the register as well, and more than one record could change.
    AccountDirectory account;
    std::mt19937 random(42);
    for (int round = 0; round < 300; ++round) {
        const std::string names = randomBytes(random, random() % 240);
        account.put("SNM", names);
        const auto assigned = assignInvestmentFileName(account.host, StockType);
        const std::string after = account.bytes("SNM");
        if (!assigned) {
            // A full register gives no name and must be left byte for byte as it was.
            ASSERT_EQ(after, names);
            continue;
        }
        const auto parts = parseInvestmentFileName(*assigned);
        ASSERT_TRUE(parts) << *assigned;
        // Number n has its record at byte (n - 1) * 2, so S2 belongs at bytes 2 and 3.
        const std::size_t offset = static_cast<std::size_t>(parts->number - 1) * RegisterRecordLength;
        ASSERT_EQ(after.substr(offset, 2), encodeRegisterRecord(parts->number));
        std::string expected = names;
        // When the number lies past the end, the gap is expected to be zero bytes. Growing the
        // string first also matters because replace throws if the offset is beyond the end.
        if (expected.size() < offset + 2) expected.resize(offset + 2, '\0');
        expected.replace(offset, 2, encodeRegisterRecord(parts->number));
        ASSERT_EQ(after, expected) << "round " << round;
    }
}

}  // namespace
}  // namespace quorbit
